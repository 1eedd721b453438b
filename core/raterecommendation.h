// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef RATERECOMMENDATION_H
#define RATERECOMMENDATION_H

#include "core/planenums.h"
#include "core/ratelookup.h"

#include <QString>

// The bitrate the editor recommends for a fixed-rate channel group.
namespace RateRecommendation
{
// One choice of the editor's fields.
struct Query {
    QString encoding;
    VideoStandard standard = VideoStandard::Pal;
    QString resolution;
    DeviceKind kind = DeviceKind::Camera;
    int frameRatePosition = -1; // in the frame-rate list; -1 when nothing is chosen
    QString frameRateText;
};

// The frame rate chosen at that position of the list: the last four entries are the fractional
// rates whatever their text, the others are read from their text. False when there is none.
bool frameRateAt(int position, const QString& text, double& frameRate);

// The table's figure for the query, halved for a low and doubled for a high complexity; 0 when
// no frame rate is chosen.
int recommended(const Query& query, SceneComplexity complexity, const RateLookup& lookup);

// A shown rate moved from one complexity level to another: halved or doubled per level.
qint64 rescaled(double rate, int fromComplexity, int toComplexity);
} // namespace RateRecommendation

#endif
