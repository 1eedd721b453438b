// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/fileerror.h"
#include "core/planfile.h"
#include "core/planlimits.h"
#include "filesizelimit.h"
#include "readonlyfolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>

namespace
{
// Builds a group with fixed encoding, resolution and frame rate. The name goes through
// PlanFile::numberedName, as a read file's names do, so "Yard" with number 2 is stored the way a
// parsed group would hold it and the round trip compares equal.
StructDeviceItem group(const QString& type, const QString& name, int number, int channels,
                       double bitrate, ChannelUse use)
{
    StructDeviceItem item;
    item.strDeviceType = type;
    item.strChannelName = PlanFile::numberedName(name, number);
    item.iChannelGroupNumber = number;
    item.iChannelCount = channels;
    item.strEncodeType = QStringLiteral("H.265");
    item.strResolution = QStringLiteral("1080P");
    item.strFrameRate = QStringLiteral("25");
    item.dBitrate = bitrate;
    item.iViewOrRecording = int(use);
    return item;
}

// Every field away from its default.
Plan fullPlan()
{
    Plan plan;
    plan.name = QStringLiteral("Warehouse \"north\" 北");
    plan.standard = VideoStandard::Pal;
    // The groups sit on the edges the refused rows check: 1024 channels and 204800 kbps are the
    // highest accepted, 0 channels the lowest, and one name is empty. Each of the four ChannelUse
    // values appears once, and "Gate (2)" keeps a typed number-like suffix that must survive.
    plan.groups = {group("IPC", "Gate (2)", 1, 4, 4096, ChannelUse::Both),
                   group("DVR", "Yard", 2, 1024, 204800, ChannelUse::Recording),
                   group("IPC", "", 3, 0, 0.5, ChannelUse::LiveView),
                   group("IPC", "Hall", 4, 2, 0, ChannelUse::None)};
    // A scene name and an emptied frame rate check that both set and empty texts come back
    // unchanged.
    plan.groups[2].strScenceName = QStringLiteral("Stairway");
    plan.groups[2].strFrameRate.clear();
    plan.groups[0].iSceneComplexity = int(SceneComplexity::High);
    plan.groups[2].iSceneComplexity = int(SceneComplexity::Low);
    plan.calculator.mode = CalculatorMode::Disk;
    // time's first field is the disk text, set here to "50000", the largest diskSize accepted.
    plan.calculator.time = {QStringLiteral("50000"), false, 0};
    plan.calculator.disk = {365, CalculatorResults::PeriodUnit::Week, 7};
    return plan;
}

// Wraps group objects in a version-1 plan. rest goes after the groups list and must begin with a
// comma: planJson("", ", \"name\": 3") gives {"kestrelPlan": 1, "groups": [], "name": 3}.
QByteArray planJson(const QByteArray& groups, const QByteArray& rest = QByteArray())
{
    return "{\"kestrelPlan\": 1, \"groups\": [" + groups + "]" + rest + "}";
}

// A valid first group, so that a faulty group after it is reported as groups[1].
const QByteArray kGroup = R"({"type": "IPC", "name": "Gate", "channels": 4})";

// Returns first followed by count - 1 empty objects. A count of 1 or less gives first alone, and
// every empty object is a group that takes all the defaults.
QByteArray manyGroups(int count, const QByteArray& first)
{
    QByteArray groups = first;
    for (int i = 1; i < count; ++i)
        groups += ",{}";
    return groups;
}
} // namespace

class TestPlanFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryField();
    void leftOutKeysTakeTheWindowsDefaults();
    void refusedFileLeavesThePlan_data();
    void refusedFileLeavesThePlan();
    void refusedFilesNameTheFile();
    void failedSaveKeepsTheOlderFile_data();
    void failedSaveKeepsTheOlderFile();
    void typedNameDropsOnlyItsOwnNumber();
    void aPlanMayHoldTheMostGroups();
};

// Writes the plan to disk, reads it back and compares each part. Groups are compared whole, so any
// group field lost on the way fails the test.
void TestPlanFile::roundTripKeepsEveryField()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.kestrel");
    const Plan saved = fullPlan();
    QString error;
    QVERIFY2(PlanFile::write(path, saved, error), qPrintable(error));

    Plan opened;
    QVERIFY2(PlanFile::read(path, opened, error), qPrintable(error));
    QCOMPARE(opened.name, saved.name);
    QCOMPARE(opened.standard, saved.standard);
    QCOMPARE(opened.groups, saved.groups);
    QVERIFY(opened.calculator == saved.calculator);
}

