// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef DETAILTABLEREADER_H
#define DETAILTABLEREADER_H

#include "core/detailtables.h"

#include <QList>
#include <QStringList>

// Reads the image-detail tables from the data folder: Resolution.csv ("Resolution,Width,Height")
// and DetailLevels.csv ("Level,PixelsPerMetre"), each with its header first. A row that does not
// hold what its header says is left out with a warning, as is a later row of a name already
// read; a file that cannot be read gives no rows and is noted with the catalogue's problems.
class DetailTableReader
{
public:
    static DetailTables read();

    // The rows of the files' lines as CsvFile reads them.
    static QMap<QString, int> widths(const QList<QStringList>& lines);
    static QList<DetailTables::Level> levels(const QList<QStringList>& lines);
};

#endif
