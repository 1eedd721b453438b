// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The command line's summary of a plan: the input is a plan file; an accepted plan's summary is
// one valid JSON object whose every figure is a finite number, and its text form ends its last
// line.
#include "core/planfile.h"
#include "core/plansummary.h"
#include "fuzzsupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <cmath>

namespace
{
// The summary's only texts that are no figures.
bool isText(const QString& key)
{
    static const QStringList texts = {"name", "bandwidthUnit", "unit", "error", "note", "level"};
    return texts.contains(key);
}

void checkFigure(const QString& key, const QJsonValue& value);

void checkFigures(const QJsonObject& object)
{
    for (auto entry = object.begin(); entry != object.end(); ++entry)
        checkFigure(entry.key(), entry.value());
}

// Figures are numbers, some written as text the way the window shows them.
void checkFigure(const QString& key, const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Object:
        checkFigures(value.toObject());
        return;
    case QJsonValue::Array:
        for (const QJsonValue& item : value.toArray())
            checkFigure(key, item);
        return;
    case QJsonValue::Double:
        fuzzRequire(std::isfinite(value.toDouble()), "a figure is a finite number");
        return;
    case QJsonValue::String:
        if (!isText(key)) {
            bool isNumber = false;
            const double figure = value.toString().toDouble(&isNumber);
            fuzzRequire(isNumber && std::isfinite(figure), "a figure shown as text is a number");
        }
        return;
    case QJsonValue::Null:
        // Only a group below every level of detail has none; a figure that was not a number
        // (NaN, infinity) would be written as null too.
        fuzzRequire(key == QLatin1String("level"), "only the level of detail may be null");
        return;
    default:
        fuzzRequire(false, "every value of the summary is a figure or a text");
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzDataDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Plan plan;
    QString error;
    if (!PlanFile::parse(fuzzInput(data, size), plan, error))
        return 0;
    const PlanSummary summary = PlanSummary::of(plan);

    // As the command line prints it with --json.
    const QByteArray json = QJsonDocument(summary.toJson()).toJson(QJsonDocument::Compact);
    QJsonParseError parseError;
    const QJsonDocument printed = QJsonDocument::fromJson(json, &parseError);
    fuzzRequire(parseError.error == QJsonParseError::NoError && printed.isObject(),
                "the JSON summary is one valid JSON object");
    checkFigures(printed.object());
    fuzzRequire(printed.object().value(QLatin1String("groups")).toArray().size() ==
                    plan.groups.size(),
                "the JSON summary has every group");

    const QString text = summary.toText();
    fuzzRequire(text.endsWith(QLatin1Char('\n')), "the text summary ends its last line");
    return 0;
}
