// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/storagedesign.h"

#include "core/plantotals.h"
#include "core/storageformulas.h"

#include <algorithm>

namespace
{
// Sizes are decimal here (1 TB is 1000 GB), while bandwidth counts 1024 kbps to the Mbps.
const qint64 kGigabytesPerTerabyte = 1000;
const qint64 kKbpsPerMbps = 1024;
const int kWholePercent = 100;

// What a recorder has taken so far.
struct Load {
    qint64 channels = 0;
    ExactFraction kbps;
    ExactFraction gigabytes;
    // In the order the channels were put on this recorder; a group split across recorders appears
    // on each one with its part.
    QList<StorageDesign::GroupOnRecorder> groups;
};

// The plan's three values are dereferenced unchecked, so planRecording must set them all; a
// group's own value wins wherever it has one.
StorageDesign::GroupShare scheduleOf(const StructDeviceItem& group,
                                     const GroupRecording& planRecording)
{
    const GroupRecording& own = group.recording;
    StorageDesign::GroupShare share;
    share.name = group.strChannelName;
    share.days = own.days.value_or(*planRecording.days);
    share.hoursPerDay = own.hoursPerDay.value_or(*planRecording.hoursPerDay);
    share.motionPercent = own.motionPercent.value_or(*planRecording.motionPercent);
    return share;
}

// The hours recorded are days times hours a day, then the motion share scales the space: 30 days
// at 24 h is 720 hours, and 25 % motion keeps a quarter of that.
ExactFraction channelStorage(double kbps, const StorageDesign::GroupShare& schedule)
{
    return StorageFormulas::exactDiskSpaceForHours(kbps, schedule.days * schedule.hoursPerDay)
        .times(schedule.motionPercent)
        .dividedBy(kWholePercent);
}

// What the design fills of one disk: the reserve stays free.
ExactFraction fillableGB(const DesignInputs& inputs)
{
    // E.g. 8 TB disks with a 10 % reserve give 8000 × 90 / 100 = 7200 GB to fill.
    return ExactFraction(qint64(inputs.diskTB) * kGigabytesPerTerabyte)
        .times(kWholePercent - inputs.reservePercent)
        .dividedBy(kWholePercent);
}

// The largest array the bays hold beside the spares; none when not even the smallest fits.
qint64 largestArray(const DesignInputs& inputs)
{
    // The bays left after the spares; a mirrored level needs an even count, so 9 bays with 1 spare
    // under RAID 10 give 8, and with 2 spares the 7 left give 6.
    const qint64 room = qint64(inputs.baysPerRecorder) - inputs.hotSpares;
    const bool mirrored = inputs.raid == RaidLevel::Raid1 || inputs.raid == RaidLevel::Raid10;
    const qint64 array = mirrored ? room - room % 2 : room;
    // The level's smallest array is what one data disk needs without spares: 1 without RAID, 2 for
    // RAID 1, 3 for RAID 5, 4 for RAID 6 and RAID 10.
    return array >= StorageDesign::disksPerRecorderFor(inputs.raid, 1, 0) ? array : 0;
}

// How many of the wanted channels, each needing that much, fit beside what is used.
qint64 roomFor(const ExactFraction& limit, const ExactFraction& used, const ExactFraction& each,
               qint64 wanted)
{
    // A channel needing nothing never limits the count, and there is no division by zero.
    if (each.isZero())
        return wanted;
    // The free room over one channel's need, rounded down, so a channel that only partly fits is
    // not counted.
    return std::min(wanted, limit.minus(used).dividedBy(each).floor());
}

StorageDesign::Recorder recorderOf(const Load& load, const DesignInputs& inputs)
{
    StorageDesign::Recorder recorder;
    recorder.channels = load.channels;
    recorder.incomingKbps = load.kbps.toDouble();
    recorder.incomingMbps = load.kbps.dividedBy(kKbpsPerMbps).text(1);
    recorder.storageGB = load.gigabytes.toDouble();
    recorder.storageTB = load.gigabytes.dividedBy(kGigabytesPerTerabyte).text(2);
    // Rounded up from the exact GB: 15000 GB over 7200 GB a disk gives 3 data disks; 0 GB gives
    // none, and then no disks at all.
    recorder.dataDisks = load.gigabytes.dividedBy(fillableGB(inputs)).ceil();
    recorder.disks =
        StorageDesign::disksPerRecorderFor(inputs.raid, recorder.dataDisks, inputs.hotSpares);
    // Without data disks the recorder keeps 0 usable TB; otherwise only the array's data-holding
    // disks count, spares left out, at the full disk size with no reserve taken off.
    if (recorder.dataDisks > 0)
        recorder.usableTB =
            StorageDesign::usableDisksOf(inputs.raid, recorder.disks - inputs.hotSpares) *
            inputs.diskTB;
    recorder.groups = load.groups;
    return recorder;
}
} // namespace