// Keys a file leaves out must take the defaults of a new Plan: an empty name, NTSC, the default
// calculator with disk text "4", the use Both, Medium complexity and the type IPC. The second name
// shows that numbering follows list position: the typed "Hall(7)" is kept as text and gains "(2)".
void TestPlanFile::leftOutKeysTakeTheWindowsDefaults()
{
    Plan plan;
    QString error;
    // Unknown keys are no fault; numbers follow the list, not the names.
    QVERIFY2(PlanFile::parse(planJson(kGroup + ", {\"name\": \"Hall(7)\", \"extra\": true}"), plan,
                             error),
             qPrintable(error));
    const Plan defaults;
    QCOMPARE(plan.name, QString());
    QCOMPARE(plan.standard, VideoStandard::Ntsc);
    QVERIFY(plan.calculator == defaults.calculator);
    QCOMPARE(plan.calculator.time.diskText, QStringLiteral("4"));
    QCOMPARE(plan.groups.size(), 2);
    QCOMPARE(plan.groups[0].strChannelName, QStringLiteral("Gate(1)"));
    QCOMPARE(plan.groups[0].iViewOrRecording, int(ChannelUse::Both));
    QCOMPARE(plan.groups[0].iSceneComplexity, int(SceneComplexity::Medium));
    QCOMPARE(plan.groups[1].strChannelName, QStringLiteral("Hall(7)(2)"));
    QCOMPARE(plan.groups[1].iChannelGroupNumber, 2);
    QCOMPARE(plan.groups[1].strDeviceType, QStringLiteral("IPC"));
}

