// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef PLANCATALOGUECHECK_H
#define PLANCATALOGUECHECK_H

#include "core/plan.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// What a plan file can only be checked against with the catalogue at hand: that each group's
// resolution is one its device type's tables list and its frame rate one of the plan's standard,
// so the editor can show the group as it is. A rate typed into the group stays free.
class PlanCatalogueCheck
{
    Q_DECLARE_TR_FUNCTIONS(PlanCatalogueCheck)

public:
    PlanCatalogueCheck(); // reads the catalogue

    // On failure the message names the first offending key, as the plan file's messages do.
    bool check(const Plan& plan, QString& error) const;

    // Why the group cannot stand in a plan of that standard, naming the key; empty when it can.
    QString groupFault(const StructDeviceItem& group, VideoStandard standard) const;
    const QStringList& frameRates(VideoStandard standard) const;

    // Reads the plan file and checks it; a refused plan leaves plan as it was, and the message
    // names the file.
    static bool read(const QString& path, Plan& plan, QString& error);

private:
    QStringList m_cameraResolutions;
    QStringList m_recorderResolutions;
    QStringList m_palFrameRates;
    QStringList m_ntscFrameRates;
};

#endif
