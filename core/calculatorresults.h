// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CALCULATORRESULTS_H
#define CALCULATORRESULTS_H

#include "core/result.h"

#include <QCoreApplication>
#include <QString>

// The calculator's time-mode and disk-mode figures from the total recording bitrate, and the
// texts of them that the Result keeps for the report.
class CalculatorResults
{
    Q_DECLARE_TR_FUNCTIONS(DataCalculatorPage)

public:
    // The texts to show for a recording time; zero when there is nothing to record.
    struct RecordingTime {
        bool zero = true;
        QString day = QStringLiteral("0");
        QString week = QStringLiteral("0");
        QString month = QStringLiteral("0");
    };
    struct DiskSpace {
        QString size;
        bool inTB = false;
    };
    enum class PeriodUnit { Day, Week, Month };

    // Time mode's inputs: the disk size as typed and its unit, and the hours recorded a day.
    struct TimeInputs {
        QString diskText;
        bool inTB = false;
        int hoursPerDay = 0;
    };
    // Disk mode's inputs: the save period and its unit, and the hours recorded a day.
    struct DiskInputs {
        int period = 0;
        PeriodUnit unit = PeriodUnit::Month;
        int hoursPerDay = 0;
    };

    // Bitrates this close to zero record nothing.
    static bool isZeroBitrate(double kbps);

    static RecordingTime recordingTime(double kbps, double diskGB, int hoursPerDay);
    static DiskSpace requiredDiskSpace(double kbps, int hours);

    // Each brings the mode's fields of the result up to date and returns what the mode shows.
    static RecordingTime timeMode(double kbps, const TimeInputs& inputs, Result& result);
    static DiskSpace diskMode(double kbps, const DiskInputs& inputs, Result& result);
    // The results kept while nothing is recorded; the disk size typed in time mode stays.
    static void zeroResults(const TimeInputs& time, const DiskInputs& disk, Result& result);

    static QString sizeUnit(bool inTB);
    // A figure followed by its unit, as the language writes the two ("4TB", "4 TB").
    static QString withUnit(const QString& figure, const QString& unit);
    // The days of the save period, and the hours recorded in it.
    static int savePeriodDays(const DiskInputs& inputs);
    static int savePeriodHours(const DiskInputs& inputs);

private:
    static void storeRecordingTime(const RecordingTime& time, Result& result);
    // Stores the save period; returns the hours recorded in it.
    static int storeSavePeriod(const DiskInputs& inputs, Result& result);
};

#endif