StorageDesign StorageDesign::of(const Plan& plan)
{
    StorageDesign design;
    // A plan without design settings is sized with the default inputs.
    design.inputs = plan.design.value_or(DesignInputs());
    design.saveHours = CalculatorResults::savePeriodHours(plan.calculator.disk);
    design.recordingKbps = PlanTotals::of(plan.groups).recordingKbps;
    // The plan's whole recording bitrate, which every group's share is divided by.
    const ExactFraction recording = ExactFraction::of(design.recordingKbps);
    const GroupRecording planValues = planRecording(plan);
    ExactFraction required;
    QList<ExactFraction> channelGB;
    // channelGB gets an entry for every group, recorded or not, so its index stays the group's
    // index in plan.groups when assignChannels reads it.
    for (const StructDeviceItem& group : plan.groups) {
        GroupShare share = scheduleOf(group, planValues);
        channelGB << channelStorage(group.dBitrate, share);
        ExactFraction storage;
        // A group that is not recorded keeps 0 kbps and 0 GB, yet still appears in the groups
        // list.
        if (PlanTotals::isRecorded(group)) {
            design.recordedChannels += group.iChannelCount;
            // The share below is this over the plan's total: 2048 of 8192 kbps gives "25.0".
            share.recordingKbps = PlanTotals::bitrateOf(group);
            storage = channelGB.constLast().times(group.iChannelCount);
        }
        // Nothing recorded at all gives every group a share of zero.
        share.sharePercent = ExactFraction::of(share.recordingKbps)
                                 .times(kWholePercent)
                                 .dividedBy(recording)
                                 .text(1);
        share.storageGB = storage.toDouble();
        share.storageGBText = storage.text(1);
        // The exact figures are summed, so the total is rounded only once, where it is shown.
        required = required.plus(storage);
        design.groups << share;
    }
    design.requiredGB = required.toDouble();
    design.requiredTB = required.dividedBy(kGigabytesPerTerabyte).text(2);
    // With too few bays no channel is assigned and the recorder list stays empty; the totals still
    // run and stay at zero.
    design.error = baysError(design.inputs);
    if (design.error.isEmpty())
        design.assignChannels(plan.groups, channelGB);
    design.addTotals();
    return design;
}

void StorageDesign::assignChannels(const QList<StructDeviceItem>& groups,
                                   const QList<ExactFraction>& channelGB)
{
    // Per-recorder limits: the input in kbps, and the fillable GB of every data disk in the
    // largest array, e.g. 8 bays without spares under RAID 5 hold 7 data disks of 7200 GB.
    const ExactFraction incomingLimit(qint64(inputs.recorderIncomingMbps) * kKbpsPerMbps);
    const ExactFraction storageLimit =
        fillableGB(inputs).times(usableDisksOf(inputs.raid, largestArray(inputs)));
    QList<Load> loads;
    qsizetype firstWithRoom = 0; // those before it have all their channels taken
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const StructDeviceItem& group = groups.at(i);
        if (!PlanTotals::isRecorded(group))
            continue;
        const ExactFraction kbps = ExactFraction::of(group.dBitrate);
        const ExactFraction& gigabytes = channelGB.at(i);
        // A single channel over either limit could never be placed, so the assignment stops here;
        // recorderList is only built after the loop, so no recorders are kept.
        if (kbps.isAbove(incomingLimit) || gigabytes.isAbove(storageLimit)) {
            error = tr("Group \"%1\": one channel needs %2 Mbps of recorder input / %3 TB, more "
                       "than one recorder takes.")
                        .arg(group.strChannelName, kbps.dividedBy(kKbpsPerMbps).text(1),
                             gigabytes.dividedBy(kGigabytesPerTerabyte).text(2));
            return;
        }
        qint64 remaining = group.iChannelCount;
        // First fit: each group starts at the first recorder not yet full of channels and walks
        // forward, opening a new recorder past the last, so one group may split across several.
        for (qsizetype r = firstWithRoom; remaining > 0; ++r) {
            if (r == loads.size())
                loads.append(Load());
            Load& load = loads[r];
            // The channels taken are the fewest of those left, the free channel slots, and what
            // the input and storage room allow.
            qint64 fit = std::min(remaining, inputs.channelsPerRecorder - load.channels);
            fit = roomFor(incomingLimit, load.kbps, kbps, fit);
            fit = roomFor(storageLimit, load.gigabytes, gigabytes, fit);
            // Checked above: an empty recorder takes one, whatever a rounded division says.
            if (load.channels == 0)
                fit = std::max<qint64>(fit, 1);
            // A recorder without room for this group is passed over; an empty one always takes at
            // least one, so the walk ends.
            if (fit <= 0)
                continue;
            load.channels += fit;
            load.kbps = load.kbps.plus(kbps.times(fit));
            load.gigabytes = load.gigabytes.plus(gigabytes.times(fit));
            load.groups << GroupOnRecorder{group.strChannelName, fit,
                                           gigabytes.times(fit).toDouble()};
            remaining -= fit;
        }
        // Only recorders full on channels are passed for good; one full on input or storage is
        // still tried by each later group, whose channels may need less.
        while (firstWithRoom < loads.size() &&
               loads.at(firstWithRoom).channels == inputs.channelsPerRecorder)
            ++firstWithRoom;
    }
    for (const Load& load : loads)
        recorderList << recorderOf(load, inputs);
}

