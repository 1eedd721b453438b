// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/calculatorresults.h"

#include "core/pluralcount.h"
#include "core/storageformulas.h"

#include <cmath>
#include <limits>

namespace
{
// Beyond these the display's digits run out and the figures go to exponent form.
const qint64 kMaxShownDays = 999999;
// Weeks pass their limit first: 700000 days make 100000 weeks, so from there on all three figures
// go to exponent form.
const qint64 kMaxShownWeeks = 99999;
const int kMaxGigabytesShown = 1000;

// Truncates toward zero. What a 64-bit integer cannot hold, not-a-number included, becomes its
// lowest value, which the callers read as "no result".
qint64 toInt64(double value)
{
    // 2^63 is exactly a double, and every double strictly between the two bounds truncates to a
    // value a qint64 holds; NaN fails both comparisons and so lands on the lowest value.
    const double limit = 9223372036854775808.0; // 2^63
    if (!(value > -limit && value < limit))
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(value);
}

QString exponentText(double value)
{
    // No digits after the point in the mantissa, so 1000000 shows as 1e+06.
    return QString::number(value, 'e', 0);
}
} // namespace

bool CalculatorResults::isZeroBitrate(double kbps)
{
    // Within a millionth of a kbps either side of zero, so a sum of rates that only rounding keeps
    // off zero still counts as zero.
    return kbps > -0.000001 && kbps < 0.000001;
}

CalculatorResults::RecordingTime CalculatorResults::recordingTime(double kbps, double diskGB,
                                                                  int hoursPerDay)
{
    RecordingTime time;
    if (isZeroBitrate(kbps) || hoursPerDay == 0)
        return time;
    // Hours the disk lasts at this bitrate, spread over the hours recorded each day; weeks and
    // months are cut from the fractional days rather than from the whole days, with a month taken
    // as 30 days.
    const double days = StorageFormulas::hoursForDiskSpace(kbps, diskGB) / hoursPerDay;
    const qint64 wholeDays = toInt64(days);
    const qint64 weeks = toInt64(days / 7);
    const qint64 months = toInt64(days / 30);
    // A negative hours-per-day, or more days than a qint64 holds, which toInt64 turns into its
    // lowest value, leaves the default zero texts.
    if (wholeDays < 0)
        return time;
    time.zero = false;
    if (wholeDays > kMaxShownDays || weeks > kMaxShownWeeks) {
        time.day = exponentText(double(wholeDays));
        time.week = exponentText(double(weeks));
        time.month = exponentText(double(months));
    } else {
        time.day = QString::number(wholeDays);
        time.week = QString::number(weeks);
        time.month = QString::number(months);
    }
    return time;
}

CalculatorResults::DiskSpace CalculatorResults::requiredDiskSpace(double kbps, int hours)
{
    // The same zero as the recording time's: a bitrate that records nothing needs no disk,
    // rather than a whole GB rounded up from next to nothing.
    if (isZeroBitrate(kbps))
        return {QStringLiteral("0"), false};
    const double gigabytes = std::ceil(StorageFormulas::diskSpaceForHours(kbps, hours));
    // Catches NaN as well as a negative size, since NaN fails every comparison.
    if (!(gigabytes >= 0))
        return {QStringLiteral("0"), false};
    if (gigabytes <= kMaxGigabytesShown)
        return {QString::number(qint64(gigabytes)), false};
    // Whole TB rounded up from the whole GB, so 1001 GB needs 2 TB.
    const qint64 wholeGigabytes = toInt64(gigabytes);
    // A size beyond a qint64 comes back from toInt64 as its lowest value; the TB are then rounded
    // up in floating point, and if even that does not fit, shown in exponent form.
    if (wholeGigabytes > 0) {
        const qint64 terabytes = wholeGigabytes / 1000 + (wholeGigabytes % 1000 != 0 ? 1 : 0);
        return {QString::number(terabytes), true};
    }
    const double terabytes = std::ceil(gigabytes / 1000);
    const qint64 wholeTerabytes = toInt64(terabytes);
    return {wholeTerabytes > 0 ? QString::number(wholeTerabytes) : exponentText(terabytes), true};
}

CalculatorResults::RecordingTime CalculatorResults::timeMode(double kbps, const TimeInputs& inputs,
                                                             Result& result)
{
    result.strDiskSpace = withUnit(inputs.diskText, sizeUnit(inputs.inTB));
    const double diskGB = inputs.diskText.toDouble() * (inputs.inTB ? 1000 : 1);
    result.iDiskRecordHours = inputs.hoursPerDay;
    const RecordingTime time = recordingTime(kbps, diskGB, inputs.hoursPerDay);
    storeRecordingTime(time, result);
    return time;
}

CalculatorResults::DiskSpace CalculatorResults::diskMode(double kbps, const DiskInputs& inputs,
                                                         Result& result)
{
    const DiskSpace space = requiredDiskSpace(kbps, storeSavePeriod(inputs, result));
    result.strRequiredDiskSpace = space.size + (space.inTB ? tr(" TB") : tr(" GB"));
    return space;
}

void CalculatorResults::zeroResults(const TimeInputs& time, const DiskInputs& disk, Result& result)
{
    storeSavePeriod(disk, result);
    // Zero GB, the figure requiredDiskSpace gives for a zero bitrate.
    result.strRequiredDiskSpace = QLatin1String("0") + tr(" GB");
    result.iDiskRecordHours = time.hoursPerDay;
    storeRecordingTime(RecordingTime(), result);
}

QString CalculatorResults::sizeUnit(bool inTB)
{
    return inTB ? tr("TB") : tr("GB");
}

QString CalculatorResults::withUnit(const QString& figure, const QString& unit)
{
    // The translation decides the order of the two and whether a space goes between them.
    return tr("%1%2", "a figure and its unit").arg(figure, unit);
}

void CalculatorResults::storeRecordingTime(const RecordingTime& time, Result& result)
{
    // The units follow the figure, so that a catalogue can give each count its plural form.
    result.strTimeByDay = time.day + tr(" Day(s)", nullptr, pluralCount(time.day));
    result.strTimeByWeek = time.week + tr(" Week(s)", nullptr, pluralCount(time.week));
    result.strTimeByMonth = time.month + tr(" Month(s)", nullptr, pluralCount(time.month));
}

int CalculatorResults::savePeriodDays(const DiskInputs& inputs)
{
    // Indexed by the enum's value, Day 0, Week 1, Month 2: 2 weeks give 2 × 7 = 14 days.
    const int daysPerPeriod[] = {1, 7, 30}; // in the order of PeriodUnit
    return inputs.period * daysPerPeriod[int(inputs.unit)];
}

int CalculatorResults::savePeriodHours(const DiskInputs& inputs)
{
    // At 24 hours a day, those 14 days are 336 recording hours.
    return savePeriodDays(inputs) * inputs.hoursPerDay;
}

int CalculatorResults::storeSavePeriod(const DiskInputs& inputs, Result& result)
{
    // The month text is the fallback, replaced for a day or week unit; the period's value picks
    // the plural form.
    QString periodUnit = tr("Months(s)", nullptr, inputs.period);
    if (inputs.unit == PeriodUnit::Day)
        periodUnit = tr("Day(s)", nullptr, inputs.period);
    else if (inputs.unit == PeriodUnit::Week)
        periodUnit = tr("Week(s)", nullptr, inputs.period);
    // No space is added here, so any space comes from the translated unit text.
    result.strSaveTime = QString::number(inputs.period) + periodUnit;
    result.iSaveRecordHours = inputs.hoursPerDay;
    return savePeriodHours(inputs);
}
