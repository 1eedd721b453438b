// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef RATELOOKUP_H
#define RATELOOKUP_H

#include "core/planenums.h"

#include <QString>

#include <functional>

// The catalogue's recommended kbps for one channel; 0 when its table has no figure.
using RateLookup = std::function<int(const QString& encoding, VideoStandard standard,
                                     const QString& resolution, DeviceKind kind, double frameRate)>;

#endif
