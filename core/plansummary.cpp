// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/plansummary.h"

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
    summary.result.strBandWidth = summary.totals.bandwidthValue() + summary.totals.bandwidthUnit();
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
        lines << QStringLiteral("Plan: %1").arg(plan.name);
    for (int i = 0; i < plan.groups.size(); ++i) {
        const StructDeviceItem& group = plan.groups.at(i);
        const StorageDesign::GroupShare& share = design.groups.at(i);
        lines << QStringLiteral("%1: %2 channels, %3 kbps; recorded %4 kbps, %5 % of the "
                                "recording, %6 GB")
                     .arg(group.strChannelName)
                     .arg(group.iChannelCount)
                     .arg(group.dBitrate, 0, 'g', 6)
                     .arg(QString::number(share.recordingKbps, 'g', 15), share.sharePercent,
                          share.storageGBText);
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
                 .arg(design.usableTB);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
