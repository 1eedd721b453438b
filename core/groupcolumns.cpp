// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/groupcolumns.h"

#include "core/planfile.h"

#include <QJsonObject>

namespace
{
// The design's groups are indexed like the plan's groups, and at() needs the index to be in range.
QVariant recordingKbps(const PlanSummary& summary, int group)
{
    return summary.design.groups.at(group).recordingKbps;
}

QVariant storageGB(const PlanSummary& summary, int group)
{
    return summary.design.groups.at(group).storageGB;
}

// value() gives a default-constructed detail for an index past the end, so a group with no detail
// figures gets a null cell here rather than a failure.
QVariant pixelsPerMetre(const PlanSummary& summary, int group)
{
    const std::optional<double> density = summary.details.value(group).density;
    return density ? QVariant(*density) : QVariant();
}

// An empty level name, meaning below the lowest level or no distance given, becomes a null cell
// instead of an empty text.
QVariant level(const PlanSummary& summary, int group)
{
    const QString name = summary.details.value(group).level;
    return name.isEmpty() ? QVariant() : QVariant(name);
}

// The verdict goes out as the text "yes" or "no", and a group with no verdict gets a null cell.
QVariant meets(const PlanSummary& summary, int group)
{
    const std::optional<bool> meets = summary.details.value(group).meets;
    if (!meets)
        return QVariant();
    return *meets ? QStringLiteral("yes") : QStringLiteral("no");
}

// Only numbers and non-empty strings become cells. Booleans, nulls, arrays, objects, empty strings
// and absent keys all give a null cell.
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
    // The list's order is the spreadsheet's column order. The fields are key, numeric, computed
    // figure and parent object. The days, hours and motion keys sit under "recording" in the plan
    // file, and the three optics keys sit under "optics". Built once, on the first call.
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
        {"days", true, nullptr, "recording"},
        {"hoursPerDay", true, nullptr, "recording"},
        {"motionPercent", true, nullptr, "recording"},
        {"hfovDegrees", true, nullptr, "optics"},
        {"focalLengthMm", true, nullptr, "optics"},
        {"sensorWidthMm", true, nullptr, "optics"},
        {"distanceM", true, nullptr},
        {"requiredLevel", false, nullptr},
        {"recordingKbps", true, recordingKbps},
        {"storageGB", true, storageGB},
        {"pixelsPerMetre", true, pixelsPerMetre},
        {"level", false, level},
        {"meets", false, meets},
    };
    return columns;
}

// The header row's names, in the same order as all().
QStringList GroupColumns::keys()
{
    QStringList keys;
    for (const Column& column : all())
        keys << QLatin1String(column.key);
    return keys;
}

QVariantList GroupColumns::cells(const PlanSummary& summary, int group)
{
    // The plan's group gives the stored keys, while the computed columns read the design and
    // details at the same index. All three lists must line up group for group.
    const QJsonObject json = PlanFile::groupJson(summary.plan.groups.at(group));
    QVariantList cells;
    for (const Column& column : all()) {
        cells << (column.computed ? column.computed(summary, group) : cellOf(value(json, column)));
    }
    return cells;
}

QJsonValue GroupColumns::value(const QJsonObject& group, const Column& column)
{
    // A parent that is absent or not an object gives an empty holder, so the key reads as
    // undefined and its cell comes out null.
    const QJsonObject holder =
        column.parent ? group.value(QLatin1String(column.parent)).toObject() : group;
    return holder.value(QLatin1String(column.key));
}

void GroupColumns::insert(QJsonObject& group, const Column& column, const QJsonValue& value)
{
    if (!column.parent) {
        group.insert(QLatin1String(column.key), value);
        return;
    }
    // QJsonObject is a value type, so the nested object is copied, changed and written back. The
    // parent is created when absent, and an existing key in it is replaced.
    QJsonObject holder = group.value(QLatin1String(column.parent)).toObject();
    holder.insert(QLatin1String(column.key), value);
    group.insert(QLatin1String(column.parent), holder);
}
