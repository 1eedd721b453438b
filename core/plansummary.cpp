// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/plansummary.h"

#include "core/pluralcount.h"

#include <QJsonArray>

namespace
{
// One object per recorder, listing each group on it by name with the channels it places there.
QJsonObject recorderJson(const StorageDesign::Recorder& recorder)
{
    QJsonArray groups;
    for (const StorageDesign::GroupOnRecorder& group : recorder.groups)
        groups.append(QJsonObject{{QStringLiteral("name"), group.name},
                                  {QStringLiteral("channels"), group.channels}});
    return {{QStringLiteral("channels"), recorder.channels},
            {QStringLiteral("incomingMbps"), recorder.incomingMbps},
            {QStringLiteral("storageTB"), recorder.storageTB},
            {QStringLiteral("dataDisks"), recorder.dataDisks},
            {QStringLiteral("disks"), recorder.disks},
            {QStringLiteral("usableTB"), recorder.usableTB},
            {QStringLiteral("groups"), groups}};
}

// Kept apart from the plan file's designJson by its own anonymous namespace; this one writes the
// results, that one the inputs. The "error" key appears only when the design has an error.
QJsonObject designJson(const StorageDesign& design)
{
    QJsonArray recorders;
    for (const StorageDesign::Recorder& recorder : design.recorderList)
        recorders.append(recorderJson(recorder));
    QJsonObject json{{QStringLiteral("recorders"), design.recorders},
                     {QStringLiteral("disksPerRecorder"), design.disksPerRecorder},
                     {QStringLiteral("disks"), design.disks},
                     {QStringLiteral("requiredTB"), design.requiredTB},
                     {QStringLiteral("usableTB"), design.usableTB},
                     {QStringLiteral("reservePercent"), design.inputs.reservePercent},
                     {QStringLiteral("baysPerRecorder"), design.inputs.baysPerRecorder},
                     {QStringLiteral("recorderList"), recorders}};
    if (!design.error.isEmpty())
        json.insert(QStringLiteral("error"), design.error);
    return json;
}

// number is the one-based position the caller passes.
QString recorderText(int number, const StorageDesign::Recorder& recorder)
{
    QStringList groups;
    for (const StorageDesign::GroupOnRecorder& group : recorder.groups)
        groups << QStringLiteral("%1 x %2").arg(group.name, QString::number(group.channels));
    // Labels before the counts: no plural to get wrong. One pass, so a name's "%" stays as it is.
    return PlanSummary::tr("Recorder %1: channels %2, input %3 Mbps, storage %4 TB, data disks %5, "
                           "disks %6, usable %7 TB; groups: %8")
        .arg(QString::number(number), QString::number(recorder.channels), recorder.incomingMbps,
             recorder.storageTB, QString::number(recorder.dataDisks),
             QString::number(recorder.disks), QString::number(recorder.usableTB),
             groups.join(QLatin1String(", ")));
}

// Without figures the object holds only the reason. The farthest reach is keyed by level name, so
// a later reach with the same name replaces an earlier one.
QJsonObject detailJson(const ImageDetail& detail)
{
    if (!detail.hasFigures())
        return {{QStringLiteral("note"), detail.missingText()}};
    QJsonObject farthest;
    for (const ImageDetail::Reach& reach : detail.farthest)
        farthest.insert(reach.level, ImageDetail::decimalText(reach.distanceM));
    QJsonObject json{{QStringLiteral("maxDistanceM"), farthest}};
    // The scene width is dereferenced together with the density, so a density is expected only
    // together with a scene width; an empty level becomes JSON null.
    if (detail.density) {
        json.insert(QStringLiteral("pixelsPerMetre"), ImageDetail::decimalText(*detail.density));
        json.insert(QStringLiteral("sceneWidthM"), ImageDetail::decimalText(*detail.sceneWidth));
        json.insert(QStringLiteral("level"),
                    detail.level.isEmpty() ? QJsonValue() : QJsonValue(detail.level));
    }
    if (detail.meets)
        json.insert(QStringLiteral("meets"), *detail.meets);
    if (detail.neededFocalLength)
        json.insert(QStringLiteral("focalLengthMm"),
                    ImageDetail::decimalText(*detail.neededFocalLength));
    return json;
}

// The lines of one group with optics; level names stay as the table has them, like every label.
QStringList detailLines(const QString& name, const DetailInputs& inputs, const ImageDetail& detail)
{
    // Without figures the group gets one line giving the reason, and nothing else.
    if (!detail.hasFigures())
        return {PlanSummary::tr("%1: no image detail: %2").arg(name, detail.missingText())};
    QStringList lines;
    if (detail.density) {
        // inputs.distanceM is dereferenced whenever a density is given, so a density is expected
        // only for a group that has a distance.
        QString line =
            PlanSummary::tr("%1: image detail at %2 m: %3 px/m over %4 m, %5")
                .arg(name, QString::number(*inputs.distanceM, 'g', 15),
                     ImageDetail::decimalText(*detail.density),
                     ImageDetail::decimalText(*detail.sceneWidth),
                     detail.level.isEmpty() ? PlanSummary::tr("below every level") : detail.level);
        // The required level is named only when meets is set, and the lens hint only when a focal
        // length was worked out.
        if (detail.meets) {
            line += PlanSummary::tr("; required %1: %2")
                        .arg(inputs.requiredLevel,
                             *detail.meets ? PlanSummary::tr("met") : PlanSummary::tr("not met"));
        }
        if (detail.neededFocalLength) {
            line += PlanSummary::tr(" (a %1 mm lens reaches it)")
                        .arg(ImageDetail::decimalText(*detail.neededFocalLength));
        }
        lines << line;
    }
    // The line of farthest distances is written whenever there are figures, with or without a
    // density line above it.
    QStringList farthest;
    for (const ImageDetail::Reach& reach : detail.farthest)
        farthest << QStringLiteral("%1 %2 m").arg(reach.level,
                                                  ImageDetail::decimalText(reach.distanceM));
    lines << PlanSummary::tr("%1: farthest distance per level: %2")
                 .arg(name, farthest.join(QLatin1String(", ")));
    return lines;
}
} // namespace

