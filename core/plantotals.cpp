// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/plantotals.h"

#include <cmath>

namespace
{
// Units step by 1024; a total exactly on a step stays in the smaller unit.
constexpr double kMega = 1024.0;
// Both thresholds are compared with a strict greater-than after the total is rounded up, so 1024
// kbps stays Kilo and 1025 kbps becomes Mega.
constexpr double kGiga = 1024.0 * 1024.0;

// Tenths rounded up. The scaled value passes through single precision on purpose: that is the
// step the shown figures have always had, down to the last digit.
QString tenthsUp(float scaled)
{
    // The scaled value is in tenths, so rounding it up and dividing by ten gives one decimal
    // rounded up. For example, 1536 kbps at Mega scales to 15.0 and shows "1.5", while 1537 kbps
    // scales to about 15.01 and shows "1.6".
    return QString::asprintf("%0.1f", std::ceil(scaled) / 10.0);
}
} // namespace

ChannelUse PlanTotals::useOf(const StructDeviceItem& group)
{
    // The raw int is cast without a range check. A value matching none of the uses makes the group
    // neither recorded nor viewed live, so it adds to no total.
    return static_cast<ChannelUse>(group.iViewOrRecording);
}

bool PlanTotals::isRecorded(const StructDeviceItem& group)
{
    return useOf(group) == ChannelUse::Recording || useOf(group) == ChannelUse::Both;
}

bool PlanTotals::isViewedLive(const StructDeviceItem& group)
{
    return useOf(group) == ChannelUse::LiveView || useOf(group) == ChannelUse::Both;
}

double PlanTotals::bitrateOf(const StructDeviceItem& group)
{
    // The channel count times the per-channel kbps; for example, 8 channels at 2048 kbps give
    // 16384.
    return group.iChannelCount * group.dBitrate;
}

PlanTotals PlanTotals::of(const QList<StructDeviceItem>& groups)
{
    PlanTotals totals;
    for (const StructDeviceItem& group : groups) {
        if (isRecorded(group))
            totals.recordingKbps += bitrateOf(group);
        // A group used for both is added to the recording total above and still reaches the live
        // totals below.
        if (!isViewedLive(group))
            continue;
        totals.liveKbps += bitrateOf(group);
        totals.liveChannels += group.iChannelCount;
        // Only IPC and DVR groups have their own live counts; other device types are counted in
        // liveChannels alone.
        if (group.strDeviceType == QLatin1String("IPC"))
            totals.liveIpcChannels += group.iChannelCount;
        else if (group.strDeviceType == QLatin1String("DVR"))
            totals.liveDvrChannels += group.iChannelCount;
    }
    return totals;
}

QString PlanTotals::bandwidthValue() const
{
    // The total is rounded up before any scaling, so a fractional kbps never shows below its true
    // size.
    const double total = std::ceil(liveKbps);
    switch (bandwidthScale()) {
    case BandwidthScale::Giga:
        // Above 999.9 Gbps the figure is capped at the fixed text "999.9" rather than growing
        // another digit.
        return total / kGiga > 999.9
                   ? QStringLiteral("999.9")
                   : tenthsUp(static_cast<float>(total) / 1024.0f / 1024.0f * 10.0f);
    case BandwidthScale::Mega:
        return tenthsUp(static_cast<float>(total) / 1024.0f * 10.0f);
    case BandwidthScale::Kilo:
        break;
    }
    // At Kilo scale the rounded-up kbps is shown as is, always ending in ".0".
    return QString::asprintf("%0.1f", total);
}

PlanTotals::BandwidthScale PlanTotals::bandwidthScale() const
{
    // The same rounding as bandwidthValue, so the unit chosen here always agrees with the value
    // shown.
    const double total = std::ceil(liveKbps);
    if (total > kGiga)
        return BandwidthScale::Giga;
    if (total > kMega)
        return BandwidthScale::Mega;
    return BandwidthScale::Kilo;
}

QString PlanTotals::bandwidthUnit() const
{
    switch (bandwidthScale()) {
    case BandwidthScale::Giga:
        // These translated texts keep the "pbs" spelling; bandwidthUnitToken gives the standard
        // names for programs.
        return tr("Gpbs");
    case BandwidthScale::Mega:
        return tr("Mpbs");
    case BandwidthScale::Kilo:
        break;
    }
    return tr("Kpbs");
}

QString PlanTotals::bandwidthUnitToken() const
{
    switch (bandwidthScale()) {
    case BandwidthScale::Giga:
        return QStringLiteral("Gbps");
    case BandwidthScale::Mega:
        return QStringLiteral("Mbps");
    case BandwidthScale::Kilo:
        break;
    }
    return QStringLiteral("Kbps");
}
