#include "core/plansummary.h"

#include "core/pluralcount.h"

#include <QJsonArray>

PlanSummary PlanSummary::of(const Plan& plan)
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
    summary.result.strBandWidth = CalculatorResults::withUnit(summary.totals.bandwidthValue(),
                                                              summary.totals.bandwidthUnit());
    summary.design = StorageDesign::of(plan);
    return summary;
}

QJsonObject PlanSummary::toJson() const
{
    QJsonArray groups;
    for (int i = 0; i < plan.groups.size(); ++i) {
        const StructDeviceItem& group = plan.groups.at(i);
        const StorageDesign::GroupShare& share = design.groups.at(i);
        groups.append(QJsonObject{{QStringLiteral("name"), group.strChannelName},
                                  {QStringLiteral("channels"), group.iChannelCount},
                                  {QStringLiteral("bitrateKbps"), group.dBitrate},
                                  {QStringLiteral("recordingKbps"), share.recordingKbps},
                                  {QStringLiteral("sharePercent"), share.sharePercent},
                                  {QStringLiteral("storageGB"), share.storageGBText}});
    }
    return {
        {QStringLiteral("name"), plan.name},
        {QStringLiteral("groups"), groups},
        {QStringLiteral("channels"), result.strChannelCount},
        {QStringLiteral("ipc"), result.strIPCCount},
        {QStringLiteral("dvr"), result.strDVRCount},
        {QStringLiteral("bandwidth"), totals.bandwidthValue()},
        {QStringLiteral("bandwidthUnit"), totals.bandwidthUnit()},
        {QStringLiteral("recordingKbps"), totals.recordingKbps},
        {QStringLiteral("time"), QJsonObject{{QStringLiteral("days"), time.day},
                                             {QStringLiteral("weeks"), time.week},
                                             {QStringLiteral("months"), time.month}}},
        {QStringLiteral("disk"),
         QJsonObject{{QStringLiteral("size"), disk.size},
                     {QStringLiteral("unit"), CalculatorResults::sizeUnit(disk.inTB)}}},
        {QStringLiteral("design"),
         QJsonObject{{QStringLiteral("recorders"), design.recorders},
                     {QStringLiteral("disksPerRecorder"), design.disksPerRecorder},
                     {QStringLiteral("disks"), design.disks},
                     {QStringLiteral("requiredTB"), design.requiredTB},
                     {QStringLiteral("usableTB"), design.usableTB}}},
    };
}

QString PlanSummary::toText() const
{
    QStringList lines;
    if (!plan.name.isEmpty())
        lines << tr("Plan: %1").arg(plan.name);
    // Each text goes in with one arg() call, so that a "%1" in a group's name stays as it is.
    for (int i = 0; i < plan.groups.size(); ++i) {
        const StructDeviceItem& group = plan.groups.at(i);
        const StorageDesign::GroupShare& share = design.groups.at(i);
        lines << tr("%1: %2, %3 kbps; recorded %4 kbps, %5 % of the recording, %6 GB")
                     .arg(group.strChannelName, tr("%n channel(s)", nullptr, group.iChannelCount),
                          QString::number(group.dBitrate, 'g', 6),
                          QString::number(share.recordingKbps, 'g', 15), share.sharePercent,
                          share.storageGBText);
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
                      design.requiredTB, QString::number(design.usableTB));
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
