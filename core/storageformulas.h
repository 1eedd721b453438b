// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef STORAGEFORMULAS_H
#define STORAGEFORMULAS_H

#include "core/exactfraction.h"

// Disk space and recording time for a total recording bitrate in kbps.
namespace StorageFormulas
{
double gigabytesPerHour(double kbps);
double hoursForDiskSpace(double kbps, double diskGB);
double diskSpaceForHours(double kbps, int hours);
// The same space as an exact fraction, for figures that round it up: the overhead taken as the
// 1 / 0.997 it stands for.
ExactFraction exactDiskSpaceForHours(double kbps, int hours);
} // namespace StorageFormulas

#endif