void StorageDesign::addTotals()
{
    // With an error, or nothing recorded, there are no recorders and every total stays 0.
    recorders = recorderList.size();
    for (const Recorder& recorder : recorderList) {
        disks += recorder.disks;
        // The most of any recorder, since a recorder filled last can need fewer disks.
        disksPerRecorder = std::max(disksPerRecorder, recorder.disks);
        usableTB += recorder.usableTB;
    }
}

GroupRecording StorageDesign::planRecording(const Plan& plan)
{
    GroupRecording recording;
    // The days come from the calculator's save period, the hours from its disk mode and the motion
    // share from the design settings, their defaults when the plan has none.
    recording.days = CalculatorResults::savePeriodDays(plan.calculator.disk);
    recording.hoursPerDay = plan.calculator.disk.hoursPerDay;
    recording.motionPercent = plan.design.value_or(DesignInputs()).motionPercent;
    return recording;
}

QString StorageDesign::groupsText(const Recorder& recorder)
{
    QStringList groups;
    for (const GroupOnRecorder& group : recorder.groups)
        groups << tr("%1: %n channel(s)", nullptr, int(group.channels)).arg(group.name);
    return groups.join(QLatin1String("; "));
}

std::optional<StorageDesign> StorageDesign::ofDesignedPlan(const Plan& plan)
{
    // A plan without design settings gets no design in the report.
    if (!plan.design)
        return std::nullopt;
    return of(plan);
}

qint64 StorageDesign::disksPerRecorderFor(RaidLevel raid, qint64 dataDisks, int hotSpares)
{
    // No data disks need no disks at all, not even the spares.
    if (dataDisks == 0)
        return 0;
    qint64 disks = dataDisks;
    switch (raid) {
    case RaidLevel::None:
        break;
    case RaidLevel::Raid1:
        disks = 2 * dataDisks;
        break;
    case RaidLevel::Raid10:
        // At least two mirrored pairs: one data disk still takes 4 disks, three take 6.
        disks = 2 * std::max<qint64>(dataDisks, 2);
        break;
    case RaidLevel::Raid5:
        // One parity disk over at least two data disks: 1 data disk gives 3 disks, 4 give 5.
        disks = std::max<qint64>(dataDisks, 2) + 1;
        break;
    case RaidLevel::Raid6:
        // Two parity disks over at least two data disks: 1 data disk gives 4 disks.
        disks = std::max<qint64>(dataDisks, 2) + 2;
        break;
    }
    return disks + hotSpares;
}

qint64 StorageDesign::usableDisksOf(RaidLevel raid, qint64 arrayDisks)
{
    switch (raid) {
    case RaidLevel::Raid1:
    case RaidLevel::Raid10:
        // Integer halves: an array of 5 under RAID 1 holds data on 2.
        return arrayDisks / 2;
    case RaidLevel::Raid5:
        return arrayDisks - 1;
    case RaidLevel::Raid6:
        return arrayDisks - 2;
    case RaidLevel::None:
        break;
    }
    return arrayDisks;
}

int StorageDesign::minimumBays(RaidLevel raid, int hotSpares)
{
    // The level's smallest array plus the spares: RAID 6 with one spare needs 5 bays.
    return int(disksPerRecorderFor(raid, 1, hotSpares));
}

QString StorageDesign::baysError(const DesignInputs& inputs)
{
    if (inputs.baysPerRecorder >= minimumBays(inputs.raid, inputs.hotSpares))
        return QString();
    // Without RAID the message speaks of a single disk; otherwise it names the level.
    const QString array = inputs.raid == RaidLevel::None ? tr("a disk") : raidText(inputs.raid);
    return tr("%n bays cannot hold %1 with %2", nullptr, inputs.baysPerRecorder)
        .arg(array, tr("%n hot spares", nullptr, inputs.hotSpares));
}

QString StorageDesign::raidText(RaidLevel raid)
{
    switch (raid) {
    case RaidLevel::Raid1:
        return tr("RAID 1");
    case RaidLevel::Raid5:
        return tr("RAID 5");
    case RaidLevel::Raid6:
        return tr("RAID 6");
    case RaidLevel::Raid10:
        return tr("RAID 10");
    case RaidLevel::None:
        break;
    }
    // Reached for None only, since every other level returns in the switch.
    return tr("No RAID");
}
