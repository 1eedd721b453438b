// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CALCULATORINPUTS_H
#define CALCULATORINPUTS_H

#include "core/calculatorresults.h"
#include "core/planenums.h"

// What the user has set in the calculator: its mode and the inputs of time and disk mode. The
// defaults are the calculator's start values.
struct CalculatorInputs {
    CalculatorMode mode = CalculatorMode::Bandwidth;
    CalculatorResults::TimeInputs time{QStringLiteral("4"), true, 24};
    CalculatorResults::DiskInputs disk{1, CalculatorResults::PeriodUnit::Day, 24};
};

inline bool operator==(const CalculatorInputs& a, const CalculatorInputs& b)
{
    return a.mode == b.mode && a.time.diskText == b.time.diskText && a.time.inTB == b.time.inTB &&
           a.time.hoursPerDay == b.time.hoursPerDay && a.disk.period == b.disk.period &&
           a.disk.unit == b.disk.unit && a.disk.hoursPerDay == b.disk.hoursPerDay;
}

inline bool operator!=(const CalculatorInputs& a, const CalculatorInputs& b)
{
    return !(a == b);
}

#endif
