// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/planfile.h"
#include "readonlyfolder.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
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
    plan.groups = {group("IPC", "Gate (2)", 1, 4, 4096, ChannelUse::Both),
                   group("DVR", "Yard", 2, 1024, 204800, ChannelUse::Recording),
                   group("IPC", "", 3, 0, 0.5, ChannelUse::LiveView),
                   group("IPC", "Hall", 4, 2, 0, ChannelUse::None)};
    plan.groups[2].strScenceName = QStringLiteral("Stairway");
    plan.groups[2].strFrameRate.clear();
    plan.calculator.mode = CalculatorMode::Disk;
    plan.calculator.time = {QStringLiteral("50000"), false, 0};
    plan.calculator.disk = {365, CalculatorResults::PeriodUnit::Week, 7};
    return plan;
}

QByteArray planJson(const QByteArray& groups, const QByteArray& rest = QByteArray())
{
    return "{\"kestrelPlan\": 1, \"groups\": [" + groups + "]" + rest + "}";
}

const QByteArray kGroup = R"({"type": "IPC", "name": "Gate", "channels": 4})";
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
    void failedSaveKeepsTheOlderFile();
    void typedNameDropsOnlyItsOwnNumber();
};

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
    QCOMPARE(plan.groups[1].strChannelName, QStringLiteral("Hall(7)(2)"));
    QCOMPARE(plan.groups[1].iChannelGroupNumber, 2);
    QCOMPARE(plan.groups[1].strDeviceType, QStringLiteral("IPC"));
}

void TestPlanFile::refusedFileLeavesThePlan_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("message");

    QTest::newRow("not JSON") << QByteArray("{\"kestrelPlan\": 1,") << "not JSON: ";
    QTest::newRow("empty") << QByteArray() << "not JSON: ";
    QTest::newRow("a list") << QByteArray("[1]") << "not a plan: the file holds no JSON object";
    QTest::newRow("no version") << QByteArray("{\"groups\": []}") << "kestrelPlan: is missing";
    QTest::newRow("version text") << QByteArray("{\"kestrelPlan\": \"1\", \"groups\": []}")
                                  << "kestrelPlan: must be a number";
    QTest::newRow("version 0") << QByteArray("{\"kestrelPlan\": 0, \"groups\": []}")
                               << "kestrelPlan: 0 is below 1";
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
    QTest::newRow("bitrate above") << planJson(R"({"bitrateKbps": 204800.5})")
                                   << "groups[0].bitrateKbps: 204800.5 is above 204800";
    QTest::newRow("type") << planJson(R"({"type": "NVR"})")
                          << "groups[0].type: \"NVR\" is not one of IPC, DVR";
    QTest::newRow("use") << planJson(R"({"use": "all"})")
                         << "groups[0].use: \"all\" is not one of none, view, record, both";
    QTest::newRow("frame rate number")
        << planJson(R"({"frameRate": 25})") << "groups[0].frameRate: must be a text";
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

void TestPlanFile::failedSaveKeepsTheOlderFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("plan.kestrel");
    QString error;
    QVERIFY(PlanFile::write(path, fullPlan(), error));
    QFile older(path);
    QVERIFY(older.open(QIODevice::ReadOnly));
    const QByteArray before = older.readAll();
    older.close();

    // The new content goes to a temporary file beside it first; a folder that takes no new
    // file makes the save fail before the old file is touched.
    {
        const ReadOnlyFolder readOnly(dir.path());
        if (!readOnly.refusesNewFiles())
            QSKIP("the folder cannot be made read-only here");
        QVERIFY(!PlanFile::write(path, Plan(), error));
    }
    QVERIFY2(error.startsWith(path + ": could not be saved: "), qPrintable(error));
    QVERIFY(older.open(QIODevice::ReadOnly));
    QCOMPARE(older.readAll(), before);

    QVERIFY(!PlanFile::write(dir.filePath("no/such/folder/plan.kestrel"), Plan(), error));
    QVERIFY(error.contains("could not be saved"));
}

void TestPlanFile::typedNameDropsOnlyItsOwnNumber()
{
    StructDeviceItem item;
    item.iChannelGroupNumber = 3;
    item.strChannelName = QStringLiteral("Gate(1)(3)");
    QCOMPARE(PlanFile::typedName(item), QStringLiteral("Gate(1)"));
    item.strChannelName = QStringLiteral("Gate(1)");
    QCOMPARE(PlanFile::typedName(item), QStringLiteral("Gate(1)"));
}

QTEST_GUILESS_MAIN(TestPlanFile)
#include "tst_planfile.moc"
