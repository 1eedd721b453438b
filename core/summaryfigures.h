// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef SUMMARYFIGURES_H
#define SUMMARYFIGURES_H

#include "core/plansummary.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>

// The plan's summary as a list of figures with their units, one per line of a sheet.
class SummaryFigures
{
    Q_DECLARE_TR_FUNCTIONS(SummaryFigures)

public:
    struct Figure {
        QString label;
        QVariant value; // a double where the figure is a number, else its text
        QString unit;
    };

    static QList<Figure> of(const PlanSummary& summary);
};

#endif