// Each row pairs a file body with the start of the error it must give. Errors name the key's path,
// such as groups[1].channels, with list indexes counted from 0.
void TestPlanFile::refusedFileLeavesThePlan_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");

    // The JSON parser's own description follows "not JSON: ", so only the prefix is matched.
    QTest::newRow("not JSON") << QByteArray("{\"kestrelPlan\": 1,") << "not JSON: ";
    // Empty data is refused the same way as broken JSON.
    QTest::newRow("empty") << QByteArray() << "not JSON: ";
    QTest::newRow("a list") << QByteArray("[1]") << "not a plan: the file holds no JSON object";
    QTest::newRow("no version") << QByteArray("{\"groups\": []}") << "kestrelPlan: is missing";
    QTest::newRow("version text") << QByteArray("{\"kestrelPlan\": \"1\", \"groups\": []}")
                                  << "kestrelPlan: must be a number";
    QTest::newRow("version 0") << QByteArray("{\"kestrelPlan\": 0, \"groups\": []}")
                               << "kestrelPlan: 0 is below 1";
    // The message also names the highest version this program reads.
    QTest::newRow("higher version")
        << QByteArray("{\"kestrelPlan\": 2, \"groups\": []}")
        << "kestrelPlan: version 2 is newer than this program reads (1)";
    QTest::newRow("no groups") << QByteArray("{\"kestrelPlan\": 1}") << "groups: is missing";
    QTest::newRow("groups object")
        << QByteArray("{\"kestrelPlan\": 1, \"groups\": {}}") << "groups: must be a list";
    QTest::newRow("group number") << planJson("5") << "groups[0]: must be an object";
    QTest::newRow("name number") << planJson("", ", \"name\": 3") << "name: must be a text";
    QTest::newRow("standard") << planJson("", ", \"standard\": \"SECAM\"")
                              << "standard: \"SECAM\" is not one of PAL, NTSC";
    QTest::newRow("channels above")
        << planJson(kGroup + R"(, {"channels": 2000})") << "groups[1].channels: 2000 is above 1024";
    QTest::newRow("channels below")
        << planJson(R"({"channels": -1})") << "groups[0].channels: -1 is below 0";
    QTest::newRow("channels fraction")
        << planJson(R"({"channels": 1.5})") << "groups[0].channels: 1.5 is not a whole number";
    QTest::newRow("channels text")
        << planJson(R"({"channels": "4"})") << "groups[0].channels: must be a number";
    // The bitrate bound is inclusive: 204800 is accepted in fullPlan, while 204800.5 is refused.
    QTest::newRow("bitrate above") << planJson(R"({"bitrateKbps": 204800.5})")
                                   << "groups[0].bitrateKbps: 204800.5 is above 204800";
    QTest::newRow("type") << planJson(R"({"type": "NVR"})")
                          << "groups[0].type: \"NVR\" is not one of IPC, DVR";
    QTest::newRow("use") << planJson(R"({"use": "all"})")
                         << "groups[0].use: \"all\" is not one of none, view, record, both";
    QTest::newRow("frame rate number")
        << planJson(R"({"frameRate": 25})") << "groups[0].frameRate: must be a text";
    QTest::newRow("complexity") << planJson(R"({"complexity": "High"})")
                                << "groups[0].complexity: \"High\" is not one of low, medium, high";
    // A line break in a name would forge a line of the text summary.
    QTest::newRow("line break in a group name")
        << planJson(kGroup + R"(, {"name": "a\nChannels: 999"})")
        << "groups[1].name: contains the control character U+000A";
    // The control rows cover C0 characters (tab, line feed, escape), delete and C1 (U+0085),
    // spread over every text field of a plan and a group.
    QTest::newRow("tab in the plan name") << planJson("", R"(, "name": "North\tyard")")
                                          << "name: contains the control character U+0009";
    QTest::newRow("C1 control in a scene")
        << planJson(R"({"scene": "Lobby\u0085"})")
        << "groups[0].scene: contains the control character U+0085";
    QTest::newRow("delete in an encoding")
        << planJson(R"({"encoding": "H.264\u007f"})")
        << "groups[0].encoding: contains the control character U+007F";
    QTest::newRow("escape in a resolution")
        << planJson(R"({"resolution": "\u001b[2J1080P"})")
        << "groups[0].resolution: contains the control character U+001B";
    // Counted before any group is read: the faulty first group is never reached.
    QTest::newRow("too many groups")
        << planJson(manyGroups(PlanLimits::kMaxGroups + 1, R"({"channels": 2000})"))
        << "groups: 100001 groups are more than the 100000 a plan can hold";
    QTest::newRow("calculator list")
        << planJson("", ", \"calculator\": []") << "calculator: must be an object";
    QTest::newRow("mode") << planJson("", R"(, "calculator": {"mode": "size"})")
                          << "calculator.mode: \"size\" is not one of time, disk, bandwidth";
    QTest::newRow("disk size") << planJson("", R"(, "calculator": {"diskSize": 50001})")
                               << "calculator.diskSize: 50001 is above 50000";
    QTest::newRow("disk unit") << planJson("", R"(, "calculator": {"diskUnit": "PB"})")
                               << "calculator.diskUnit: \"PB\" is not one of GB, TB";
    QTest::newRow("disk hours") << planJson("", R"(, "calculator": {"diskHoursPerDay": 25})")
                                << "calculator.diskHoursPerDay: 25 is above 24";
    QTest::newRow("save time") << planJson("", R"(, "calculator": {"saveTime": 366})")
                               << "calculator.saveTime: 366 is above 365";
    QTest::newRow("save unit") << planJson("", R"(, "calculator": {"saveUnit": "year"})")
                               << "calculator.saveUnit: \"year\" is not one of day, week, month";
    QTest::newRow("save hours") << planJson("", R"(, "calculator": {"saveHoursPerDay": -1})")
                                << "calculator.saveHoursPerDay: -1 is below 0";
    // The whole file is checked before any of it is used: a fault after good groups still
    // refuses everything.
    QTest::newRow("fault at the end") << planJson(kGroup, R"(, "calculator": {"saveTime": 1e9})")
                                      << "calculator.saveTime: 1000000000 is above 365";
}

// Starts from a full plan, so a failed parse that changed any field would show. A fresh fullPlan()
// gives the same values to compare against.
void TestPlanFile::refusedFileLeavesThePlan()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, message);
    Plan plan = fullPlan();
    QString error;
    QVERIFY(!PlanFile::parse(json, plan, error));
    QVERIFY2(error.startsWith(message), qPrintable(error));
    const Plan untouched = fullPlan();
    QCOMPARE(plan.name, untouched.name);
    QCOMPARE(plan.groups, untouched.groups);
    QVERIFY(plan.calculator == untouched.calculator);
}

