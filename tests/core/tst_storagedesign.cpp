// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/exactfraction.h"
#include "core/planfile.h"
#include "core/storagedesign.h"

#include <QTranslator>
#include <QtTest>

namespace
{
// Every group built here is of type IPC; the use is stored as its integer value, and the name
// defaults to "G".
StructDeviceItem group(int channels, double bitrate, ChannelUse use, const QString& name = "G")
{
    StructDeviceItem item;
    item.strDeviceType = QStringLiteral("IPC");
    item.strChannelName = name;
    item.iChannelCount = channels;
    item.dBitrate = bitrate;
    item.iViewOrRecording = int(use);
    return item;
}

using Groups = QList<StructDeviceItem>;
using Unit = CalculatorResults::PeriodUnit;

// dataDisks is compared with the largest data-disk count of any one recorder; the other fields are
// compared with the design's totals.
struct Expected {
    qint64 recorders;
    qint64 dataDisks;
    qint64 disksPerRecorder;
    qint64 disks;
    QString requiredTB;
    qint64 usableTB;
};

// Disks filled to the last gigabyte and bays enough for any level, unless a case says otherwise.
DesignInputs design(int diskTB, int channelsPerRecorder, int incomingMbps,
                    RaidLevel raid = RaidLevel::None, int hotSpares = 0, int motionPercent = 100,
                    int bays = 16, int reservePercent = 0)
{
    // The braces follow DesignInputs' own field order, which differs from the parameter order
    // here, so a field added to DesignInputs has to be placed in this list by position.
    return {motionPercent,       diskTB,       raid, hotSpares,
            channelsPerRecorder, incomingMbps, bays, reservePercent};
}

// The audit rows use this to set bays and reserve on a design built with the other values.
DesignInputs withBaysAndReserve(DesignInputs inputs, int bays, int reservePercent)
{
    inputs.baysPerRecorder = bays;
    inputs.reservePercent = reservePercent;
    return inputs;
}

// Days of the group's own replace the plan's period for that group alone.
StructDeviceItem withDays(StructDeviceItem group, int days)
{
    group.recording.days = days;
    return group;
}

// 997 channels at 625 kbps for 25 days of 5 hours: exactly 36000 GB with the 1 / 0.997
// overhead and the 1.024 margin (125 h x 623125 kbps x 288 / 623125).
const Groups kExact36000GB = {group(997, 625, ChannelUse::Recording)};
// 25 days of 5 hours make the 125 hours of the figure above.
const CalculatorResults::DiskInputs kExactPeriod{25, Unit::Day, 5};
// One day and thirty days of 24 hours each, 24 and 720 hours.
const CalculatorResults::DiskInputs kOneDay{1, Unit::Day, 24};
const CalculatorResults::DiskInputs kThirtyDays{30, Unit::Day, 24};
} // namespace

// These declarations let QTest columns and QFETCH carry the local types and the design types.
Q_DECLARE_METATYPE(Groups)
Q_DECLARE_METATYPE(CalculatorResults::DiskInputs)
Q_DECLARE_METATYPE(DesignInputs)
Q_DECLARE_METATYPE(Expected)

class TestStorageDesign : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void groupShares();
    void groupSpreadsOverRecorders();
    void groupsKeepTheirOwnRecording();
    void noRecorderTakesTheChannel_data();
    void noRecorderTakesTheChannel();
    void fractionsRoundExactly();
    void planFileKeepsTheDesign();
    void refusedDesign_data();
    void refusedDesign();
    void refusedGroupRecording_data();
    void refusedGroupRecording();
    void countsInEachLanguage_data();
    void countsInEachLanguage();
};

