// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/storagedesign.h"

#include "core/plantotals.h"
#include "core/storageformulas.h"

#include <algorithm>

namespace
{
const qint64 kGigabytesPerTerabyte = 1000;
const qint64 kKbpsPerMbps = 1024;
const int kWholePercent = 100;

qint64 ceilDivision(qint64 dividend, qint64 divisor)
{
    return dividend / divisor + (dividend % divisor != 0 ? 1 : 0);
}
} // namespace

StorageDesign StorageDesign::of(const Plan& plan)
{
    StorageDesign design;
    design.inputs = plan.design.value_or(DesignInputs());
    const DesignInputs& inputs = design.inputs;
    design.saveHours = CalculatorResults::savePeriodHours(plan.calculator.disk);
    design.recordingKbps = PlanTotals::of(plan.groups).recordingKbps;
    const ExactFraction recording = ExactFraction::of(design.recordingKbps);
    const auto storageFor = [&](double kbps) {
        return StorageFormulas::exactDiskSpaceForHours(kbps, design.saveHours)
            .times(inputs.motionPercent)
            .dividedBy(kWholePercent);
    };

    for (const StructDeviceItem& group : plan.groups) {
        GroupShare share;
        share.name = group.strChannelName;
        if (PlanTotals::isRecorded(group)) {
            design.recordedChannels += group.iChannelCount;
            share.recordingKbps = PlanTotals::bitrateOf(group);
        }
        // Nothing recorded at all gives every group a share of zero.
        share.sharePercent = ExactFraction::of(share.recordingKbps)
                                 .times(kWholePercent)
                                 .dividedBy(recording)
                                 .text(1);
        const ExactFraction storage = storageFor(share.recordingKbps);
        share.storageGB = storage.toDouble();
        share.storageGBText = storage.text(1);
        design.groups << share;
    }

    const ExactFraction required = storageFor(design.recordingKbps);
    design.requiredGB = required.toDouble();
    design.requiredTB = required.dividedBy(kGigabytesPerTerabyte).text(2);
    if (design.recordedChannels == 0)
        return design;

    design.recorders =
        std::max(ceilDivision(design.recordedChannels, inputs.channelsPerRecorder),
                 recording.dividedBy(qint64(inputs.recorderIncomingMbps) * kKbpsPerMbps).ceil());
    design.dataDisksPerRecorder = required.dividedBy(design.recorders)
                                      .dividedBy(inputs.diskTB * kGigabytesPerTerabyte)
                                      .ceil();
    design.disksPerRecorder =
        disksPerRecorderFor(inputs.raid, design.dataDisksPerRecorder, inputs.hotSpares);
    design.disks = design.recorders * design.disksPerRecorder;
    design.usableTB = design.recorders * design.dataDisksPerRecorder * inputs.diskTB;
    return design;
}

std::optional<StorageDesign> StorageDesign::ofDesignedPlan(const Plan& plan)
{
    if (!plan.design)
        return std::nullopt;
    return of(plan);
}

qint64 StorageDesign::disksPerRecorderFor(RaidLevel raid, qint64 dataDisks, int hotSpares)
{
    if (dataDisks == 0)
        return 0;
    qint64 disks = dataDisks;
    switch (raid) {
    case RaidLevel::None:
        break;
    case RaidLevel::Raid1:
    case RaidLevel::Raid10:
        disks = std::max<qint64>(2, 2 * dataDisks);
        break;
    case RaidLevel::Raid5:
        disks = std::max<qint64>(3, dataDisks + 1);
        break;
    case RaidLevel::Raid6:
        disks = std::max<qint64>(4, dataDisks + 2);
        break;
    }
    return disks + hotSpares;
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
    return tr("No RAID");
}
