#ifndef STORAGEFORMULAS_H
#define STORAGEFORMULAS_H

// Disk space and recording time for a total recording bitrate in kbps.
namespace StorageFormulas
{
double gigabytesPerHour(double kbps);
double hoursForDiskSpace(double kbps, double diskGB);
double diskSpaceForHours(double kbps, int hours);
} // namespace StorageFormulas

#endif
