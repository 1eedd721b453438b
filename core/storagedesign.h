// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef STORAGEDESIGN_H
#define STORAGEDESIGN_H

#include "core/designinputs.h"
#include "core/exactfraction.h"
#include "core/plan.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

// The recorders and disks a plan's recording needs: each recorded group keeps its video for its
// own days, hours a day and motion share (the plan's where it has none), and its channels go
// whole onto recorders, first fit in list order, within the recorders' channels, input and
// bays. Whole counts are rounded up from exact figures.
class StorageDesign
{
    Q_DECLARE_TR_FUNCTIONS(StorageDesign)

public:
    // One group's part of the recording.
    struct GroupShare {
        QString name;
        // As the group is recorded: its own values, else the plan's.
        int days = 0;
        int hoursPerDay = 0;
        int motionPercent = 0;
        double recordingKbps = 0; // its channels times its bitrate when recorded, else 0
        QString sharePercent;     // of the whole recording bitrate, one decimal
        double storageGB = 0;     // for its days, motion share applied
        QString storageGBText;    // the same with one decimal
    };

    struct GroupOnRecorder {
        QString name;
        qint64 channels = 0;
        double storageGB = 0;
    };

    // One recorder of the purchase.
    struct Recorder {
        qint64 channels = 0;
        double incomingKbps = 0;
        QString incomingMbps; // one decimal
        double storageGB = 0;
        QString storageTB; // two decimals
        qint64 dataDisks = 0;
        qint64 disks = 0; // with what the RAID level adds and the hot spares
        qint64 usableTB = 0;
        QList<GroupOnRecorder> groups; // in list order
    };

    static StorageDesign of(const Plan& plan);
    // What a group without values of its own records with: all three set.
    static GroupRecording planRecording(const Plan& plan);
    // The groups on a recorder in words: "Tills(1): 12 channels; Park(2): 4 channels".
    static QString groupsText(const Recorder& recorder);
    // Only for a plan with design settings, as the report shows it.
    static std::optional<StorageDesign> ofDesignedPlan(const Plan& plan);

    // Data disks plus what the RAID level adds, plus the hot spares; none without data disks.
    static qint64 disksPerRecorderFor(RaidLevel raid, qint64 dataDisks, int hotSpares);
    // The disks an array of that many holds data on.
    static qint64 usableDisksOf(RaidLevel raid, qint64 arrayDisks);
    // The fewest bays that hold the level's smallest array and the spares.
    static int minimumBays(RaidLevel raid, int hotSpares);
    // Why the bays cannot hold the array; empty when they can.
    static QString baysError(const DesignInputs& inputs);
    static QString raidText(RaidLevel raid);

    DesignInputs inputs;
    int saveHours = 0; // the calculator's, which groups without days of their own keep
    qint64 recordedChannels = 0;
    double recordingKbps = 0;
    double requiredGB = 0;
    QString requiredTB; // two decimals
    // Why no recorder takes the plan; then there are no recorders.
    QString error;
    QList<Recorder> recorderList;
    qint64 recorders = 0;
    qint64 disksPerRecorder = 0; // of the recorder with the most
    qint64 disks = 0;
    qint64 usableTB = 0;
    QList<GroupShare> groups;

private:
    // Puts the recorded channels, each needing that many GB, onto recorders.
    void assignChannels(const QList<StructDeviceItem>& groups,
                        const QList<ExactFraction>& channelGB);
    void addTotals();
};

#endif
