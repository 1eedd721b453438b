// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The command line runs where there is no display at all: these cases run the real program with
// neither DISPLAY nor QT_QPA_PLATFORM set.
#include "pathkind.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace
{
// The second group's name carries angle brackets, and the expected report and summary texts check
// that it comes through as literal text. Gate is "both" and Yard only "record", which is why live
// view is 4×2048 = 8192 kbps = 8.0 Mbps while recording adds Yard's 2×512 for 9216 kbps.
const char kPlan[] = R"({"kestrelPlan": 1, "name": "Warehouse north", "standard": "NTSC",
  "groups": [{"type": "IPC", "name": "Gate", "channels": 4, "encoding": "H.264",
              "resolution": "1080P", "frameRate": "30", "bitrateKbps": 2048, "use": "both"},
             {"type": "DVR", "name": "Yard <b>", "channels": 2, "encoding": "H.265",
              "resolution": "720P", "frameRate": "15", "bitrateKbps": 512, "use": "record"}],
  "calculator": {"mode": "time", "diskSize": 4, "diskUnit": "TB", "diskHoursPerDay": 24,
                 "saveTime": 1, "saveUnit": "week", "saveHoursPerDay": 24}})";

// The same plan with a storage design: 6 recorded channels at 4 a recorder make 2 recorders, the
// 4 of Gate and the 2 of Yard; half of a week's 9216 kbps is 357.80 GB, 318.02 and 39.78 GB:
// one 1 TB data disk each, RAID 5 makes that an array of three holding 2 TB, plus a hot spare.
const char kDesign[] = R"(, "design": {"motionPercent": 50, "diskTB": 1, "raid": "5",
  "hotSpares": 1, "channelsPerRecorder": 4, "recorderIncomingMbps": 320}})";

// Gate's cameras with a 3.2 mm lens on a 3.6 mm sensor at 12 m: 1920 px over 13.5 m.
const char kOptics[] = R"("optics": {"focalLengthMm": 3.2, "sensorWidthMm": 3.6}, "distanceM": 12,
  "requiredLevel": "Identify", )";

// Holds the program's exit code and captured output. An exit code of -1 with empty output means
// the program did not finish in time.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};
} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private:
    // Created with the test object, so paths built in the _data functions already point into it.
    // The files written here are shared by the cases.
    QTemporaryDir m_dir;

    // dataDir: the program's data folder, else the folder of the program.
    Run kestrel(const QStringList& arguments, const QString& dataDir = QString(),
                const std::function<void(QProcess&)>& prepare = nullptr) const
    {
        // prepare runs first, so it may set up the QProcess (child modifier, output file) before
        // the environment and the start.
        QProcess process;
        if (prepare)
            prepare(process);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // With every display variable removed, the program must run headless. KESTREL_DATA_DIR is
        // removed too, so only the dataDir argument can set it and the machine's own setting never
        // leaks in.
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "KESTREL_DATA_DIR"})
            environment.remove(QLatin1String(name));
        if (!dataDir.isEmpty())
            environment.insert(QStringLiteral("KESTREL_DATA_DIR"), dataDir);
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KESTREL_PROGRAM_DIR "/kestrel"), arguments);
        Run run;
        // The result is handed back unfilled if the program has not ended within 60 s.
        if (!process.waitForFinished(60000))
            return run;
        run.exitCode = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    // Returns the written file's path, or an empty string when it cannot be opened or a short
    // write occurs. Writing the same name again replaces the earlier content.
    QString write(const QString& name, const QByteArray& content) const
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return file.fileName();
    }

    // A data folder of the program's files whose settings choose the language.
    QString dataDirInLanguage(int language) const
    {
        // Every entry of the program folder except Setup.xml is linked in, so the program finds
        // all its files. A Setup.xml of its own then carries only the given number as its
        // Translator value.
        const QString folder = m_dir.filePath(QStringLiteral("data-%1").arg(language));
        const QDir program(QStringLiteral(KESTREL_PROGRAM_DIR));
        if (!QDir().mkpath(folder))
            return QString();
        for (const QString& entry : program.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
            if (entry != QLatin1String("Setup.xml"))
                QFile::link(program.filePath(entry), QDir(folder).filePath(entry));
        }
        QFile setup(QDir(folder).filePath(QStringLiteral("Setup.xml")));
        if (!setup.open(QIODevice::WriteOnly))
            return QString();
        setup.write("<Setup><Translator><Value>" + QByteArray::number(language) +
                    "</Value></Translator></Setup>");
        return folder;
    }

    QJsonObject summaryJson(const QString& plan) const
    {
        // Any failure, such as a nonzero exit or output that is not JSON, ends up as an empty
        // object, so the comparisons made on it fail instead.
        return QJsonDocument::fromJson(kestrel({"--summary", plan, "--json"}).out).object();
    }

    static QJsonArray planGroups(const QString& plan)
    {
        QFile file(plan);
        if (!file.open(QIODevice::ReadOnly))
            return QJsonArray();
        // Reads the plan file itself, not the program's summary, so keys the summary leaves out
        // can still be compared.
        return QJsonDocument::fromJson(file.readAll()).object().value("groups").toArray();
    }

    static QString pdfText(const QString& file)
    {
        QProcess text;
        // "-layout" keeps the page's columns on one line, and "-" sends the text to standard
        // output.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, "-"});
        text.waitForFinished(30000);
        return QString::fromUtf8(text.readAllStandardOutput());
    }

