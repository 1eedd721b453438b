// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef GROUPCOLUMNS_H
#define GROUPCOLUMNS_H

#include "core/plansummary.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

// The columns of the group list in a spreadsheet, in their order: the group's keys as the plan
// file names them, then figures worked out for the group.
class GroupColumns
{
public:
    struct Column {
        const char* key;
        bool numeric;
        // A figure of the plan rather than a key of the group: written, never read back.
        QVariant (*computed)(const PlanSummary& summary, int group);
    };

    static const QList<Column>& all();
    static QStringList keys();
    // The group's cells in column order: a text, a double, or null for a value it leaves out.
    static QVariantList cells(const PlanSummary& summary, int group);
};

#endif