void TestStorageDesign::figures_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<CalculatorResults::DiskInputs>("save");
    QTest::addColumn<DesignInputs>("inputs");
    QTest::addColumn<Expected>("expected");

    const Expected nothing{0, 0, 0, 0, "0.00", 0};
    // With no groups and a default design, nothing is needed, not even a recorder.
    QTest::newRow("no groups") << Groups() << kOneDay << DesignInputs() << nothing;
    // Live-view channels are not recorded, so they need no recorder, disk or spare, whatever RAID
    // level and spares the design asks for.
    QTest::newRow("only live view") << Groups{group(16, 4096, ChannelUse::LiveView)} << kOneDay
                                    << design(8, 64, 320, RaidLevel::Raid6, 3) << nothing;
    // Recorded at 0 kbps: the channels still need a recorder, but no disk and no spare.
    QTest::newRow("recorded at no bitrate")
        << Groups{group(100, 0, ChannelUse::Both)} << kOneDay
        << design(8, 64, 320, RaidLevel::Raid5, 2) << Expected{2, 0, 0, 0, "0.00", 0};

    // 36000 GB fill one 36 TB disk exactly, so a second disk is added only once the need goes past
    // the disk.
    QTest::newRow("exactly one disk") << kExact36000GB << kExactPeriod << design(36, 1024, 10000)
                                      << Expected{1, 1, 1, 1, "36.00", 36};
    // 16 x 202846 kbps for a day: 36001.03 GB.
    QTest::newRow("a second disk by 1 GB")
        << Groups{group(16, 202846, ChannelUse::Both)} << kOneDay << design(36, 64, 10000)
        << Expected{1, 2, 2, 2, "36.00", 72};

    // The smallest array of each level, and the data it holds: three disks of RAID 5 hold two.
    const struct {
        // The RAID level of the row.
        RaidLevel raid;
        // Disks in the smallest array of the level, which holds one data disk.
        qint64 oneDataDisk;
        // Data disks that smallest array holds, multiplied by 36 TB to give its usable space.
        qint64 oneDiskUsable;
        // Disks in an array that holds five data disks.
        qint64 fiveDataDisks;
    } levels[] = {{RaidLevel::None, 1, 1, 5},
                  {RaidLevel::Raid1, 2, 1, 10},
                  {RaidLevel::Raid5, 3, 2, 6},
                  {RaidLevel::Raid6, 4, 2, 7},
                  {RaidLevel::Raid10, 4, 2, 10}};
    // Each level gets the exact 36000 GB once on a 36 TB disk and once on 8 TB disks; five 8 TB
    // data disks give 40 usable TB at every level, because mirrors and parity add disks but no
    // space.
    for (const auto& level : levels) {
        // The level's display text names the rows.
        const QByteArray name = StorageDesign::raidText(level.raid).toUtf8();
        QTest::newRow(name + ", 1 data disk")
            << kExact36000GB << kExactPeriod << design(36, 1024, 10000, level.raid)
            << Expected{
                   1, 1, level.oneDataDisk, level.oneDataDisk, "36.00", 36 * level.oneDiskUsable};
        // 36000 GB on 8 TB disks: 4.5, so 5.
        QTest::newRow(name + ", 5 data disks")
            << kExact36000GB << kExactPeriod << design(8, 1024, 10000, level.raid)
            << Expected{1, 5, level.fiveDataDisks, level.fiveDataDisks, "36.00", 40};
    }
    // RAID 5 adds one disk to the five data disks and the two spares bring the count to eight;
    // spares add no usable space, so the usable space stays at 40 TB.
    QTest::newRow("hot spares") << kExact36000GB << kExactPeriod
                                << design(8, 1024, 10000, RaidLevel::Raid5, 2)
                                << Expected{1, 5, 8, 8, "36.00", 40};
    // 36000 GB on 8 TB disks with 10 % kept free: exactly 5 disks of 7200 GB, RAID 5 adds one
    // and the two spares fill the 8 bays; the array of 6 holds exactly the 36000 GB.
    QTest::newRow("spares with the bays exactly full")
        << kExact36000GB << kExactPeriod << design(8, 1024, 10000, RaidLevel::Raid5, 2, 100, 8, 10)
        << Expected{1, 5, 8, 8, "36.00", 40};

    // 100 recorded channels at 32 a recorder; the live-only group needs no recorder.
    QTest::newRow("channel limit")
        << Groups{group(100, 1024, ChannelUse::Recording), group(50, 4096, ChannelUse::LiveView)}
        << kOneDay << design(1, 32, 320) << Expected{4, 1, 1, 4, "1.14", 4};
    // 320 x 1024 kbps take three 100000 kbps channels: 3 + 3 + 3 + 1.
    QTest::newRow("incoming limit decides")
        << Groups{group(10, 100000, ChannelUse::Recording)} << kOneDay << design(8, 64, 320)
        << Expected{4, 1, 1, 4, "11.09", 32};
    // 10 x 32768 kbps are 327680 kbps, exactly 320 Mbps counted in 1024 kbps, which one recorder
    // still takes; a day of it is 3634.7 GB, or 3.63 TB, on one 8 TB disk.
    QTest::newRow("incoming exactly at the limit")
        << Groups{group(10, 32768, ChannelUse::Recording)} << kOneDay << design(8, 64, 320)
        << Expected{1, 1, 1, 1, "3.63", 8};
    // The extra 1 kbps channel no longer fits, so it opens a second recorder with a disk of its
    // own, though it adds almost nothing to the storage.
    QTest::newRow("incoming 1 kbps over the limit")
        << Groups{group(10, 32768, ChannelUse::Recording), group(1, 1, ChannelUse::Recording)}
        << kOneDay << design(8, 64, 320) << Expected{2, 1, 1, 2, "3.63", 16};
    // Whole channels: 512 x 36000/997 GB = 18487.46 GB takes three 9 TB disks, the other 485
    // channels 17512.54 GB two.
    QTest::newRow("split by whole channels")
        << kExact36000GB << kExactPeriod << design(9, 512, 10000)
        << Expected{2, 3, 3, 5, "36.00", 45};
    // 1 % of 36000 GB is 360 GB, shown as 0.36 TB, on one 1 TB disk.
    QTest::newRow("motion 1 %") << kExact36000GB << kExactPeriod
                                << design(1, 1024, 10000, RaidLevel::None, 0, 1)
                                << Expected{1, 1, 1, 1, "0.36", 1};
    // No reserve in 8 bays gives the same figures as the exact single disk in 16 bays.
    QTest::newRow("reserve 0") << kExact36000GB << kExactPeriod
                               << design(36, 1024, 10000, RaidLevel::None, 0, 100, 8, 0)
                               << Expected{1, 1, 1, 1, "36.00", 36};
    // Half of each 36 TB disk: exactly two.
    QTest::newRow("reserve 50") << kExact36000GB << kExactPeriod
                                << design(36, 1024, 10000, RaidLevel::None, 0, 100, 8, 50)
                                << Expected{1, 2, 2, 2, "36.00", 72};

    // The audit's purchases. 64 x 4096 kbps for 90 days: 4089.13 GB a channel; RAID 6 in 8 bays
    // holds 6 x 7200 GB, so 10 channels a recorder (not 35 disks in one).
    QTest::newRow("audit: RAID 6 within 8 bays")
        << Groups{group(64, 4096, ChannelUse::Both)}
        << CalculatorResults::DiskInputs{90, Unit::Day, 24}
        << withBaysAndReserve(design(8, 64, 320, RaidLevel::Raid6), 8, 10)
        << Expected{7, 6, 8, 53, "261.70", 312};
    // No 40 Mbps recorder takes two 24576 kbps channels.
    QTest::newRow("audit: one stream per recorder")
        << Groups{group(3, 24576, ChannelUse::Both)} << kThirtyDays
        << withBaysAndReserve(design(8, 4, 40), 8, 10) << Expected{3, 2, 2, 6, "24.53", 48};
    // 2044.57 GB a channel on 4 TB disks: two channels need two disks, one channel one.
    QTest::newRow("audit: storage follows the channels")
        << Groups{group(3, 6144, ChannelUse::Both)} << kThirtyDays << design(4, 2, 320)
        << Expected{2, 2, 2, 3, "6.13", 12};
    // Keeping 10 % free leaves 32.4 TB of data on each 36 TB disk, below the 36000 GB needed, so a
    // second disk is added and 72 TB are usable.
    QTest::newRow("audit: disks not filled to the last byte")
        << kExact36000GB << kExactPeriod << withBaysAndReserve(design(36, 1024, 10000), 8, 10)
        << Expected{1, 2, 2, 2, "36.00", 72};
    // RAID 10 takes four disks even for one data disk and holds half of them, so 72 TB are usable.
    QTest::newRow("audit: RAID 10 of one data disk")
        << kExact36000GB << kExactPeriod << design(36, 1024, 10000, RaidLevel::Raid10)
        << Expected{1, 1, 4, 4, "36.00", 72};
    // 1363.04 GB: three 8 TB disks of RAID 5, which hold 16 TB.
    QTest::newRow("audit: RAID 5 of three disks")
        << Groups{group(1, 4096, ChannelUse::Both)} << kThirtyDays
        << design(8, 64, 320, RaidLevel::Raid5) << Expected{1, 1, 3, 3, "1.36", 16};
}

