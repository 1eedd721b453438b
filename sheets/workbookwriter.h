// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef WORKBOOKWRITER_H
#define WORKBOOKWRITER_H

#include "core/plansummary.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The plan as a workbook: a "Groups" sheet with the group columns, numbers in number cells and
// every text in a text cell, so nothing in it is ever taken for a formula; and a "Summary" sheet
// of the plan's figures with their units; with a storage design, a "Recorders" sheet of what each
// recorder takes and holds. Header rows are bold and stay in view; columns are as
// wide as their content.
class WorkbookWriter
{
    Q_DECLARE_TR_FUNCTIONS(WorkbookWriter)

public:
    // The workbook's bytes; empty with error set when the library fails.
    static QByteArray xlsx(const PlanSummary& summary, QString& error);
};

#endif
