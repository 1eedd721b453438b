// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/storagecalculator.h"

#include "catalogue/bitratetable.h"
#include "catalogue/cataloguefiles.h"
#include "core/planenums.h"
#include "core/storageformulas.h"

#include <QString>
#include <QtGlobal>

namespace
{
#ifdef Q_OS_WIN
// On Windows the CSV sits at the root of drive C:, elsewhere at the filesystem root.
const char* const kRecorderCsvPath = "C:/DVRBitrateConfig.csv";
#else
const char* const kRecorderCsvPath = "/DVRBitrateConfig.csv";
#endif
} // namespace

StorageCalculator::StorageCalculator()
{
    // The conversion runs before m_bitrateTable is created, so anything the table loads when it is
    // constructed comes after the update.
    CatalogueFiles::csvToXml(QString::fromLatin1(kRecorderCsvPath),
                             static_cast<int>(DeviceKind::Recorder));
    m_bitrateTable = std::make_unique<BitrateTable>();
}

StorageCalculator::~StorageCalculator() = default;

// These formulas are static and need no instance, so using them triggers no CSV conversion.
double StorageCalculator::gigabytesPerHour(double kbps)
{
    return StorageFormulas::gigabytesPerHour(kbps);
}

double StorageCalculator::hoursForDiskSpace(double kbps, double diskGB)
{
    return StorageFormulas::hoursForDiskSpace(kbps, diskGB);
}

double StorageCalculator::diskSpaceForHours(double kbps, int hours)
{
    return StorageFormulas::diskSpaceForHours(kbps, hours);
}
