#include "catalogue/storagecalculator.h"

#include "catalogue/bitratetable.h"
#include "catalogue/cataloguefiles.h"

#include <QString>
#include <QtGlobal>

namespace
{
const int kRecorderKind = 2;

#ifdef Q_OS_WIN
const char* const kRecorderCsvPath = "C:/DVRBitrateConfig.csv";
#else
const char* const kRecorderCsvPath = "/DVRBitrateConfig.csv";
#endif

// Sizing allows for the recording's container overhead (1 / 0.997, as the nearest double) and a
// further 2.4 % margin.
const double kOverhead = 1.0030090270812437;
const double kGigabyteFactor = 1.024;
const double kSecondsPerHour = 3600;
const double kKilobitsPerGigabyte = 8000000;
} // namespace

StorageCalculator::StorageCalculator()
{
    CatalogueFiles().csvToXml(QString::fromLatin1(kRecorderCsvPath), kRecorderKind);
    m_bitrateTable = std::make_unique<BitrateTable>();
}

StorageCalculator::~StorageCalculator() = default;

double StorageCalculator::gigabytesPerHour(double kbps)
{
    return kbps * kSecondsPerHour / kKilobitsPerGigabyte * kOverhead * kGigabyteFactor;
}

double StorageCalculator::hoursForDiskSpace(double kbps, double diskGB)
{
    return diskGB / gigabytesPerHour(kbps);
}

double StorageCalculator::diskSpaceForHours(double kbps, int hours)
{
    return double(hours) * (kbps * kSecondsPerHour) * kOverhead / kKilobitsPerGigabyte *
           kGigabyteFactor;
}
