// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/summaryfigures.h"

#include <QLocale>

namespace
{
// The summary keeps some figures as the texts the window shows.
QVariant numberOrText(const QString& text)
{
    // Parsed with the C locale, so a figure with a dot decimal becomes a number; a text that does
    // not parse, such as an empty one, stays text as it is.
    bool ok = false;
    const double number = QLocale::c().toDouble(text, &ok);
    return ok ? QVariant(number) : QVariant(text);
}
} // namespace

QList<SummaryFigures::Figure> SummaryFigures::of(const PlanSummary& summary)
{
    const PlanTotals& totals = summary.totals;
    const Result& result = summary.result;
    const StorageDesign& design = summary.design;
    // One pattern serves both hour figures, filled with each mode's own hours a day.
    const QString hoursADay = tr("%1 h a day");
    // The rows come in this fixed order, one per sheet line; the three recording-time rows share a
    // label and differ only by unit. Counts are turned into doubles so that every numeric value
    // carries the same type, while the disk sizes typed in the calculator stay as their texts.
    QList<Figure> figures = {
        {tr("Groups"), double(summary.plan.groups.size()), QString()},
        {tr("Channels viewed live"), double(totals.liveChannels), QString()},
        {tr("IPC channels viewed live"), double(totals.liveIpcChannels), QString()},
        {tr("DVR channels viewed live"), double(totals.liveDvrChannels), QString()},
        {tr("Live-view bandwidth"), numberOrText(totals.bandwidthValue()),
         totals.bandwidthUnitToken()},
        {tr("Recording bitrate"), totals.recordingKbps, QStringLiteral("kbps")},
        {tr("Disk for the recording time"), result.strDiskSpace,
         hoursADay.arg(result.iDiskRecordHours)},
        {tr("Recording time"), numberOrText(summary.time.day), tr("days")},
        {tr("Recording time"), numberOrText(summary.time.week), tr("weeks")},
        {tr("Recording time"), numberOrText(summary.time.month), tr("months")},
        {tr("Save period"), result.strSaveTime, hoursADay.arg(result.iSaveRecordHours)},
        {tr("Disk for the save period"), numberOrText(summary.disk.size),
         CalculatorResults::sizeUnit(summary.disk.inTB)},
        {tr("Recorders"), double(design.recorders), QString()},
        {tr("Disks per recorder"), double(design.disksPerRecorder), QString()},
        {tr("Disks"), double(design.disks), QString()},
        {tr("Storage required"), numberOrText(design.requiredTB), QStringLiteral("TB")},
        {tr("Storage usable"), double(design.usableTB), QStringLiteral("TB")},
    };
    // The list always holds the same seventeen figures, whatever the plan holds.
    return figures;
}
