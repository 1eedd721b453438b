// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef REPORTSECTION_H
#define REPORTSECTION_H

#include "core/reporttable.h"

#include <QList>
#include <QString>

// A section of the report: its title, then its tables.
struct ReportSection {
    QString title;
    QList<ReportTable> tables;

    bool operator==(const ReportSection& other) const
    {
        return title == other.title && tables == other.tables;
    }
};

#endif
