// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef DESIGNINPUTS_H
#define DESIGNINPUTS_H

#include "core/planenums.h"

// The storage design's inputs: how much of the recording time is written, and the disks and
// recorders it is sized for. The defaults are what a plan without design settings is sized with.
struct DesignInputs {
    struct Range {
        int minimum;
        int maximum;
    };
    static constexpr Range kMotionPercent{1, 100};
    static constexpr Range kDiskTB{1, 100};
    static constexpr Range kHotSpares{0, 16};
    static constexpr Range kChannelsPerRecorder{1, 1024};
    static constexpr Range kRecorderIncomingMbps{1, 10000};
    static constexpr Range kBaysPerRecorder{1, 128};
    static constexpr Range kReservePercent{0, 50};

    int motionPercent = 100; // share of the recording hours actually written
    int diskTB = 8;          // one disk, 1 TB = 1000 GB
    RaidLevel raid = RaidLevel::None;
    int hotSpares = 0; // per recorder
    int channelsPerRecorder = 64;
    int recorderIncomingMbps = 320;
    int baysPerRecorder = 8;
    // Of each recorder's usable capacity, kept free for the file system, its index and headroom.
    int reservePercent = 10;
};

inline bool operator==(const DesignInputs& a, const DesignInputs& b)
{
    return a.motionPercent == b.motionPercent && a.diskTB == b.diskTB && a.raid == b.raid &&
           a.hotSpares == b.hotSpares && a.channelsPerRecorder == b.channelsPerRecorder &&
           a.recorderIncomingMbps == b.recorderIncomingMbps &&
           a.baysPerRecorder == b.baysPerRecorder && a.reservePercent == b.reservePercent;
}

inline bool operator!=(const DesignInputs& a, const DesignInputs& b)
{
    return !(a == b);
}

#endif