// Each row sets the groups, the recording period and the design on a fresh plan and compares what
// StorageDesign::of computes from them.
void TestStorageDesign::figures()
{
    QFETCH(Groups, groups);
    QFETCH(CalculatorResults::DiskInputs, save);
    QFETCH(DesignInputs, inputs);
    QFETCH(Expected, expected);
    Plan plan;
    plan.groups = groups;
    plan.calculator.disk = save;
    plan.design = inputs;
    const StorageDesign figures = StorageDesign::of(plan);
    // A design error fails the row and shows its message.
    QVERIFY2(figures.error.isEmpty(), qPrintable(figures.error));
    QCOMPARE(figures.recorders, expected.recorders);
    // The recorder list holds one entry for each counted recorder.
    QCOMPARE(figures.recorderList.size(), expected.recorders);
    qint64 dataDisks = 0;
    for (const StorageDesign::Recorder& recorder : figures.recorderList)
        dataDisks = std::max(dataDisks, recorder.dataDisks);
    QCOMPARE(dataDisks, expected.dataDisks);
    QCOMPARE(figures.disksPerRecorder, expected.disksPerRecorder);
    QCOMPARE(figures.disks, expected.disks);
    QCOMPARE(figures.requiredTB, expected.requiredTB);
    QCOMPARE(figures.usableTB, expected.usableTB);
}

