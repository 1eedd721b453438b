#include "core/storageformulas.h"

namespace
{
// Sizing allows for the recording's container overhead (1 / 0.997, as the nearest double) and a
// further 2.4 % margin.
const double kOverhead = 1.0030090270812437;
const double kGigabyteFactor = 1.024;
const double kSecondsPerHour = 3600;
const double kKilobitsPerGigabyte = 8000000;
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
