// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/storageformulas.h"

namespace
{
// Sizing allows for the recording's container overhead (1 / 0.997, as the nearest double) and a
// further 2.4 % margin.
const double kOverhead = 1.0030090270812437;
const qint64 kOverheadNumerator = 1000;
const qint64 kOverheadDenominator = 997;
const double kGigabyteFactor = 1.024;
const qint64 kGigabyteFactorNumerator = 1024;
const qint64 kGigabyteFactorDenominator = 1000;
const qint64 kSecondsPerHour = 3600;
const qint64 kKilobitsPerGigabyte = 8000000;
} // namespace

double StorageFormulas::gigabytesPerHour(double kbps)
{
    return kbps * kSecondsPerHour / kKilobitsPerGigabyte * kOverhead * kGigabyteFactor;
}

double StorageFormulas::hoursForDiskSpace(double kbps, double diskGB)
{
    return diskGB / gigabytesPerHour(kbps);
}

double StorageFormulas::diskSpaceForHours(double kbps, int hours)
{
    // Multiplied in this order: the last digits of the shown sizes depend on it.
    return double(hours) * (kbps * kSecondsPerHour) * kOverhead / kKilobitsPerGigabyte *
           kGigabyteFactor;
}

ExactFraction StorageFormulas::exactDiskSpaceForHours(double kbps, int hours)
{
    return ExactFraction::of(kbps)
        .times(qint64(hours) * kSecondsPerHour * kOverheadNumerator * kGigabyteFactorNumerator)
        .dividedBy(kKilobitsPerGigabyte * kOverheadDenominator * kGigabyteFactorDenominator);
}
