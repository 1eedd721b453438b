#include "core/plansummary.h"

#include <QJsonArray>

namespace
{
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

QString recorderText(int number, const StorageDesign::Recorder& recorder)
{
    QStringList groups;
    for (const StorageDesign::GroupOnRecorder& group : recorder.groups)
        groups << QStringLiteral("%1 x %2").arg(group.name, QString::number(group.channels));
    // Labels before the counts: no plural to get wrong.
    return QStringLiteral("Recorder %1: channels %2, input %3 Mbps, storage %4 TB, data disks %5, "
                          "disks %6, usable %7 TB; groups: %8")
        .arg(number)
        .arg(recorder.channels)
        .arg(recorder.incomingMbps, recorder.storageTB)
        .arg(recorder.dataDisks)
        .arg(recorder.disks)
        .arg(recorder.usableTB)
        .arg(groups.join(QLatin1String(", ")));
}

QJsonObject detailJson(const ImageDetail& detail)
{
    if (!detail.hasFigures())
        return {{QStringLiteral("note"), detail.missingText()}};
    QJsonObject farthest;
    for (const ImageDetail::Reach& reach : detail.farthest)
        farthest.insert(reach.level, ImageDetail::decimalText(reach.distanceM));
    QJsonObject json{{QStringLiteral("maxDistanceM"), farthest}};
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
    if (!detail.hasFigures())
        return {QStringLiteral("%1: no image detail: %2").arg(name, detail.missingText())};
    QStringList lines;
    if (detail.density) {
        QString line =
            QStringLiteral("%1: image detail at %2 m: %3 px/m over %4 m, %5")
                .arg(name, QString::number(*inputs.distanceM, 'g', 15),
                     ImageDetail::decimalText(*detail.density),
                     ImageDetail::decimalText(*detail.sceneWidth),
                     detail.level.isEmpty() ? QStringLiteral("below every level") : detail.level);
        if (detail.meets) {
            line += QStringLiteral("; required %1: %2")
                        .arg(inputs.requiredLevel,
                             *detail.meets ? QStringLiteral("met") : QStringLiteral("not met"));
        }
        if (detail.neededFocalLength) {
            line += QStringLiteral(" (a %1 mm lens reaches it)")
                        .arg(ImageDetail::decimalText(*detail.neededFocalLength));
        }
        lines << line;
    }
    QStringList farthest;
    for (const ImageDetail::Reach& reach : detail.farthest)
        farthest << QStringLiteral("%1 %2 m").arg(reach.level,
                                                  ImageDetail::decimalText(reach.distanceM));
    lines << QStringLiteral("%1: farthest distance per level: %2")
                 .arg(name, farthest.join(QLatin1String(", ")));
    return lines;
}
} // namespace

PlanSummary PlanSummary::of(const Plan& plan, const DetailTables& detailTables)
{
    PlanSummary summary;
    summary.plan = plan;
    summary.totals = PlanTotals::of(plan.groups);
    const double kbps = summary.totals.recordingKbps;
    // As the calculator keeps them after a change of the list: both modes brought up to date,
    // then the live-view totals as the list sent them.
    summary.time = CalculatorResults::timeMode(kbps, plan.calculator.time, summary.result);
    summary.disk = CalculatorResults::diskMode(kbps, plan.calculator.disk, summary.result);
    summary.result.strChannelCount = QString::number(summary.totals.liveChannels);
    summary.result.strIPCCount = QString::number(summary.totals.liveIpcChannels);
    summary.result.strDVRCount = QString::number(summary.totals.liveDvrChannels);
    summary.result.strBandWidth = summary.totals.bandwidthValue() + summary.totals.bandwidthUnit();
    summary.design = StorageDesign::of(plan);
    for (const StructDeviceItem& group : plan.groups)
        summary.details << ImageDetail::of(group, detailTables);
    summary.detailShortfalls = ImageDetail::shortfalls(summary.details);
    return summary;
}

QJsonObject PlanSummary::toJson() const
{
    QJsonArray groups;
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

QString PlanSummary::toText() const
{
    QStringList lines;
    if (!plan.name.isEmpty())
        lines << QStringLiteral("Plan: %1").arg(plan.name);
    for (int i = 0; i < plan.groups.size(); ++i) {
        const StructDeviceItem& group = plan.groups.at(i);
        const StorageDesign::GroupShare& share = design.groups.at(i);
        lines << QStringLiteral("%1: %2 channels, %3 kbps; recorded %4 kbps, %5 % of the "
                                "recording, %6 GB; %7 days of %8 h, %9 % motion")
                     // In one pass, so that a "%" in a name is not taken for a place.
                     .arg(group.strChannelName, QString::number(group.iChannelCount),
                          QString::number(group.dBitrate, 'g', 6),
                          QString::number(share.recordingKbps, 'g', 15), share.sharePercent,
                          share.storageGBText, QString::number(share.days),
                          QString::number(share.hoursPerDay), QString::number(share.motionPercent));
    }
    lines << QStringLiteral("Channels: %1, IPC: %2, DVR: %3")
                 .arg(result.strChannelCount, result.strIPCCount, result.strDVRCount)
          << QStringLiteral("Live-view bandwidth: %1 %2")
                 .arg(totals.bandwidthValue(), totals.bandwidthUnit())
          << QStringLiteral("Recording bitrate: %1 kbps")
                 .arg(QString::number(totals.recordingKbps, 'g', 15))
          << QStringLiteral("Time for %1 at %2 h a day: %3 days, %4 weeks, %5 months")
                 .arg(result.strDiskSpace)
                 .arg(result.iDiskRecordHours)
                 .arg(time.day, time.week, time.month)
          << QStringLiteral("Disk for %1 at %2 h a day: %3 %4")
                 .arg(result.strSaveTime)
                 .arg(result.iSaveRecordHours)
                 .arg(disk.size, CalculatorResults::sizeUnit(disk.inTB))
          << QStringLiteral("Storage design: %1 recorders, %2 disks each, %3 disks in all; "
                            "%4 TB required, %5 TB usable")
                 .arg(design.recorders)
                 .arg(design.disksPerRecorder)
                 .arg(design.disks)
                 .arg(design.requiredTB)
                 .arg(design.usableTB)
          << QStringLiteral("Recorder bays: %1, reserve kept free: %2 %")
                 .arg(design.inputs.baysPerRecorder)
                 .arg(design.inputs.reservePercent);
    if (!design.error.isEmpty())
        lines << QStringLiteral("Storage design error: %1").arg(design.error);
    for (int i = 0; i < design.recorderList.size(); ++i)
        lines << recorderText(i + 1, design.recorderList.at(i));
    if (ImageDetail::anyOptics(plan.groups)) {
        for (int i = 0; i < plan.groups.size(); ++i) {
            const StructDeviceItem& group = plan.groups.at(i);
            if (details.at(i).hasOptics)
                lines << detailLines(group.strChannelName, group.detail, details.at(i));
        }
        lines << QStringLiteral("Groups short of their required detail: %1").arg(detailShortfalls);
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