// read puts the path and ": " before any fault. A folder gives "is no regular file", and a missing
// file gives "cannot be read: " followed by the system's text. None of the three failed reads
// fills the plan.
void TestPlanFile::refusedFilesNameTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("bad.kestrel");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(planJson(R"({"channels": 2000})"));
    file.close();
    Plan plan;
    QString error;
    QVERIFY(!PlanFile::read(path, plan, error));
    QCOMPARE(error, path + ": groups[0].channels: 2000 is above 1024");

    QVERIFY(!PlanFile::read(dir.path(), plan, error));
    QCOMPARE(error, dir.path() + ": is no regular file");
    QVERIFY(!PlanFile::read(dir.filePath("missing.kestrel"), plan, error));
    QVERIFY2(error.startsWith(dir.filePath("missing.kestrel") + ": cannot be read: "),
             qPrintable(error));
    QVERIFY(plan.groups.isEmpty());
}

// Each row sets up one way for a save to fail and gives the errno whose text the message must
// carry.
void TestPlanFile::failedSaveKeepsTheOlderFile_data()
{
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<int>("error");
    QTest::newRow("folder takes no new files") << false << EACCES;
    QTest::newRow("disk full") << true << EFBIG; // as the size limit that stands in for it says
}

// An empty plan is saved first, and its bytes are kept as the older file the failed save must
// leave alone.
void TestPlanFile::failedSaveKeepsTheOlderFile()
{
    QFETCH(bool, diskFull);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.kestrel");
    QString message;
    QVERIFY(PlanFile::write(path, Plan(), message));
    QFile older(path);
    QVERIFY(older.open(QIODevice::ReadOnly));
    const QByteArray before = older.readAll();
    older.close();

    // The new content goes to a temporary file beside it first, and only a complete one
    // replaces the old file.
    if (diskFull) {
        // The limit leaves only 10 bytes above the old file's size, so the full plan's larger
        // content cannot all be written.
        const FileSizeLimit limit(before.size() + 10);
        QVERIFY(limit.isActive());
        QVERIFY(!PlanFile::write(path, fullPlan(), message));
    } else {
        // Where the folder still takes new files, this row cannot fail the save, so it is skipped.
        const ReadOnlyFolder readOnly(dir.path());
        if (!readOnly.refusesNewFiles())
            QSKIP("the folder cannot be made read-only here");
        QVERIFY(!PlanFile::write(path, fullPlan(), message));
    }
    // The message is "Cannot save the plan to <path>: " followed by FileError's text for the
    // errno.
    QCOMPARE(message, "Cannot save the plan to " + path + ": " + FileError::ofErrno(error));
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), before);
    // Hidden files are listed too, so no temporary file may be left behind after the failure.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.kestrel"});

    // A folder that does not exist gives ENOENT.
    const QString missing = dir.filePath("no/such/folder/plan.kestrel");
    QVERIFY(!PlanFile::write(missing, Plan(), message));
    QCOMPARE(message, "Cannot save the plan to " + missing + ": " + FileError::ofErrno(ENOENT));
}

// typedName removes the trailing "(n)" only when n is the group's own number. With number 3,
// "Gate(1)(3)" loses "(3)", while "Gate(1)" keeps its "(1)".
void TestPlanFile::typedNameDropsOnlyItsOwnNumber()
{
    StructDeviceItem item;
    item.iChannelGroupNumber = 3;
    item.strChannelName = QStringLiteral("Gate(1)(3)");
    QCOMPARE(PlanFile::typedName(item), QStringLiteral("Gate(1)"));
    item.strChannelName = QStringLiteral("Gate(1)");
    QCOMPARE(PlanFile::typedName(item), QStringLiteral("Gate(1)"));
}

// The group limit is inclusive: kMaxGroups groups are accepted, and one more is refused by the
// "too many groups" row.
void TestPlanFile::aPlanMayHoldTheMostGroups()
{
    Plan plan;
    QString error;
    QVERIFY2(PlanFile::parse(planJson(manyGroups(PlanLimits::kMaxGroups, "{}")), plan, error),
             qPrintable(error));
    QCOMPARE(plan.groups.size(), PlanLimits::kMaxGroups);
}

QTEST_GUILESS_MAIN(TestPlanFile)
#include "tst_planfile.moc"
