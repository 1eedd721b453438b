// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef STORAGECALCULATOR_H
#define STORAGECALCULATOR_H

#include <memory>

class BitrateTable;

// Disk space and recording time for a total recording bitrate in kbps. Building one also brings
// the recorder XML table up to date from a hand-kept CSV at the root of the system drive.
class StorageCalculator
{
public:
    StorageCalculator();
    ~StorageCalculator();
    StorageCalculator(const StorageCalculator&) = delete;
    StorageCalculator& operator=(const StorageCalculator&) = delete;

    static double gigabytesPerHour(double kbps);
    static double hoursForDiskSpace(double kbps, double diskGB);
    static double diskSpaceForHours(double kbps, int hours);

private:
    std::unique_ptr<BitrateTable> m_bitrateTable;
};

#endif