void TestStorageDesign::groupShares()
{
    Plan plan;
    plan.groups = {group(4, 2048, ChannelUse::Both, "Gate(1)"),
                   group(2, 512, ChannelUse::Recording, "Yard(2)"),
                   group(8, 1024, ChannelUse::LiveView, "Hall(3)")};
    plan.calculator.disk = {1, Unit::Week, 24};
    plan.design = design(8, 64, 320, RaidLevel::None, 0, 50);
    const StorageDesign figures = StorageDesign::of(plan);
    // Hall is live view only, so six channels are recorded: 4 x 2048 plus 2 x 512 kbps make 9216
    // kbps.
    QCOMPARE(figures.recordedChannels, 6);
    QCOMPARE(figures.recordingKbps, 9216.0);
    QCOMPARE(figures.groups.size(), 3);
    // Gate's share is 8192 of 9216 kbps, which is 88.9 %; a week is 168 hours, so at 50 % motion
    // Gate needs 168 x 8192 x 288 / 623125 / 2 = 318.04 GB and Yard needs 39.76 GB.
    const struct {
        const char* name;
        double kbps;
        const char* share;
        const char* storage;
    } expected[] = {{"Gate(1)", 8192, "88.9", "318.0"},
                    {"Yard(2)", 1024, "11.1", "39.8"},
                    {"Hall(3)", 0, "0.0", "0.0"}};
    for (int i = 0; i < 3; ++i) {
        const StorageDesign::GroupShare& share = figures.groups.at(i);
        QCOMPARE(share.name, QLatin1String(expected[i].name));
        QCOMPARE(share.recordingKbps, expected[i].kbps);
        QCOMPARE(share.sharePercent, QLatin1String(expected[i].share));
        QCOMPARE(share.storageGBText, QLatin1String(expected[i].storage));
    }
    // Hall adds nothing, so the two recorded groups' storage makes up the whole requirement.
    QCOMPARE(figures.groups.at(0).storageGB + figures.groups.at(1).storageGB, figures.requiredGB);

    // Without design settings the plan is sized with the defaults: all of the recording time.
    plan.design.reset();
    // Without a design, motion counts as 100 %, so Gate's 636.09 GB is twice its figure at 50 %.
    QCOMPARE(StorageDesign::of(plan).groups.at(0).storageGBText, QStringLiteral("636.1"));
}

void TestStorageDesign::groupSpreadsOverRecorders()
{
    // 150 channels fill two recorders of 64 and spread onto a third, which the next group joins.
    Plan plan;
    plan.groups = {group(150, 1024, ChannelUse::Both, "Tills(1)"),
                   group(12, 4096, ChannelUse::LiveView, "Hall(2)"),
                   group(10, 2048, ChannelUse::Recording, "Yard(3)")};
    // No design is set, so the recorders take the default channel count and disk, shown in the
    // expected texts as 64 channels and 8 TB.
    plan.calculator.disk = kOneDay;
    const StorageDesign figures = StorageDesign::of(plan);
    // Renders one recorder as a line; spares are the disks beyond the data disks, and the Mbps and
    // TB figures arrive as text, filled in by a single arg call.
    const auto text = [](const StorageDesign::Recorder& recorder) {
        QStringList groups;
        for (const StorageDesign::GroupOnRecorder& group : recorder.groups)
            groups << QStringLiteral("%1 x%2").arg(group.name).arg(group.channels);
        return QStringLiteral("%1 ch, %2 Mbps, %3 TB, %4+%5 disks, %6 TB usable: %7")
            .arg(recorder.channels)
            .arg(recorder.incomingMbps, recorder.storageTB)
            .arg(recorder.dataDisks)
            .arg(recorder.disks - recorder.dataDisks)
            .arg(recorder.usableTB)
            .arg(groups.join(QLatin1String(", ")));
    };
    QStringList recorders;
    for (const StorageDesign::Recorder& recorder : figures.recorderList)
        recorders << text(recorder);
    // Mbps count 1024 kbps: 64 x 1024 kbps give 64.0, and 22 x 1024 + 10 x 2048 = 43008 kbps give
    // 42.0; a day at 65536 kbps needs 726.96 GB, at 43008 kbps 477.07 GB.
    QCOMPARE(recorders,
             (QStringList{"64 ch, 64.0 Mbps, 0.73 TB, 1+0 disks, 8 TB usable: Tills(1) x64",
                          "64 ch, 64.0 Mbps, 0.73 TB, 1+0 disks, 8 TB usable: Tills(1) x64",
                          "32 ch, 42.0 Mbps, 0.48 TB, 1+0 disks, 8 TB usable: Tills(1) "
                          "x22, Yard(3) x10"}));
    // 2 x 726.96 + 477.07 = 1930.99 GB, shown as 1.93 TB.
    QCOMPARE(figures.requiredTB, QStringLiteral("1.93"));
    double stored = 0;
    for (const StorageDesign::Recorder& recorder : figures.recorderList) {
        for (const StorageDesign::GroupOnRecorder& group : recorder.groups)
            stored += group.storageGB;
    }
    // The storage split over the recorders adds up to the total; these are sums of doubles, so
    // they are compared fuzzily.
    QVERIFY(qFuzzyCompare(stored, figures.requiredGB));
}