// details and design.groups are indexed below by each group's position, so they must hold one
// entry per group in list order; details is built that way here.
PlanSummary PlanSummary::of(const Plan& plan, const DetailTables& detailTables)
{
    PlanSummary summary;
    summary.plan = plan;
    summary.totals = PlanTotals::of(plan.groups);
    // The recording total alone drives both calculator modes; the live-view counts come from the
    // same totals.
    const double kbps = summary.totals.recordingKbps;
    // As the calculator keeps them after a change of the list: both modes brought up to date,
    // then the live-view totals as the list sent them.
    summary.time = CalculatorResults::timeMode(kbps, plan.calculator.time, summary.result);
    summary.disk = CalculatorResults::diskMode(kbps, plan.calculator.disk, summary.result);
    summary.result.strChannelCount = QString::number(summary.totals.liveChannels);
    summary.result.strIPCCount = QString::number(summary.totals.liveIpcChannels);
    summary.result.strDVRCount = QString::number(summary.totals.liveDvrChannels);
    summary.result.strBandWidth = CalculatorResults::withUnit(summary.totals.bandwidthValue(),
                                                              summary.totals.bandwidthUnit());
    // The design is worked out from the whole plan, its design inputs included.
    summary.design = StorageDesign::of(plan);
    for (const StructDeviceItem& group : plan.groups)
        summary.details << ImageDetail::of(group, detailTables);
    // Worked out from the details collected above, so it follows their order.
    summary.detailShortfalls = ImageDetail::shortfalls(summary.details);
    return summary;
}

QJsonObject PlanSummary::toJson() const
{
    QJsonArray groups;
    // The name goes out with its number, as the list shows it, unlike the plan file, which strips
    // it.
    for (int i = 0; i < plan.groups.size(); ++i) {
        const StructDeviceItem& group = plan.groups.at(i);
        const StorageDesign::GroupShare& share = design.groups.at(i);
        QJsonObject json{{QStringLiteral("name"), group.strChannelName},
                         {QStringLiteral("channels"), group.iChannelCount},
                         {QStringLiteral("bitrateKbps"), group.dBitrate},
                         {QStringLiteral("recordingKbps"), share.recordingKbps},
                         {QStringLiteral("sharePercent"), share.sharePercent},
                         {QStringLiteral("storageGB"), share.storageGBText},
                         {QStringLiteral("days"), share.days},
                         {QStringLiteral("hoursPerDay"), share.hoursPerDay},
                         {QStringLiteral("motionPercent"), share.motionPercent}};
        // Groups without optics get no "detail" key.
        if (details.at(i).hasOptics)
            json.insert(QStringLiteral("detail"), detailJson(details.at(i)));
        groups.append(json);
    }
    return {
        {QStringLiteral("name"), plan.name},
        {QStringLiteral("groups"), groups},
        {QStringLiteral("channels"), result.strChannelCount},
        {QStringLiteral("ipc"), result.strIPCCount},
        {QStringLiteral("dvr"), result.strDVRCount},
        {QStringLiteral("bandwidth"), totals.bandwidthValue()},
        {QStringLiteral("bandwidthUnit"), totals.bandwidthUnitToken()},
        {QStringLiteral("recordingKbps"), totals.recordingKbps},
        {QStringLiteral("time"), QJsonObject{{QStringLiteral("days"), time.day},
                                             {QStringLiteral("weeks"), time.week},
                                             {QStringLiteral("months"), time.month}}},
        {QStringLiteral("disk"),
         QJsonObject{{QStringLiteral("size"), disk.size},
                     {QStringLiteral("unit"), CalculatorResults::sizeUnit(disk.inTB)}}},
        {QStringLiteral("design"), designJson(design)},
        {QStringLiteral("detailShortfalls"), detailShortfalls},
    };
}

