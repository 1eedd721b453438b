// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef DETAILINPUTS_H
#define DETAILINPUTS_H

#include <QString>

#include <optional>

// What a channel group's image detail is worked out from: the camera's optics, given either as
// its horizontal field of view or as its lens and sensor, the distance at which the target stands,
// and the level of detail the planner asks for there. All of it is optional.
struct DetailInputs {
    struct Range {
        double minimum;
        double maximum;
    };
    static constexpr Range kHfovDegrees{1, 179};
    static constexpr Range kFocalLengthMm{0.5, 1000};
    static constexpr Range kSensorWidthMm{1, 50};
    static constexpr Range kDistanceM{0.1, 10000};

    enum class Optics { None, FieldOfView, Lens };

    Optics optics = Optics::None;
    double hfovDegrees = 0;   // with FieldOfView
    double focalLengthMm = 0; // with Lens
    double sensorWidthMm = 0; // with Lens
    // Only with optics: without them a distance says nothing.
    std::optional<double> distanceM;
    QString requiredLevel; // a level's name as the level table has it; empty for none
};

inline bool operator==(const DetailInputs& a, const DetailInputs& b)
{
    return a.optics == b.optics && a.hfovDegrees == b.hfovDegrees &&
           a.focalLengthMm == b.focalLengthMm && a.sensorWidthMm == b.sensorWidthMm &&
           a.distanceM == b.distanceM && a.requiredLevel == b.requiredLevel;
}

inline bool operator!=(const DetailInputs& a, const DetailInputs& b)
{
    return !(a == b);
}

#endif
