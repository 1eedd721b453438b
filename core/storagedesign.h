// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef STORAGEDESIGN_H
#define STORAGEDESIGN_H

#include "core/designinputs.h"
#include "core/plan.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

// The recorders and disks a plan's recording needs for its save period, with the design's
// motion share, disk size, RAID level and recorder limits (the defaults when the plan has no
// design settings). Whole counts are rounded up from the exact figures.
class StorageDesign
{
    Q_DECLARE_TR_FUNCTIONS(StorageDesign)

public:
    // One group's part of the recording.
    struct GroupShare {
        QString name;
        double recordingKbps = 0; // its channels times its bitrate when recorded, else 0
        QString sharePercent;     // of the whole recording bitrate, one decimal
        double storageGB = 0;     // for the save period, motion share applied
        QString storageGBText;    // the same with one decimal
    };

    static StorageDesign of(const Plan& plan);
    // Only for a plan with design settings, as the report shows it.
    static std::optional<StorageDesign> ofDesignedPlan(const Plan& plan);

    // Data disks plus what the RAID level adds, plus the hot spares; none without data disks.
    static qint64 disksPerRecorderFor(RaidLevel raid, qint64 dataDisks, int hotSpares);
    static QString raidText(RaidLevel raid);

    DesignInputs inputs;
    int saveHours = 0;
    qint64 recordedChannels = 0;
    double recordingKbps = 0;
    double requiredGB = 0;
    QString requiredTB; // two decimals
    qint64 recorders = 0;
    qint64 dataDisksPerRecorder = 0;
    qint64 disksPerRecorder = 0;
    qint64 disks = 0;
    qint64 usableTB = 0;
    QList<GroupShare> groups;
};

#endif
