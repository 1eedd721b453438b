// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/raterecommendation.h"

#include <cmath>
#include <iterator>

namespace
{
const int kFirstFractionPosition = 18;
const double kFractionRates[] = {0.5, 0.25, 0.125, 0.0625};
} // namespace

bool RateRecommendation::frameRateAt(int position, const QString& text, double& frameRate)
{
    if (position < 0)
        return false;
    const int fraction = position - kFirstFractionPosition;
    // Positions 18 to 21 map to 0.5, 0.25, 0.125 and 0.0625 fps whatever their text; for example,
    // position 19 gives 0.25.
    if (fraction >= 0 && fraction < int(std::size(kFractionRates))) {
        frameRate = kFractionRates[fraction];
        return true;
    }
    bool ok = false;
    frameRate = text.toDouble(&ok);
    // Other positions read their text, and an unparsable, infinite or NaN rate counts as none.
    return ok && std::isfinite(frameRate);
}

int RateRecommendation::recommended(const Query& query, SceneComplexity complexity,
                                    const RateLookup& lookup)
{
    // Without a frame rate there is nothing to look up.
    int base = 0;
    double frameRate = 0;
    // The lookup is skipped without a frame rate, so base stays 0 and every complexity returns 0.
    if (frameRateAt(query.frameRatePosition, query.frameRateText, frameRate))
        base = lookup(query.encoding, query.standard, query.resolution, query.kind, frameRate);
    switch (complexity) {
    case SceneComplexity::Low:
        // This is integer division, so an odd figure rounds down: 1025 kbps gives 512.
        return base / 2;
    case SceneComplexity::High:
        return base * 2;
    default:
        return base;
    }
}

qint64 RateRecommendation::rescaled(double rate, int fromComplexity, int toComplexity)
{
    // ldexp multiplies by two to the power of the level difference. For example, 1000 kbps moved
    // from level 1 to level 0 gives 500, and to level 3 gives 4000; the cast then truncates toward
    // zero.
    return static_cast<qint64>(std::ldexp(rate, toComplexity - fromComplexity));
}
