// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef SCENETABLE_H
#define SCENETABLE_H

#include <QList>
#include <QString>
#include <QStringList>

// The layout of Scene.csv, for the scene queries and for the template that may replace the file.
class SceneTable
{
public:
    enum Field {
        Scene = 0,
        Encoding = 1,
        Resolution = 2,
        Bitrate = 3,
        Picture = 4,
        FieldCount = 5
    };

    // The data rows of the table's lines as CsvFile reads them: all but the header, whatever the
    // header holds.
    static QList<QStringList> dataRows(QList<QStringList> lines);

    // A row with fewer fields fails every scene query that reaches it.
    static bool isShort(const QStringList& row) { return row.size() < FieldCount; }

    // The file name a row's picture has in the picture folder: the last component of the path the
    // row gives, wherever it came from (Windows paths included).
    static QString pictureName(const QStringList& row);
};

#endif
