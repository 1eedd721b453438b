// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/standardconversion.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// One step of a conversion: a group whose frame rate reads from, as text, is moved to to.
struct FrameRateChange {
    int from;
    int to;
};

// A rate in neither table, such as the empty rate of a variable-rate group, finds no step and
// leaves the group unchanged.
const FrameRateChange kToPal[] = {{30, 25}, {60, 50}};
const FrameRateChange kToNtsc[] = {{25, 30}, {50, 60}};
} // namespace

DeviceKind StandardConversion::deviceKindOf(const QString& deviceType)
{
    if (deviceType == QLatin1String("IPC"))
        return DeviceKind::Camera;
    if (deviceType == QLatin1String("DVR"))
        return DeviceKind::Recorder;
    return DeviceKind::None;
}

bool StandardConversion::convert(StructDeviceItem& group, VideoStandard to,
                                 const RateLookup& lookup)
{
    const bool toPal = to == VideoStandard::Pal;
    const VideoStandard from = toPal ? VideoStandard::Ntsc : VideoStandard::Pal;
    // The direction picks both the table searched and the standard the old bitrate was looked up
    // under.
    const auto& changes = toPal ? kToPal : kToNtsc;
    const auto* change =
        std::find_if(std::begin(changes), std::end(changes), [&group](const FrameRateChange& c) {
            return group.strFrameRate == QString::number(c.from);
        });
    if (change == std::end(changes))
        return false;
    group.strFrameRate = QString::number(change->to);

    // Only a rate still at the table's value follows the frame rate; a typed or scaled one is
    // the user's and stays.
    const DeviceKind kind = deviceKindOf(group.strDeviceType);
    // A device type that is neither "IPC" nor "DVR" keeps its bitrate; only its frame rate
    // changes.
    if (kind != DeviceKind::None) {
        const int tableRate =
            lookup(group.strEncodeType, from, group.strResolution, kind, change->from);
        // The stored bitrate is truncated before the comparison, so 4096.0 or 4096.7 kbps both
        // match a table figure of 4096, and the new figure then replaces it whole.
        if (tableRate == std::trunc(group.dBitrate))
            group.dBitrate = lookup(group.strEncodeType, to, group.strResolution, kind, change->to);
    }
    return true;
}