// Plain text, one line per entry, ending with a newline.
QString PlanSummary::toText() const
{
    QStringList lines;
    // An unnamed plan gets no "Plan:" line.
    if (!plan.name.isEmpty())
        lines << tr("Plan: %1").arg(plan.name);
    // Each text goes in with one arg() call, so that a "%1" in a group's name stays as it is.
    for (int i = 0; i < plan.groups.size(); ++i) {
        const StructDeviceItem& group = plan.groups.at(i);
        const StorageDesign::GroupShare& share = design.groups.at(i);
        // The group's bitrate is shown with six significant digits, the recorded rate with
        // fifteen; the channel count uses tr's %n so the plural form matches it.
        lines << tr("%1: %2, %3 kbps; recorded %4 kbps, %5 % of the recording, %6 GB; kept %7 d "
                    "at %8 h a day, %9 % motion")
                     .arg(group.strChannelName, tr("%n channel(s)", nullptr, group.iChannelCount),
                          QString::number(group.dBitrate, 'g', 6),
                          QString::number(share.recordingKbps, 'g', 15), share.sharePercent,
                          share.storageGBText, QString::number(share.days),
                          QString::number(share.hoursPerDay), QString::number(share.motionPercent));
    }
    lines << tr("Channels: %1, IPC: %2, DVR: %3")
                 .arg(result.strChannelCount, result.strIPCCount, result.strDVRCount)
          << tr("Live-view bandwidth: %1 %2").arg(totals.bandwidthValue(), totals.bandwidthUnit())
          << tr("Recording bitrate: %1 kbps").arg(QString::number(totals.recordingKbps, 'g', 15))
          << tr("Time for %1 at %2 h a day: %3, %4, %5")
                 .arg(result.strDiskSpace, QString::number(result.iDiskRecordHours),
                      result.strTimeByDay, result.strTimeByWeek, result.strTimeByMonth)
          << tr("Disk for %1 at %2 h a day: %3 %4")
                 .arg(result.strSaveTime, QString::number(result.iSaveRecordHours), disk.size,
                      CalculatorResults::sizeUnit(disk.inTB))
          << tr("Storage design: %1, %2, %3; %4 TB required, %5 TB usable")
                 .arg(tr("%1 recorder(s)", nullptr, pluralCount(double(design.recorders)))
                          .arg(design.recorders),
                      tr("%1 disk(s) each", nullptr, pluralCount(double(design.disksPerRecorder)))
                          .arg(design.disksPerRecorder),
                      tr("%1 disk(s) in all", nullptr, pluralCount(double(design.disks)))
                          .arg(design.disks),
                      design.requiredTB, QString::number(design.usableTB))
          << tr("Recorder bays: %1, reserve kept free: %2 %")
                 .arg(QString::number(design.inputs.baysPerRecorder),
                      QString::number(design.inputs.reservePercent));
    // The error line appears only when the design has one.
    if (!design.error.isEmpty())
        lines << tr("Storage design error: %1").arg(design.error);
    // Recorders are numbered from 1 in the order of the recorder list.
    for (int i = 0; i < design.recorderList.size(); ++i)
        lines << recorderText(i + 1, design.recorderList.at(i));
    // The detail lines and the shortfall count are left out when no group has optics.
    if (ImageDetail::anyOptics(plan.groups)) {
        for (int i = 0; i < plan.groups.size(); ++i) {
            const StructDeviceItem& group = plan.groups.at(i);
            if (details.at(i).hasOptics)
                lines << detailLines(group.strChannelName, group.detail, details.at(i));
        }
        lines << tr("Groups short of their required detail: %1").arg(detailShortfalls);
    }
    // The final newline ends the last line too.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
