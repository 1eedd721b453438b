// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef GROUPRECORDING_H
#define GROUPRECORDING_H

#include "core/designinputs.h"

#include <optional>

// How long and how much of a group's video is kept, where it differs from the plan: a group
// without a value of its own records with the calculator's save period and the design's motion
// share.
struct GroupRecording {
    static constexpr DesignInputs::Range kDays{1, 3650};
    static constexpr DesignInputs::Range kHoursPerDay{1, 24};
    static constexpr DesignInputs::Range kMotionPercent{1, 100};

    std::optional<int> days;
    std::optional<int> hoursPerDay;
    std::optional<int> motionPercent;

    bool isEmpty() const { return !days && !hoursPerDay && !motionPercent; }
};

inline bool operator==(const GroupRecording& a, const GroupRecording& b)
{
    return a.days == b.days && a.hoursPerDay == b.hoursPerDay && a.motionPercent == b.motionPercent;
}

inline bool operator!=(const GroupRecording& a, const GroupRecording& b)
{
    return !(a == b);
}

#endif
