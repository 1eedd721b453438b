// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef STANDARDCONVERSION_H
#define STANDARDCONVERSION_H

#include "core/planenums.h"
#include "core/ratelookup.h"
#include "core/structdeviceitem.h"

#include <QString>

// Moving a channel group between PAL and NTSC frame rates.
namespace StandardConversion
{
// The catalogue kind of a group's device type ("IPC" or "DVR"); None for anything else.
DeviceKind deviceKindOf(const QString& deviceType);

// Changes 30/60 fps to 25/50 (to PAL) or back (to NTSC). A bitrate still at the table's figure
// for the old rate takes the table's figure for the new one. Returns whether the group changed.
bool convert(StructDeviceItem& group, VideoStandard to, const RateLookup& lookup);
} // namespace StandardConversion

#endif