private slots:
    void reportNeedsNoDisplay_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("en") << "en"
                            << QStringList{"Channel groups",
                                           "Gate(1)",
                                           "Yard <b>(2)",
                                           "2048",
                                           "4 TB",
                                           "39 days",
                                           "716 GB",
                                           "Bandwidth",
                                           "8.0 Mbps",
                                           "Warehouse north",
                                           "Video standard: NTSC",
                                           "Page 1 of 1"};
        QTest::newRow("zh")
            << "zh"
            << QStringList{"设备",           "Gate(1)",         "4TB", "39", "Warehouse north",
                           "视频制式：NTSC", "第 1 页，共 1 页"};
        QTest::newRow("ru") << "ru" << QStringList{"Gate(1)",
                                                   "4 ТБ",
                                                   "39 дней",
                                                   "Warehouse north",
                                                   "Стандарт видео: NTSC",
                                                   "Страница 1 из 1"};
    }

    void reportNeedsNoDisplay()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, texts);
        const QString plan = write("plan.kestrel", kPlan);
        const QString pdf = m_dir.filePath("report-" + language + ".pdf");
        const Run run = kestrel({"--report", plan, "-o", pdf, "--language", language});
        QVERIFY2(run.exitCode == 0, run.err);

        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QString pageSize = QString::fromUtf8(info.readAllStandardOutput());
        // 842 by 595 points is A4 in landscape; the regex also accepts a width just under 842 and
        // any fraction on the height.
        QVERIFY2(pageSize.contains(QRegularExpression(
                     QStringLiteral("Page size:\\s+(842|841\\.\\d+) x 595(\\.\\d+)? pts"))),
                 qPrintable(pageSize));
        const QString text = pdfText(pdf);
        // Each expected string only needs to appear somewhere in the text, so it does not matter
        // how the layout splits other text around it.
        for (const QString& expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + " in\n" + text));
    }

    void summaryPrintsTheFigures()
    {
        const QString plan = write("plan.kestrel", kPlan);
        const Run run = kestrel({"--summary", plan});
        QCOMPARE(run.exitCode, 0);
        // A successful summary writes nothing to standard error.
        QCOMPARE(run.err, QByteArray());
        const QString text = QString::fromUtf8(run.out);
        for (const char* line : {"Gate(1): 4 channels, 2048 kbps", "Channels: 4, IPC: 4, DVR: 0",
                                 "Live-view bandwidth: 8.0 Mbps", "Recording bitrate: 9216 kbps",
                                 "Time for 4 TB at 24 h a day: 39 days, 5 weeks, 1 month",
                                 "Disk for 1 week at 24 h a day: 716 GB"})
            QVERIFY2(text.contains(QLatin1String(line)), qPrintable(text));
    }

    void summaryHasTheStorageDesign()
    {
        // kPlan ends with the object's closing brace. Dropping it lets kDesign, which opens with a
        // comma and ends with two braces, close both the design and the plan.
        QByteArray json = kPlan;
        json.chop(1);
        const QString plan = write("design.kestrel", json + kDesign);
        const Run run = kestrel({"--summary", plan, "--json"});
        QVERIFY2(run.exitCode == 0, run.err);
        const QJsonObject summary = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(summary.value("bandwidth"), "8.0");
        QCOMPARE(summary.value("bandwidthUnit"), "Mbps");
        const auto recorder = [](int channels, const char* mbps, const char* tb,
                                 const char* group) {
            return QJsonObject{
                {"channels", channels},
                {"incomingMbps", mbps},
                {"storageTB", tb},
                {"dataDisks", 1},
                {"disks", 4},
                {"usableTB", 2},
                {"groups", QJsonArray{QJsonObject{{"name", group}, {"channels", channels}}}}};
        };
        // The recorders split the channels 4 and 2. Input is 8192 kbps = 8.0 Mbps and 1024 kbps =
        // 1.0 Mbps. Each recorder has 1 data disk plus 2 more for RAID 5 plus a hot spare, making
        // 4, and 8 over both recorders.
        QCOMPARE(
            summary.value("design").toObject(),
            (QJsonObject{{"recorders", 2},
                         {"disksPerRecorder", 4},
                         {"disks", 8},
                         {"requiredTB", "0.36"},
                         {"usableTB", 4},
                         {"reservePercent", 10},
                         {"baysPerRecorder", 8},
                         {"recorderList", QJsonArray{recorder(4, "8.0", "0.32", "Gate(1)"),
                                                     recorder(2, "1.0", "0.04", "Yard <b>(2)")}}}));
        const QJsonArray groups = summary.value("groups").toArray();
        QCOMPARE(groups.size(), 2);
        // Gate's share is 8192/9216 = 88.9%, and 88.9% of 357.80 GB is 318.0 GB. Yard's 1024/9216
        // = 11.1% gives 39.8 GB.
        QCOMPARE(groups[0].toObject(), (QJsonObject{{"name", "Gate(1)"},
                                                    {"channels", 4},
                                                    {"bitrateKbps", 2048},
                                                    {"recordingKbps", 8192},
                                                    {"sharePercent", "88.9"},
                                                    {"storageGB", "318.0"},
                                                    {"days", 7},
                                                    {"hoursPerDay", 24},
                                                    {"motionPercent", 50}}));
        QCOMPARE(groups[1].toObject().value("sharePercent"), "11.1");
        QCOMPARE(groups[1].toObject().value("storageGB"), "39.8");

        const QString text = QString::fromUtf8(kestrel({"--summary", plan}).out);
        for (const char* line :
             {"Gate(1): 4 channels, 2048 kbps; recorded 8192 kbps, 88.9% of the recording, "
              "318.0 GB",
              "Storage design: 2 recorders, 4 disks each, 8 disks in all; 0.36 TB required, 4 TB "
              "usable",
              "Recorder bays: 8, reserve kept free: 10%",
              "Recorder 2: channels 2, input 1.0 Mbps, storage 0.04 TB, data disks 1, disks 4, "
              "usable 2 TB; groups: Yard <b>(2) x 2"})
            QVERIFY2(text.contains(QLatin1String(line)), qPrintable(text));
    }

    // The text is for people and speaks the language asked for, else the window's; the JSON is
    // for scripts and stays as it is.
    void summaryFollowsTheLanguage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("settings"); // the language the settings choose
        QTest::addColumn<QStringList>("lines");
        const QStringList russian = {
            "Gate(1): 4 канала, 2048 кбит/с",
            "Хранилище: 2 регистратора, 4 диска на каждом, всего 8 дисков"};
        QTest::newRow("asked for") << QStringList{"--language", "ru"} << 0 << russian;
        // No --language, so only the data folder's settings can choose Russian here.
        QTest::newRow("from the settings") << QStringList() << 8 << russian;
        QTest::newRow("asked for over the settings")
            << QStringList{"--language", "zh"} << 8
            << QStringList{"Gate(1)：4 个通道，2048 kbps",
                           "存储设计：2 台录像机，每台 4 块硬盘，共 8 块硬盘"};
    }

    void summaryFollowsTheLanguage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, settings);
        QFETCH(QStringList, lines);
        QByteArray json = kPlan;
        json.chop(1);
        const QString plan = write("language.kestrel", json + kDesign);
        // Each row gets its own data folder, named after the settings number, with a Setup.xml for
        // that number.
        const QString data = dataDirInLanguage(settings);
        QVERIFY(!data.isEmpty());
        const Run text = kestrel(QStringList{"--summary", plan} + arguments, data);
        QVERIFY2(text.exitCode == 0, text.err);
        for (const QString& line : lines)
            QVERIFY2(QString::fromUtf8(text.out).contains(line), text.out);

        const Run english = kestrel({"--summary", plan, "--json", "--language", "en"});
        // The JSON made with the row's language and settings must match, byte for byte, the JSON
        // made with English.
        const Run asked = kestrel(QStringList{"--summary", plan, "--json"} + arguments, data);
        QCOMPARE(asked.exitCode, 0);
        QCOMPARE(asked.out, english.out);
    }

    void reportHasTheDesignOnlyWithIt()
    {
        QByteArray json = kPlan;
        json.chop(1);
        const QString plain = m_dir.filePath("plain.pdf");
        const QString designed = m_dir.filePath("designed.pdf");
        // The two plans differ only in the design, so the design section must appear in the second
        // report and not in the first.
        QCOMPARE(kestrel({"--report", write("plain.kestrel", kPlan), "-o", plain}).exitCode, 0);
        QCOMPARE(kestrel({"--report", write("designed.kestrel", json + kDesign), "-o", designed})
                     .exitCode,
                 0);
        QVERIFY(!pdfText(plain).contains("Storage design"));
        // simplified() joins the runs of spaces and line breaks that -layout puts between words.
        const QString text = pdfText(designed).simplified();
        for (const char* expected : {"Storage design", "RAID 5", "0.36 TB", "88.9", "318.0"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
    }

    // The shipped level and resolution tables reach the summary and the report.
    void imageDetailWithOptics()
    {
        QByteArray json = kPlan;
        // The optics keys go right after Gate's name, so only the first group has them.
        json.replace(R"("name": "Gate", )", QByteArray(R"("name": "Gate", )") + kOptics);
        const QString plan = write("optics.kestrel", json);
        const Run run = kestrel({"--summary", plan, "--json"});
        QVERIFY2(run.exitCode == 0, run.err);
        const QJsonObject summary = QJsonDocument::fromJson(run.out).object();
        // One shortfall: the lens gives 142.2 px/m, which the expected report text shows as Not
        // met for Identify, the level required.
        QCOMPARE(summary.value("detailShortfalls"), 1);
        const QJsonObject detail =
            summary.value("groups").toArray().at(0).toObject().value("detail").toObject();
        QCOMPARE(detail.value("pixelsPerMetre"), "142.2");
        QCOMPARE(detail.value("focalLengthMm"), "5.6");
        QCOMPARE(detail.value("maxDistanceM").toObject().value("Detect"), "68.3");
        // A group without optics has no "detail" key at all, rather than an empty one.
        QVERIFY(!summary.value("groups").toArray().at(1).toObject().contains("detail"));

        const QString pdf = m_dir.filePath("optics.pdf");
        QCOMPARE(kestrel({"--report", plan, "-o", pdf}).exitCode, 0);
        const QString text = pdfText(pdf).simplified();
        for (const char* expected :
             {"Image detail", "142.2", "Recognise", "Not met", "5.6 mm", "68.3 m"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
        const QString plain = m_dir.filePath("no-optics.pdf");
        QCOMPARE(kestrel({"--report", write("plain.kestrel", kPlan), "-o", plain}).exitCode, 0);
        // Without optics in any group, the report has no image detail section.
        QVERIFY(!pdfText(plain).contains("Image detail"));
    }

    void failuresHaveTheirExitCodes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        const QString refused = m_dir.filePath("refused.kestrel");
        // Exit code 2 marks a plan, file or command line the program refuses; 1 marks a save or
        // write that fails. Each message begins with the offending file's path.
        QTest::newRow("refused plan") << QStringList{"--summary", refused, "--json"} << 2
                                      << refused + ": groups[0].channels: 2000 is above 1024\n";
        QTest::newRow("refused plan, report")
            << QStringList{"--report", refused, "-o", m_dir.filePath("r.pdf")} << 2
            << refused + ": groups[0].channels: 2000 is above 1024\n";
        const QString resolution = m_dir.filePath("resolution.kestrel");
        QTest::newRow("resolution no table lists")
            << QStringList{"--summary", resolution} << 2
            << resolution + ": groups[1].resolution: \"16K\" is not one of 12MP, 8MP, 6MP, 5MP, "
                            "4MP, 3MP, 1080P, 960P, 720P, D1, CIF\n";
        const QString frameRate = m_dir.filePath("framerate.kestrel");
        QTest::newRow("frame rate of no list, report")
            << QStringList{"--report", frameRate, "-o", m_dir.filePath("r.pdf")} << 2
            << frameRate +
                   ": groups[0].frameRate: \"26\" is not one of 60, 30, 28, 25, 22, 20, 18, "
                   "16, 15, 12, 10, 8, 6, 5, 4, 3, 2, 1, 1/2, 1/4, 1/8, 1/16\n";
        const QString unknownLevel = m_dir.filePath("level.kestrel");
        QTest::newRow("unknown level")
            << QStringList{"--summary", unknownLevel} << 2
            << unknownLevel +
                   ": groups[0].requiredLevel: \"Admire\" is not one of Monitor, Detect, "
                   "Observe, Recognise, Identify, Inspect\n";
        // An empty expected error means only the one-line shape is checked, not the wording.
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << "";
        QTest::newRow("both") << QStringList{"--summary", "a", "--report", "b"} << 2 << "";
        QTest::newRow("report without output") << QStringList{"--report", "a"} << 2 << "";
        QTest::newRow("unknown language")
            << QStringList{"--report", "a", "-o", "b", "--language", "fr"} << 2 << "";
        QTest::newRow("export to another format")
            << QStringList{"--export", m_dir.filePath("plan.kestrel"), "-o",
                           m_dir.filePath("r.ods")}
            << 2 << "";
        QTest::newRow("export without output") << QStringList{"--export", "a"} << 2 << "";
        QTest::newRow("into without import")
            << QStringList{"--export", "a", "-o", "r.csv", "--into", "b"} << 2 << "";
        const QString cameras = m_dir.filePath("cameras.csv");
        QTest::newRow("a bad row refuses the import")
            << QStringList{"--import", cameras, "-o", m_dir.filePath("r.kestrel")} << 2
            << cameras + ":3: channels: 2000 is above 1024\n";
        QTest::newRow("import beside a refused plan")
            << QStringList{"--import", m_dir.filePath("good.csv"), "--into", refused,
                           "-o",       m_dir.filePath("r.kestrel")}
            << 2 << refused + ": groups[0].channels: 2000 is above 1024\n";
        // The folder "missing" does not exist, so the save fails, which is code 1, with the
        // system's message.
        QTest::newRow("output not writable")
            << QStringList{"--report", m_dir.filePath("plan.kestrel"), "-o",
                           m_dir.filePath("missing/report.pdf")}
            << 1
            << "kestrel: cannot save the report to " + m_dir.filePath("missing/report.pdf") +
                   ": No such file or directory\n";
    }

    void failuresHaveTheirExitCodes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        // All the input files are rewritten for every row, whichever row is running.
        write("plan.kestrel", kPlan);
        write("refused.kestrel", R"({"kestrelPlan": 1, "groups": [{"channels": 2000}]})");
        // A typed rate is no table's figure and stays free; the first group is taken.
        write("resolution.kestrel", R"({"kestrelPlan": 1, "groups": [{"resolution": "1080P",
              "frameRate": "30", "bitrateKbps": 1234.5}, {"resolution": "16K"}]})");
        write("framerate.kestrel", R"({"kestrelPlan": 1, "groups": [{"frameRate": "26"}]})");
        write("level.kestrel", R"({"kestrelPlan": 1, "groups": [{"requiredLevel": "Admire"}]})");
        write("cameras.csv", "name,channels,resolution\nGate,4,1080P\nYard,2000,1080P\n");
        write("good.csv", "name,channels,resolution\nGate,4,1080P\n");
        const Run run = kestrel(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // A failure writes nothing to standard output.
        QCOMPARE(run.out, QByteArray());
        // One line, and nothing else.
        const QString err = QString::fromLocal8Bit(run.err);
        QVERIFY2(err.endsWith('\n') && err.count('\n') == 1, qPrintable(err));
        if (!error.isEmpty())
            QCOMPARE(err, error);
        // None of the outputs a row could have produced may exist afterwards, whether it failed
        // early or while saving.
        for (const char* output : {"r.pdf", "r.kestrel", "r.ods", "r.csv"})
            QVERIFY2(!QFile::exists(m_dir.filePath(output)), output);
    }

    // A spreadsheet program's semicolons and decimal commas, and what the editor takes for what
    // a row leaves out.
    void importMakesAPlan()
    {
        // Semicolons separate the fields, "1536,5" uses a decimal comma, and the lines end in
        // CRLF. The last row leaves its bitrate empty.
        const QString csv = write("schedule.csv", "Name;Channels;Resolution;BitrateKbps\r\n"
                                                  "Вход;3;1080P;1536,5\r\n"
                                                  "=Hall;2;720P;\r\n");
        const QString plan = m_dir.filePath("schedule.kestrel");
        const Run run = kestrel({"--import", csv, "-o", plan});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        const QJsonArray groups = summaryJson(plan).value("groups").toArray();
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups.at(0).toObject().value("name").toString(), QStringLiteral("Вход(1)"));
        QCOMPARE(groups.at(0).toObject().value("bitrateKbps").toDouble(), 1536.5);
        // A name beginning with "=" is kept as it is, and the summary adds "(2)" to it like any
        // other group name.
        QCOMPARE(groups.at(1).toObject().value("name").toString(), QStringLiteral("=Hall(2)"));
        // The empty bitrate is not zero: a positive rate is filled in for the row.
        QVERIFY(groups.at(1).toObject().value("bitrateKbps").toDouble() > 0);
    }

    void exportedGroupsImportAsTheyWere_data()
    {
        QTest::addColumn<QString>("into");
        // An empty "into" means the import makes a new plan. Otherwise the groups are added after
        // the existing plan's two.
        QTest::newRow("new plan") << QString();
        QTest::newRow("into the plan") << QStringLiteral("plan.kestrel");
    }

    void exportedGroupsImportAsTheyWere()
    {
        QFETCH(QString, into);
        // Each group with a key of its own from every nested object, the plan with a design.
        QByteArray json = kPlan;
        json.replace(R"("name": "Gate", )", QByteArray(R"("name": "Gate", )") + kOptics);
        // Yard gets a recording object of its own, so each group carries keys from a different
        // nested object.
        json.replace(R"("name": "Yard <b>", )",
                     R"("name": "Yard <b>", "recording": {"days": 3, "motionPercent": 20}, )");
        json.chop(1);
        const QString plan = write("plan.kestrel", json + kDesign);
        const QString csv = m_dir.filePath("groups.csv");
        QCOMPARE(kestrel({"--export", plan, "-o", csv}).exitCode, 0);
        const QString imported = m_dir.filePath("imported.kestrel");
        QStringList arguments = {"--import", csv, "-o", imported};
        if (!into.isEmpty())
            arguments << "--into" << m_dir.filePath(into);
        const Run run = kestrel(arguments);
        QCOMPARE(run.exitCode, 0);
        const QJsonArray original = summaryJson(plan).value("groups").toArray();
        const QJsonArray groups = summaryJson(imported).value("groups").toArray();
        QCOMPARE(groups.size(), into.isEmpty() ? 2 : 4);
        // The storage figures and the recording a group leaves to the plan depend on the plan's
        // calculator and the other groups.
        for (int i = 0; i < 2; ++i) {
            // The imported groups are always the last two, so this works with or without "into".
            QJsonObject group = groups.at(groups.size() - 2 + i).toObject();
            QJsonObject expected = original.at(i).toObject();
            for (const char* planFigure :
                 {"sharePercent", "storageGB", "days", "hoursPerDay", "motionPercent"}) {
                group.remove(planFigure);
                expected.remove(planFigure);
            }
            if (!into.isEmpty())
                expected["name"] = expected["name"].toString().replace(QString("(%1)").arg(i + 1),
                                                                       QString("(%1)").arg(i + 3));
            QCOMPARE(group, expected);
        }
        const QJsonArray written = planGroups(imported);
        const QJsonArray given = planGroups(plan);
        for (int i = 0; i < 2; ++i) {
            // The raw nested values in the files must match too, not just the figures the summary
            // derives from them.
            for (const char* key : {"recording", "optics", "distanceM", "requiredLevel"})
                QCOMPARE(written.at(written.size() - 2 + i)[key], given.at(i)[key]);
        }

        const QString workbook = m_dir.filePath("plan.xlsx");
        QCOMPARE(kestrel({"--export", plan, "-o", workbook}).exitCode, 0);
        QProcess unzip;
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-l"), workbook});
        QVERIFY(unzip.waitForFinished(30000));
        const QString listing = QString::fromUtf8(unzip.readAllStandardOutput());
        // With a design, the workbook holds three worksheets: Groups, Summary and Recorders.
        QCOMPARE(listing.count(QRegularExpression(QStringLiteral("xl/worksheets/sheet\\d\\.xml"))),
                 3);
    }

    // What is there under -o stays as it was when the report may not replace it.
    void reportOutputThatMayNotBeReplaced_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("reason");
        const QString itself = QStringLiteral(" is the plan itself; give the report another file");
        // The report written over its own plan is refused with code 2, and the plan file's content
        // must stay exactly kPlan.
        QTest::newRow("the plan") << "plan.kestrel"
                                  << "file: " + QString::fromUtf8(kPlan) << 2 << itself;
        QTest::newRow("a link to the plan") << "link.pdf"
                                            << "link" << 2 << itself;
        QTest::newRow("a pipe") << "pipe.pdf"
                                << "pipe" << 1 << ": Not a regular file";
        QTest::newRow("a device") << "device.pdf"
                                  << "device" << 1 << ": Not a regular file";
        QTest::newRow("a folder") << "folder.pdf"
                                  << "folder" << 1 << ": Not a regular file";
        // The read-only file keeps its "old" content when the save fails.
        QTest::newRow("a read-only file") << "read-only.pdf"
                                          << "file: old" << 1 << ": Permission denied";
        // A file size limit stands in for a disk that fills up while the report is written.
        QTest::newRow("a full disk") << "full.pdf"
                                     << "file: old" << 1 << ": File too large";
    }

    void reportOutputThatMayNotBeReplaced()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(int, exitCode);
        QFETCH(QString, reason);
        // A folder of its own for each row, so the entry count at the end sees only the plan and
        // the output.
        QTemporaryDir dir;
        const QString plan = dir.filePath("plan.kestrel");
        QVERIFY(QFile::copy(write("plan.kestrel", kPlan), plan));
        const QString output = dir.filePath(name);
        if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(plan, output));
        } else if (kind == QLatin1String("file: old")) {
            QFile old(output);
            QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
            old.close();
            if (name == QLatin1String("read-only.pdf"))
                QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else if (kind != QLatin1String("file: ") + kPlan && !makePathKind(output, kind)) {
            QSKIP("Only root makes device nodes");
        }
        std::function<void(QProcess&)> prepare;
        if (name == QLatin1String("full.pdf")) {
            prepare = [](QProcess& process) {
                process.setChildProcessModifier([] {
                    // With SIGXFSZ ignored, a write past the 1000-byte file size limit fails with
                    // "File too large" instead of the signal ending the child process.
                    std::signal(SIGXFSZ, SIG_IGN);
                    const rlimit limit{1000, 1000};
                    setrlimit(RLIMIT_FSIZE, &limit);
                });
            };
        }
        const Run run = kestrel({"--report", plan, "-o", output}, QString(), prepare);
        QCOMPARE(run.exitCode, exitCode);
        const QString prefix = exitCode == 2
                                   ? QStringLiteral("kestrel: ")
                                   : QStringLiteral("kestrel: cannot save the report to ");
        QCOMPARE(QString::fromLocal8Bit(run.err), prefix + output + reason + '\n');
        QCOMPARE(pathKind(output), kind);
        QCOMPARE(pathKind(plan), "file: " + QString::fromUtf8(kPlan));
        // One entry when the output is the plan itself, else two. Nothing else may be left in the
        // folder by the failed save.
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                .size(),
            name == QLatin1String("plan.kestrel") ? 1 : 2);
    }

    // Output that never reached its reader is no success.
    void failedWriteOfTheOutputFails_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("summary") << QStringList{"--summary", m_dir.filePath("plan.kestrel")};
        QTest::newRow("summary as JSON")
            << QStringList{"--summary", m_dir.filePath("plan.kestrel"), "--json"};
        QTest::newRow("help") << QStringList{"--help"};
        QTest::newRow("version") << QStringList{"--version"};
    }

    void failedWriteOfTheOutputFails()
    {
        QFETCH(QStringList, arguments);
        write("plan.kestrel", kPlan);
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("This system has no /dev/full");
        const Run run = kestrel(arguments, QString(), [](QProcess& process) {
            // Every write to /dev/full fails with "No space left on device", so output that was
            // printed but never delivered must still end in exit code 1.
            process.setStandardOutputFile(QStringLiteral("/dev/full"));
        });
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(QString::fromLocal8Bit(run.err),
                 "kestrel: cannot write to standard output: No space left on device\n");
    }

    void helpAndVersion()
    {
        const Run help = kestrel({"--help"});
        QCOMPARE(help.exitCode, 0);
        for (const char* option : {"--summary", "--report", "--json", "--language", "--version"})
            QVERIFY2(help.out.contains(option), option);
        const Run version = kestrel({"--version"});
        QCOMPARE(version.exitCode, 0);
        // The version line is exactly the program name, the build's version and a newline.
        QCOMPARE(version.out, QByteArray("kestrel " KESTREL_PROJECT_VERSION "\n"));
    }
};

// The tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
