// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef GROUPCOLUMNS_H
#define GROUPCOLUMNS_H

#include "core/plansummary.h"

#include <QJsonObject>
#include <QJsonValue>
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
        // The object of the group that holds the key, for the keys the plan file nests.
        const char* parent = nullptr;
    };

    static const QList<Column>& all();
    static QStringList keys();
    // The group's cells in column order: a text, a double, or null for a value it leaves out.
    static QVariantList cells(const PlanSummary& summary, int group);
    // The column's value as the plan file holds it within a group's object.
    static QJsonValue value(const QJsonObject& group, const Column& column);
    static void insert(QJsonObject& group, const Column& column, const QJsonValue& value);
};

#endif
