// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CATALOGUEFILECACHE_H
#define CATALOGUEFILECACHE_H

#include "xmllimits.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The catalogue's files as last read, for the rest of the run. The editor, the device list and
// the calculator each build their tables from the same files at start; one read of each is enough.
// An entry holds only while its file keeps the size and the modification and change times it had
// when read, so a file rewritten since (an imported scene table, say) is read again; a file
// written moments before it was read is not kept, since a rewrite could leave its stamp alone.
class CatalogueFileCache
{
public:
    // As CsvFile::read; a file that cannot be read is tried again on every call.
    static bool readCsv(const QString& path, QList<QStringList>& lines);
    // As TesselGUIToolkit::ReadXmlFile; only a file read whole is kept.
    static TesselGUIToolkit::XmlFileRead readXml(const QString& path, QByteArray& content);
};

#endif
