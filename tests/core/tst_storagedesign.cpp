// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/exactfraction.h"
#include "core/planfile.h"
#include "core/storagedesign.h"

#include <QtTest>

namespace
{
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

struct Expected {
    qint64 recorders;
    qint64 dataDisks;
    qint64 disksPerRecorder;
    qint64 disks;
    QString requiredTB;
    qint64 usableTB;
};

DesignInputs design(int diskTB, int channelsPerRecorder, int incomingMbps,
                    RaidLevel raid = RaidLevel::None, int hotSpares = 0, int motionPercent = 100)
{
    return {motionPercent, diskTB, raid, hotSpares, channelsPerRecorder, incomingMbps};
}

// 997 channels at 625 kbps for 25 days of 5 hours: exactly 36000 GB with the 1 / 0.997
// overhead and the 1.024 margin (125 h x 623125 kbps x 288 / 623125).
const Groups kExact36000GB = {group(997, 625, ChannelUse::Recording)};
const CalculatorResults::DiskInputs kExactPeriod{25, Unit::Day, 5};
const CalculatorResults::DiskInputs kOneDay{1, Unit::Day, 24};
} // namespace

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
    void fractionsRoundExactly();
    void planFileKeepsTheDesign();
    void refusedDesign_data();
    void refusedDesign();
};

void TestStorageDesign::figures_data()
{
    QTest::addColumn<Groups>("groups");
    QTest::addColumn<CalculatorResults::DiskInputs>("save");
    QTest::addColumn<DesignInputs>("inputs");
    QTest::addColumn<Expected>("expected");

    const Expected nothing{0, 0, 0, 0, "0.00", 0};
    QTest::newRow("no groups") << Groups() << kOneDay << DesignInputs() << nothing;
    QTest::newRow("only live view") << Groups{group(16, 4096, ChannelUse::LiveView)} << kOneDay
                                    << design(8, 64, 320, RaidLevel::Raid6, 3) << nothing;
    // Recorded at 0 kbps: the channels still need a recorder, but no disk and no spare.
    QTest::newRow("recorded at no bitrate")
        << Groups{group(100, 0, ChannelUse::Both)} << kOneDay
        << design(8, 64, 320, RaidLevel::Raid5, 2) << Expected{2, 0, 0, 0, "0.00", 0};

    QTest::newRow("exactly one disk") << kExact36000GB << kExactPeriod << design(36, 1024, 10000)
                                      << Expected{1, 1, 1, 1, "36.00", 36};
    // 16 x 202846 kbps for a day: 36001.03 GB.
    QTest::newRow("a second disk by 1 GB")
        << Groups{group(16, 202846, ChannelUse::Both)} << kOneDay << design(36, 64, 10000)
        << Expected{1, 2, 2, 2, "36.00", 72};

    const struct {
        RaidLevel raid;
        qint64 oneDataDisk;
        qint64 fiveDataDisks;
    } levels[] = {{RaidLevel::None, 1, 5},
                  {RaidLevel::Raid1, 2, 10},
                  {RaidLevel::Raid5, 3, 6},
                  {RaidLevel::Raid6, 4, 7},
                  {RaidLevel::Raid10, 2, 10}};
    for (const auto& level : levels) {
        const QByteArray name = StorageDesign::raidText(level.raid).toUtf8();
        QTest::newRow(name + ", 1 data disk")
            << kExact36000GB << kExactPeriod << design(36, 1024, 10000, level.raid)
            << Expected{1, 1, level.oneDataDisk, level.oneDataDisk, "36.00", 36};
        // 36000 GB on 8 TB disks: 4.5, so 5.
        QTest::newRow(name + ", 5 data disks")
            << kExact36000GB << kExactPeriod << design(8, 1024, 10000, level.raid)
            << Expected{1, 5, level.fiveDataDisks, level.fiveDataDisks, "36.00", 40};
    }
    QTest::newRow("hot spares") << kExact36000GB << kExactPeriod
                                << design(8, 1024, 10000, RaidLevel::Raid5, 2)
                                << Expected{1, 5, 8, 8, "36.00", 40};

    // 100 recorded channels at 32 a recorder; the live-only group needs no recorder.
    QTest::newRow("channel limit")
        << Groups{group(100, 1024, ChannelUse::Recording), group(50, 4096, ChannelUse::LiveView)}
        << kOneDay << design(1, 32, 320) << Expected{4, 1, 1, 4, "1.14", 4};
    // 1000000 kbps over 320 x 1024 kbps a recorder: 3.05, so 4.
    QTest::newRow("bandwidth limit") << Groups{group(10, 100000, ChannelUse::Recording)} << kOneDay
                                     << design(8, 64, 320) << Expected{4, 1, 1, 4, "11.09", 32};
    QTest::newRow("bandwidth exactly at the limit")
        << Groups{group(10, 32768, ChannelUse::Recording)} << kOneDay << design(8, 64, 320)
        << Expected{1, 1, 1, 1, "3.63", 8};
    QTest::newRow("bandwidth 1 kbps over the limit")
        << Groups{group(10, 32768, ChannelUse::Recording), group(1, 1, ChannelUse::Recording)}
        << kOneDay << design(8, 64, 320) << Expected{2, 1, 1, 2, "3.63", 16};
    // Two recorders share the 36000 GB: 18000 each, exactly two 9 TB disks.
    QTest::newRow("split over recorders") << kExact36000GB << kExactPeriod << design(9, 512, 10000)
                                          << Expected{2, 2, 2, 4, "36.00", 36};
    QTest::newRow("motion 1 %") << kExact36000GB << kExactPeriod
                                << design(1, 1024, 10000, RaidLevel::None, 0, 1)
                                << Expected{1, 1, 1, 1, "0.36", 1};
}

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
    QCOMPARE(figures.recorders, expected.recorders);
    QCOMPARE(figures.dataDisksPerRecorder, expected.dataDisks);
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
    QCOMPARE(figures.recordedChannels, 6);
    QCOMPARE(figures.recordingKbps, 9216.0);
    QCOMPARE(figures.groups.size(), 3);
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
    QCOMPARE(figures.groups.at(0).storageGB + figures.groups.at(1).storageGB, figures.requiredGB);

    // Without design settings the plan is sized with the defaults: all of the recording time.
    plan.design.reset();
    QCOMPARE(StorageDesign::of(plan).groups.at(0).storageGBText, QStringLiteral("636.1"));
}

