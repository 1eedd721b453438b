// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/groupcolumns.h"

#include "core/planfile.h"

#include <QJsonObject>

namespace
{
QVariant recordingKbps(const PlanSummary& summary, int group)
{
    return summary.design.groups.at(group).recordingKbps;
}

QVariant storageGB(const PlanSummary& summary, int group)
{
    return summary.design.groups.at(group).storageGB;
}

QVariant cellOf(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString() && !value.toString().isEmpty())
        return value.toString();
    return QVariant();
}
} // namespace

const QList<GroupColumns::Column>& GroupColumns::all()
{
    static const QList<Column> columns = {
        {"name", false, nullptr},
        {"type", false, nullptr},
        {"channels", true, nullptr},
        {"resolution", false, nullptr},
        {"encoding", false, nullptr},
        {"frameRate", false, nullptr},
        {"scene", false, nullptr},
        {"complexity", false, nullptr},
        {"bitrateKbps", true, nullptr},
        {"use", false, nullptr},
        {"recordingKbps", true, recordingKbps},
        {"storageGB", true, storageGB},
    };
    return columns;
}

QStringList GroupColumns::keys()
{
    QStringList keys;
    for (const Column& column : all())
        keys << QLatin1String(column.key);
    return keys;
}

QVariantList GroupColumns::cells(const PlanSummary& summary, int group)
{
    const QJsonObject json = PlanFile::groupJson(summary.plan.groups.at(group));
    QVariantList cells;
    for (const Column& column : all()) {
        cells << (column.computed ? column.computed(summary, group)
                                  : cellOf(json.value(QLatin1String(column.key))));
    }
    return cells;
}
