// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef PLANLIMITS_H
#define PLANLIMITS_H

#include <QCoreApplication>
#include <QString>

// What every way into a plan holds it to, whether the plan comes from a file, the editor or an
// import: its number of groups, and names that can neither forge a line of a text output nor
// hide part of themselves.
class PlanLimits
{
    Q_DECLARE_TR_FUNCTIONS(PlanLimits)

public:
    // Far above any site; keeps the figures, the window and the report quick.
    static constexpr int kMaxGroups = 100000;

    // C0 and C1 control characters, line breaks and tabs among them.
    static bool isControlCharacter(QChar character);
    // Why a name cannot be taken ("contains the control character U+000A"); empty when it can.
    static QString nameFault(const QString& name);
    // Why that many groups cannot be taken; empty when they can.
    static QString groupCountFault(qsizetype count);
};

#endif