void TestStorageDesign::groupsKeepTheirOwnRecording()
{
    Plan plan;
    plan.groups = {withDays(group(4, 2048, ChannelUse::Both, "Tills(1)"), 90),
                   group(4, 2048, ChannelUse::Both, "Park(2)")};
    plan.calculator.disk = kThirtyDays;
    StorageDesign figures = StorageDesign::of(plan);
    // Tills keeps its own 90 days, while Park takes the plan's 30 days of 24 hours at full motion.
    QCOMPARE(figures.groups.at(0).days, 90);
    QCOMPARE(figures.groups.at(1).days, 30);
    QCOMPARE(figures.groups.at(1).hoursPerDay, 24);
    QCOMPARE(figures.groups.at(1).motionPercent, 100);
    // 4 x 2048 kbps: 8178.26 GB for 90 days, 2726.09 for 30.
    QCOMPARE(figures.groups.at(0).storageGBText, QStringLiteral("8178.3"));
    QCOMPARE(figures.groups.at(1).storageGBText, QStringLiteral("2726.1"));
    // Shares follow bitrate, not storage: both groups record 8192 kbps, so each takes 50 % though
    // Tills stores three times as much.
    QCOMPARE(figures.groups.at(1).sharePercent, QStringLiteral("50.0"));
    // 8178.26 + 2726.09 = 10904.35 GB is more than one 8 TB disk, so the single recorder holds
    // two.
    QCOMPARE(figures.requiredTB, QStringLiteral("10.90"));
    QCOMPARE(figures.recorderList.size(), 1);
    QCOMPARE(figures.recorderList.at(0).dataDisks, 2);

    // Hours and motion of its own; the plan's motion share where it has none.
    plan.groups[1].recording.hoursPerDay = 12;
    plan.groups[0].recording.motionPercent = 25;
    // A fresh design with motion set to 50 supplies the plan's motion share.
    plan.design = DesignInputs();
    plan.design->motionPercent = 50;
    figures = StorageDesign::of(plan);
    QCOMPARE(figures.groups.at(0).motionPercent, 25);
    QCOMPARE(figures.groups.at(1).motionPercent, 50);
    // Tills stores 8178.26 GB at 25 %, which is 2044.57 GB; Park stores 2726.09 GB at 12 of 24
    // hours and the plan's 50 %, which is 681.52 GB.
    QCOMPARE(figures.groups.at(0).storageGBText, QStringLiteral("2044.6"));
    QCOMPARE(figures.groups.at(1).storageGBText, QStringLiteral("681.5"));
}

void TestStorageDesign::noRecorderTakesTheChannel_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<DesignInputs>("inputs");
    QTest::addColumn<QString>("error");
    // 110000 kbps are 107.4 Mbps, above the 100 Mbps input, although the 36.61 TB for 30 days
    // would fit in 8 bays of 8 TB with 10 % kept free.
    QTest::newRow("above the input")
        << Groups{group(2, 1024, ChannelUse::Both, "Gate(1)"),
                  group(1, 110000, ChannelUse::Both, "Dome(2)")}
        << withBaysAndReserve(design(8, 64, 100), 8, 10)
        << "Group \"Dome(2)\": one channel needs 107.4 Mbps of recorder input / 36.61 TB, more "
           "than one recorder takes.";
    // 1363.04 GB on one bay of 1 TB, 900 GB of it filled.
    QTest::newRow("above the storage")
        << Groups{group(1, 4096, ChannelUse::Both, "Dome(1)")}
        << withBaysAndReserve(design(1, 64, 320), 1, 10)
        << "Group \"Dome(1)\": one channel needs 4.0 Mbps of recorder input / 1.36 TB, more than "
           "one recorder takes.";
    // RAID 6 needs four disks, one more than the three bays.
    QTest::newRow("bays below the array")
        << Groups{group(1, 4096, ChannelUse::Both, "Dome(1)")}
        << withBaysAndReserve(design(8, 64, 320, RaidLevel::Raid6), 3, 10)
        << "3 bays cannot hold RAID 6 with 0 hot spares";
}

