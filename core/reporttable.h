// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef REPORTTABLE_H
#define REPORTTABLE_H

#include <QList>
#include <QStringList>

// A table of the report: its caption row, repeated on every page the table continues on, and
// its rows, each as many plain-text cells as there are captions.
struct ReportTable {
    QStringList captions;
    QList<QStringList> rows;

    bool operator==(const ReportTable& other) const
    {
        return captions == other.captions && rows == other.rows;
    }
};

#endif
