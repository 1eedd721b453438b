// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef FRAMERATETABLE_H
#define FRAMERATETABLE_H

#include "catalogue/bitraterow.h"

#include <QVector>

// One table file of bitrates per frame rate, with the frame rates of its own header: tables
// need not share a header.
struct FrameRateTable {
    QVector<double> vecHeader;
    QVector<BitrateRow> vecRows;
};

#endif
