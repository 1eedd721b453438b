// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CATALOGUEREADER_H
#define CATALOGUEREADER_H

#include "catalogue/bitraterow.h"
#include "catalogue/resolutionbitrate.h"
#include "catalogue/xmlnode.h"

#include <QFileInfo>
#include <QFileInfoList>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// Readers of the catalogue's file formats.
class CatalogueReader
{
public:
    // The regular files named "*.csv" (in any case) of a folder of the data folder, in name order
    // ignoring case.
    static QFileInfoList tableFiles(const QString& folderName);

    // A catalogue CSV file as CsvFile reads it, with the outcome noted in CatalogueReadLog.
    static bool readCsv(const QString& path, QList<QStringList>& lines);

    // A table of bitrates per frame rate: the header's fields after the first are the frame
    // rates; a line counts only when it has a bitrate for each of them.
    // Returns false when the file cannot be read.
    static bool readFrameRateTable(const QString& path, QVector<double>& header,
                                   QVector<BitrateRow>& rows);

    // The first two fields of every line that has them, the header line included.
    // Returns false when the file cannot be read.
    static bool readSimpleTable(const QString& path, QVector<ResolutionBitrate>& rows);

    // Loads a catalogue XML file into root, with the outcome noted in CatalogueReadLog: false when
    // it cannot be read; a malformed file (or one too large or deep for the DOM) loads with a
    // null root, as XmlNode has it, and is noted as a problem too.
    static bool loadXml(XmlNode& root, const QString& path);

    // The rows below an XML table's root; rows without a resolution are dropped unless kept.
    static QVector<ResolutionBitrate> readXmlTable(const XmlNode& root, bool keepEmptyResolutions);

    // The texts of the entries of the first element named after the standard ("NTSC", "PAL").
    static QStringList readFrameRates(const XmlNode& root, const QString& standard);
};

#endif