// Every row records for thirty days of 24 hours.
void TestStorageDesign::noRecorderTakesTheChannel()
{
    QFETCH(Groups, groups);
    QFETCH(DesignInputs, inputs);
    QFETCH(QString, error);
    Plan plan;
    plan.groups = groups;
    plan.calculator.disk = kThirtyDays;
    plan.design = inputs;
    const StorageDesign figures = StorageDesign::of(plan);
    // On an error, no recorder, disk or usable space is reported.
    QCOMPARE(figures.error, error);
    QCOMPARE(figures.recorders, 0);
    QVERIFY(figures.recorderList.isEmpty());
    QCOMPARE(figures.disks, 0);
    QCOMPARE(figures.usableTB, 0);
    // What the groups need is still told.
    QCOMPARE(figures.groups.size(), groups.size());
    QVERIFY(figures.requiredGB > 0);
}

void TestStorageDesign::fractionsRoundExactly()
{
    // A half rounds up, also where the double of it lies below the half.
    QCOMPARE(ExactFraction::of(98).times(100).dividedBy(800).text(1), QStringLiteral("12.3"));
    // 1.005 is taken as the decimal written, so its half rounds up to 1.01.
    QCOMPARE(ExactFraction::of(1.005).text(2), QStringLiteral("1.01"));
    // A decimal counts as written, not as the double next to it.
    QCOMPARE(ExactFraction::of(0.1).times(10).ceil(), 1);
    // 0.3 divided by 0.1 is exactly 3, so the ceiling is not 4.
    QCOMPARE(ExactFraction::of(0.3).dividedBy(ExactFraction::of(0.1)).ceil(), 3);
    // 7 / 2 is 3.5, whose ceiling is 4 and floor is 3.
    QCOMPARE(ExactFraction::of(7).dividedBy(2).ceil(), 4);
    QCOMPARE(ExactFraction::of(7).dividedBy(2).floor(), 3);
    // Sums and differences stay exact where their doubles would not.
    QCOMPARE(ExactFraction::of(0.1).plus(ExactFraction::of(0.2)).times(10).ceil(), 3);
    // 0.1 + 0.2 equals 0.3 exactly, so neither side is above the other.
    QVERIFY(!ExactFraction::of(0.3).isAbove(ExactFraction::of(0.1).plus(ExactFraction::of(0.2))));
    // 1 - 0.9 is exactly 0.1, so ten of it floor to 1, not 0.
    QCOMPARE(ExactFraction(1).minus(ExactFraction::of(0.9)).times(10).floor(), 1);
    // A difference below zero, here 2 - 3, comes out as zero.
    QVERIFY(ExactFraction(2).minus(ExactFraction(3)).isZero());
    // Dividing by a default fraction gives zero, shown as "0.0", instead of failing.
    QCOMPARE(ExactFraction::of(5).dividedBy(ExactFraction()).text(1), QStringLiteral("0.0"));
    // Too large for the exact parts: the double carries on.
    const ExactFraction huge = ExactFraction::of(1e30).times(ExactFraction::of(1e30));
    QVERIFY(!huge.isExact());
    QCOMPARE(huge.toDouble(), 1e60);
    // A ceiling too large for qint64 stops at its largest value.
    QCOMPARE(huge.ceil(), std::numeric_limits<qint64>::max());
}