void TestStorageDesign::fractionsRoundExactly()
{
    // A half rounds up, also where the double of it lies below the half.
    QCOMPARE(ExactFraction::of(98).times(100).dividedBy(800).text(1), QStringLiteral("12.3"));
    QCOMPARE(ExactFraction::of(1.005).text(2), QStringLiteral("1.01"));
    // A decimal counts as written, not as the double next to it.
    QCOMPARE(ExactFraction::of(0.1).times(10).ceil(), 1);
    QCOMPARE(ExactFraction::of(0.3).dividedBy(ExactFraction::of(0.1)).ceil(), 3);
    QCOMPARE(ExactFraction::of(7).dividedBy(2).ceil(), 4);
    QCOMPARE(ExactFraction::of(5).dividedBy(ExactFraction()).text(1), QStringLiteral("0.0"));
    // Too large for the exact parts: the double carries on.
    const ExactFraction huge = ExactFraction::of(1e30).times(ExactFraction::of(1e30));
    QVERIFY(!huge.isExact());
    QCOMPARE(huge.toDouble(), 1e60);
    QCOMPARE(huge.ceil(), std::numeric_limits<qint64>::max());
}

void TestStorageDesign::planFileKeepsTheDesign()
{
    Plan plan;
    plan.groups = kExact36000GB;
    QString error;
    Plan read;
    QVERIFY2(PlanFile::parse(PlanFile::toJson(plan), read, error), qPrintable(error));
    QVERIFY(!read.design);
    QVERIFY(!PlanFile::toJson(plan).contains("design"));

    plan.design = design(12, 128, 900, RaidLevel::Raid10, 16, 35);
    QVERIFY2(PlanFile::parse(PlanFile::toJson(plan), read, error), qPrintable(error));
    QVERIFY(read.design);
    QVERIFY(*read.design == *plan.design);

    // Keys left out take the defaults; an empty object is still a design of its own.
    QVERIFY(PlanFile::parse(R"({"kestrelPlan": 1, "groups": [], "design": {"raid": "6"}})", read,
                            error));
    DesignInputs expected;
    expected.raid = RaidLevel::Raid6;
    QVERIFY(read.design && *read.design == expected);
    QVERIFY(PlanFile::parse(R"({"kestrelPlan": 1, "groups": [], "design": {}})", read, error));
    QVERIFY(read.design && *read.design == DesignInputs());
}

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
}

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

QTEST_GUILESS_MAIN(TestStorageDesign)
#include "tst_storagedesign.moc"
