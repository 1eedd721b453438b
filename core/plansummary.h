// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef PLANSUMMARY_H
#define PLANSUMMARY_H

#include "core/calculatorresults.h"
#include "core/plan.h"
#include "core/plantotals.h"
#include "core/result.h"
#include "core/storagedesign.h"

#include <QJsonObject>
#include <QString>

// The figures the window shows for a plan, worked out by the same functions the window uses:
// the totals of its groups, the calculator's time-mode and disk-mode results for its inputs,
// the Result the report prints, and the storage design.
class PlanSummary
{
public:
    static PlanSummary of(const Plan& plan);

    // The command line's forms of it; their labels stay English, so scripts can read them.
    QJsonObject toJson() const;
    QString toText() const;

    Plan plan;
    PlanTotals totals;
    CalculatorResults::RecordingTime time;
    CalculatorResults::DiskSpace disk;
    Result result;
    StorageDesign design;
};

#endif