void TestStorageDesign::planFileKeepsTheDesign()
{
    Plan plan;
    plan.groups = kExact36000GB;
    QString error;
    Plan read;
    QVERIFY2(PlanFile::parse(PlanFile::toJson(plan), read, error), qPrintable(error));
    // A plan without a design reads back without one, and its JSON carries no design key.
    QVERIFY(!read.design);
    QVERIFY(!PlanFile::toJson(plan).contains("design"));

    // RAID 10's four disks plus 16 spares fit in the 24 bays, so the design passes the bay check
    // when it is read back.
    plan.design = design(12, 128, 900, RaidLevel::Raid10, 16, 35, 24, 25);
    plan.groups = {withDays(group(3, 512, ChannelUse::Recording, "Tills(1)"), 90),
                   group(2, 1024, ChannelUse::Both, "Park(2)"), kExact36000GB.at(0)};
    plan.groups[1].recording.hoursPerDay = 12;
    plan.groups[1].recording.motionPercent = 40;
    plan.groups[2].iChannelGroupNumber = 3;
    QVERIFY2(PlanFile::parse(PlanFile::toJson(plan), read, error), qPrintable(error));
    QVERIFY(read.design);
    QVERIFY(*read.design == *plan.design);
    // Each group's recording values come back equal; a failure prints the index of the group.
    for (int i = 0; i < plan.groups.size(); ++i)
        QVERIFY2(read.groups.at(i).recording == plan.groups.at(i).recording,
                 qPrintable(QString::number(i)));
    // A group without values of its own writes no key for them.
    QCOMPARE(PlanFile::toJson(plan).count("\"recording\""), 2);

    // Keys left out take the defaults; an empty object is still a design of its own.
    QVERIFY(PlanFile::parse(R"({"kestrelPlan": 1, "groups": [], "design": {"raid": "6"}})", read,
                            error));
    // Only the RAID level differs from the defaults.
    DesignInputs expected;
    expected.raid = RaidLevel::Raid6;
    QVERIFY(read.design && *read.design == expected);
    // An empty design object still yields a design, equal to the defaults.
    QVERIFY(PlanFile::parse(R"({"kestrelPlan": 1, "groups": [], "design": {}})", read, error));
    QVERIFY(read.design && *read.design == DesignInputs());
    // A design saved before recorders had bays opens with enough of them for its array.
    QVERIFY2(PlanFile::parse(
                 R"({"kestrelPlan": 1, "groups": [], "design": {"raid": "6", "hotSpares": 5}})",
                 read, error),
             qPrintable(error));
    // RAID 6 needs four disks and the five spares come on top, so the bays come to 4 + 5 = 9; the
    // reserve comes back as 10 %.
    QCOMPARE(read.design->baysPerRecorder, 9);
    QCOMPARE(read.design->reservePercent, 10);
}

// Each row is a design value that the reader rejects, with a message that names its path in the
// file.
void TestStorageDesign::refusedDesign_data()
{
    QTest::addColumn<QByteArray>("design");
    QTest::addColumn<QString>("message");
    QTest::newRow("list") << QByteArray("[]") << "design: must be an object";
    QTest::newRow("motion 0") << QByteArray(R"({"motionPercent": 0})")
                              << "design.motionPercent: 0 is below 1";
    QTest::newRow("motion text") << QByteArray(R"({"motionPercent": "50"})")
                                 << "design.motionPercent: must be a number";
    QTest::newRow("disk above") << QByteArray(R"({"diskTB": 101})")
                                << "design.diskTB: 101 is above 100";
    QTest::newRow("disk fraction")
        << QByteArray(R"({"diskTB": 2.5})") << "design.diskTB: 2.5 is not a whole number";
    QTest::newRow("raid") << QByteArray(R"({"raid": "0"})")
                          << "design.raid: \"0\" is not one of none, 1, 5, 6, 10";
    QTest::newRow("raid number") << QByteArray(R"({"raid": 5})") << "design.raid: must be a text";
    QTest::newRow("spares") << QByteArray(R"({"hotSpares": 17})")
                            << "design.hotSpares: 17 is above 16";
    QTest::newRow("channels") << QByteArray(R"({"channelsPerRecorder": 0})")
                              << "design.channelsPerRecorder: 0 is below 1";
    QTest::newRow("incoming") << QByteArray(R"({"recorderIncomingMbps": 10001})")
                              << "design.recorderIncomingMbps: 10001 is above 10000";
    QTest::newRow("bays 0") << QByteArray(R"({"baysPerRecorder": 0})")
                            << "design.baysPerRecorder: 0 is below 1";
    QTest::newRow("bays above") << QByteArray(R"({"baysPerRecorder": 129})")
                                << "design.baysPerRecorder: 129 is above 128";
    QTest::newRow("reserve above")
        << QByteArray(R"({"reservePercent": 51})") << "design.reservePercent: 51 is above 50";
    QTest::newRow("reserve below")
        << QByteArray(R"({"reservePercent": -1})") << "design.reservePercent: -1 is below 0";
    // RAID 6 needs four disks, one more than the three bays.
    QTest::newRow("bays below RAID 6")
        << QByteArray(R"({"raid": "6", "baysPerRecorder": 3})")
        << "design.baysPerRecorder: 3 bays cannot hold RAID 6 with 0 hot spares";
    // Four spares in four bays leave no bay for a data disk.
    QTest::newRow("bays below the spares")
        << QByteArray(R"({"hotSpares": 4, "baysPerRecorder": 4})")
        << "design.baysPerRecorder: 4 bays cannot hold a disk with 4 hot spares";
}

