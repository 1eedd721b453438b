// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef BITRATEROW_H
#define BITRATEROW_H

#include <QMap>
#include <QString>

// One resolution of a frame-rate bitrate table: kbps per frame rate of the table's header.
struct BitrateRow {
    QString strResolution;
    QMap<double, int> mapBitrates;
};

#endif
