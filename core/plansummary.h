// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef PLANSUMMARY_H
#define PLANSUMMARY_H

#include "core/calculatorresults.h"
#include "core/detailtables.h"
#include "core/imagedetail.h"
#include "core/plan.h"
#include "core/plantotals.h"
#include "core/result.h"
#include "core/storagedesign.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

// The figures the window shows for a plan, worked out by the same functions the window uses:
// the totals of its groups, the calculator's time-mode and disk-mode results for its inputs,
// the Result the report prints, the storage design, and the image detail of the groups with optics
// (measured against the tables given; without them such groups have no figures).
class PlanSummary
{
    Q_DECLARE_TR_FUNCTIONS(PlanSummary)

public:
    static PlanSummary of(const Plan& plan, const DetailTables& detailTables = DetailTables());

    // The command line's forms of it: the JSON's keys and values stay English, so scripts can
    // read them; the text is for people and speaks the interface's language.
    QJsonObject toJson() const;
    QString toText() const;

    Plan plan;
    PlanTotals totals;
    CalculatorResults::RecordingTime time;
    CalculatorResults::DiskSpace disk;
    Result result;
    StorageDesign design;
    QList<ImageDetail> details; // one per group, in list order
    int detailShortfalls = 0;
};

#endif