// The design text is spliced into an otherwise valid plan; after the failure the plan keeps its
// earlier name and gets no design, so a refused file leaves the plan as it was.
void TestStorageDesign::refusedDesign()
{
    QFETCH(QByteArray, design);
    QFETCH(QString, message);
    Plan plan;
    plan.name = QStringLiteral("kept");
    QString error;
    QVERIFY(!PlanFile::parse(R"({"kestrelPlan": 1, "groups": [], "design": )" + design + "}", plan,
                             error));
    QCOMPARE(error, message);
    QCOMPARE(plan.name, QStringLiteral("kept"));
    QVERIFY(!plan.design);
}

void TestStorageDesign::refusedGroupRecording_data()
{
    QTest::addColumn<QByteArray>("recording");
    QTest::addColumn<QString>("message");
    QTest::newRow("number") << QByteArray("30") << "groups[0].recording: must be an object";
    QTest::newRow("days 0") << QByteArray(R"({"days": 0})")
                            << "groups[0].recording.days: 0 is below 1";
    QTest::newRow("days above") << QByteArray(R"({"days": 3651})")
                                << "groups[0].recording.days: 3651 is above 3650";
    QTest::newRow("hours above") << QByteArray(R"({"hoursPerDay": 25})")
                                 << "groups[0].recording.hoursPerDay: 25 is above 24";
    QTest::newRow("hours fraction") << QByteArray(R"({"hoursPerDay": 1.5})")
                                    << "groups[0].recording.hoursPerDay: 1.5 is not a whole number";
    QTest::newRow("motion 0") << QByteArray(R"({"motionPercent": 0})")
                              << "groups[0].recording.motionPercent: 0 is below 1";
}

// The same checks for a group's recording object, placed in the first group, with the message path
// starting at groups[0].
void TestStorageDesign::refusedGroupRecording()
{
    QFETCH(QByteArray, recording);
    QFETCH(QString, message);
    Plan plan;
    plan.name = QStringLiteral("kept");
    QString error;
    QVERIFY(!PlanFile::parse(R"({"kestrelPlan": 1, "groups": [{"recording": )" + recording + "}]}",
                             plan, error));
    QCOMPARE(error, message);
    QCOMPARE(plan.name, QStringLiteral("kept"));
}

// Each catalogue is checked for one and for several: 1 and 3 bays, 0 and 1 spare, 1 and 5
// channels, which take different plural forms in Russian.
void TestStorageDesign::countsInEachLanguage_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QStringList>("texts");
    QTest::newRow("English") << "kestrel_en.qm"
                             << QStringList{"1 bay cannot hold RAID 1 with 0 hot spares",
                                            "3 bays cannot hold RAID 6 with 1 hot spare",
                                            "Gate(1): 1 channel; Yard(2): 5 channels"};
    QTest::newRow("Russian") << "kestrel_ru.qm"
                             << QStringList{"1 отсек не вмещает RAID 1 и 0 резервных дисков",
                                            "3 отсека не вмещают RAID 6 и 1 резервный диск",
                                            "Gate(1): 1 канал; Yard(2): 5 каналов"};
    QTest::newRow("Chinese") << "kestrel_zh.qm"
                             << QStringList{"1 个盘位无法容纳 RAID 1 和 0 块热备盘",
                                            "3 个盘位无法容纳 RAID 6 和 1 块热备盘",
                                            "Gate(1)：1 个通道; Yard(2)：5 个通道"};
}

void TestStorageDesign::countsInEachLanguage()
{
    QFETCH(QString, catalogue);
    QFETCH(QStringList, texts);
    QTranslator translator;
    // Catalogues are loaded from the program's translations folder, and a catalogue that cannot be
    // loaded fails the row.
    QVERIFY(translator.load(QStringLiteral(KESTREL_PROGRAM_DIR "/translations/") + catalogue));
    QCoreApplication::installTranslator(&translator);
    // One bay cannot hold RAID 1's two disks, and three bays cannot hold RAID 6's four disks plus
    // one spare.
    DesignInputs oneBay = design(8, 64, 320, RaidLevel::Raid1, 0, 100, 1);
    DesignInputs threeBays = design(8, 64, 320, RaidLevel::Raid6, 1, 100, 3);
    StorageDesign::Recorder recorder;
    // The storage is zero; only the names and channel counts appear in the text.
    recorder.groups = {{"Gate(1)", 1, 0}, {"Yard(2)", 5, 0}};
    const QStringList shown{StorageDesign::baysError(oneBay), StorageDesign::baysError(threeBays),
                            StorageDesign::groupsText(recorder)};
    // The translator is removed before the comparison, because a failing QCOMPARE returns at once
    // and would leave this local translator installed after it is destroyed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, texts);
}

QTEST_GUILESS_MAIN(TestStorageDesign)
#include "tst_storagedesign.moc"
