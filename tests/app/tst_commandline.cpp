// The command line runs where there is no display at all: these cases run the real program with
// neither DISPLAY nor QT_QPA_PLATFORM set.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace
{
const char kPlan[] = R"({"kestrelPlan": 1, "name": "Warehouse north", "standard": "NTSC",
  "groups": [{"type": "IPC", "name": "Gate", "channels": 4, "encoding": "H.264",
              "resolution": "1080P", "frameRate": "30", "bitrateKbps": 2048, "use": "both"},
             {"type": "DVR", "name": "Yard <b>", "channels": 2, "encoding": "H.265",
              "resolution": "720P", "frameRate": "15", "bitrateKbps": 512, "use": "record"}],
  "calculator": {"mode": "time", "diskSize": 4, "diskUnit": "TB", "diskHoursPerDay": 24,
                 "saveTime": 1, "saveUnit": "week", "saveHoursPerDay": 24}})";

// The same plan with a storage design: 6 recorded channels at 4 a recorder make 2 recorders;
// half of a week's 9216 kbps is 357.80 GB, 178.90 GB a recorder: one 1 TB data disk, plus one
// for RAID 5 and a hot spare.
const char kDesign[] = R"(, "design": {"motionPercent": 50, "diskTB": 1, "raid": "5",
  "hotSpares": 1, "channelsPerRecorder": 4, "recorderIncomingMbps": 320}})";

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
    QTemporaryDir m_dir;

    Run kestrel(const QStringList& arguments) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "KESTREL_DATA_DIR"})
            environment.remove(QLatin1String(name));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(KESTREL_PROGRAM_DIR "/kestrel"), arguments);
        Run run;
        if (!process.waitForFinished(60000))
            return run;
        run.exitCode = process.exitCode();
        run.out = process.readAllStandardOutput();
        run.err = process.readAllStandardError();
        return run;
    }

    QString write(const QString& name, const QByteArray& content) const
    {
        QFile file(m_dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return QString();
        return file.fileName();
    }

    QJsonObject summaryJson(const QString& plan) const
    {
        return QJsonDocument::fromJson(kestrel({"--summary", plan, "--json"}).out).object();
    }

    static QString pdfText(const QString& file)
    {
        QProcess text;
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
                            << QStringList{"Devices",   "Gate(1)", "Yard <b>(2)", "2048",   "4TB",
                                           "39 Day(s)", "716 GB",  "Bandwidth",   "8.0Mpbs"};
        QTest::newRow("zh") << "zh" << QStringList{"设备", "Gate(1)", "4TB", "39"};
        QTest::newRow("ru") << "ru" << QStringList{"Gate(1)", "4TB"};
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
        QVERIFY2(pageSize.contains(QRegularExpression(
                     QStringLiteral("Page size:\\s+(842|841\\.\\d+) x 595(\\.\\d+)? pts"))),
                 qPrintable(pageSize));
        const QString text = pdfText(pdf);
        for (const QString& expected : texts)
            QVERIFY2(text.contains(expected), qPrintable(expected + " in\n" + text));
    }

    void summaryPrintsTheFigures()
    {
        const QString plan = write("plan.kestrel", kPlan);
        const Run run = kestrel({"--summary", plan});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.err, QByteArray());
        const QString text = QString::fromUtf8(run.out);
        for (const char* line : {"Gate(1): 4 channels, 2048 kbps", "Channels: 4, IPC: 4, DVR: 0",
                                 "Live-view bandwidth: 8.0 Mpbs", "Recording bitrate: 9216 kbps"})
            QVERIFY2(text.contains(QLatin1String(line)), qPrintable(text));
    }

    void summaryHasTheStorageDesign()
    {
        QByteArray json = kPlan;
        json.chop(1);
        const QString plan = write("design.kestrel", json + kDesign);
        const Run run = kestrel({"--summary", plan, "--json"});
        QVERIFY2(run.exitCode == 0, run.err);
        const QJsonObject summary = QJsonDocument::fromJson(run.out).object();
        QCOMPARE(summary.value("bandwidth"), "8.0");
        QCOMPARE(summary.value("bandwidthUnit"), "Mbps");
        QCOMPARE(summary.value("design").toObject(), (QJsonObject{{"recorders", 2},
                                                                  {"disksPerRecorder", 4},
                                                                  {"disks", 8},
                                                                  {"requiredTB", "0.36"},
                                                                  {"usableTB", 2}}));
        const QJsonArray groups = summary.value("groups").toArray();
        QCOMPARE(groups.size(), 2);
        QCOMPARE(groups[0].toObject(), (QJsonObject{{"name", "Gate(1)"},
                                                    {"channels", 4},
                                                    {"bitrateKbps", 2048},
                                                    {"recordingKbps", 8192},
                                                    {"sharePercent", "88.9"},
                                                    {"storageGB", "318.0"}}));
        QCOMPARE(groups[1].toObject().value("sharePercent"), "11.1");
        QCOMPARE(groups[1].toObject().value("storageGB"), "39.8");

        const QString text = QString::fromUtf8(kestrel({"--summary", plan}).out);
        for (const char* line :
             {"Gate(1): 4 channels, 2048 kbps; recorded 8192 kbps, 88.9 % of the recording, "
              "318.0 GB",
              "Storage design: 2 recorders, 4 disks each, 8 disks in all; 0.36 TB required, 2 TB "
              "usable"})
            QVERIFY2(text.contains(QLatin1String(line)), qPrintable(text));
    }

    void reportHasTheDesignOnlyWithIt()
    {
        QByteArray json = kPlan;
        json.chop(1);
        const QString plain = m_dir.filePath("plain.pdf");
        const QString designed = m_dir.filePath("designed.pdf");
        QCOMPARE(kestrel({"--report", write("plain.kestrel", kPlan), "-o", plain}).exitCode, 0);
        QCOMPARE(kestrel({"--report", write("designed.kestrel", json + kDesign), "-o", designed})
                     .exitCode,
                 0);
        QVERIFY(!pdfText(plain).contains("Storage design"));
        const QString text = pdfText(designed).simplified();
        for (const char* expected : {"Storage design", "RAID 5", "0.36 TB", "88.9", "318.0"})
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(text));
    }

    void failuresHaveTheirExitCodes_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        const QString refused = m_dir.filePath("refused.kestrel");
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
        QTest::newRow("output not writable")
            << QStringList{"--report", m_dir.filePath("plan.kestrel"), "-o",
                           m_dir.filePath("missing/report.pdf")}
            << 1 << m_dir.filePath("missing/report.pdf") + ": could not be written\n";
    }

    void failuresHaveTheirExitCodes()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        write("plan.kestrel", kPlan);
        write("refused.kestrel", R"({"kestrelPlan": 1, "groups": [{"channels": 2000}]})");
        // A typed rate is no table's figure and stays free; the first group is taken.
        write("resolution.kestrel", R"({"kestrelPlan": 1, "groups": [{"resolution": "1080P",
              "frameRate": "30", "bitrateKbps": 1234.5}, {"resolution": "16K"}]})");
        write("framerate.kestrel", R"({"kestrelPlan": 1, "groups": [{"frameRate": "26"}]})");
        write("cameras.csv", "name,channels,resolution\nGate,4,1080P\nYard,2000,1080P\n");
        write("good.csv", "name,channels,resolution\nGate,4,1080P\n");
        const Run run = kestrel(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, QByteArray());
        // One line, and nothing else.
        const QString err = QString::fromLocal8Bit(run.err);
        QVERIFY2(err.endsWith('\n') && err.count('\n') == 1, qPrintable(err));
        if (!error.isEmpty())
            QCOMPARE(err, error);
        for (const char* output : {"r.pdf", "r.kestrel", "r.ods", "r.csv"})
            QVERIFY2(!QFile::exists(m_dir.filePath(output)), output);
    }

    // A spreadsheet program's semicolons and decimal commas, and what the editor takes for what
    // a row leaves out.
    void importMakesAPlan()
    {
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
        QCOMPARE(groups.at(1).toObject().value("name").toString(), QStringLiteral("=Hall(2)"));
        QVERIFY(groups.at(1).toObject().value("bitrateKbps").toDouble() > 0);
    }

    void exportedGroupsImportAsTheyWere_data()
    {
        QTest::addColumn<QString>("into");
        QTest::newRow("new plan") << QString();
        QTest::newRow("into the plan") << QStringLiteral("plan.kestrel");
    }

    void exportedGroupsImportAsTheyWere()
    {
        QFETCH(QString, into);
        const QString plan = write("plan.kestrel", kPlan);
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
        // The storage figures depend on the plan's calculator and the other groups.
        for (int i = 0; i < 2; ++i) {
            QJsonObject group = groups.at(groups.size() - 2 + i).toObject();
            QJsonObject expected = original.at(i).toObject();
            for (const char* planFigure : {"sharePercent", "storageGB"}) {
                group.remove(planFigure);
                expected.remove(planFigure);
            }
            if (!into.isEmpty())
                expected["name"] = expected["name"].toString().replace(QString("(%1)").arg(i + 1),
                                                                       QString("(%1)").arg(i + 3));
            QCOMPARE(group, expected);
        }

        const QString workbook = m_dir.filePath("plan.xlsx");
        QCOMPARE(kestrel({"--export", plan, "-o", workbook}).exitCode, 0);
        QFile file(workbook);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(2), QByteArray("PK"));
    }

    void helpAndVersion()
    {
        const Run help = kestrel({"--help"});
        QCOMPARE(help.exitCode, 0);
        for (const char* option : {"--summary", "--report", "--json", "--language", "--version"})
            QVERIFY2(help.out.contains(option), option);
        const Run version = kestrel({"--version"});
        QCOMPARE(version.exitCode, 0);
        QVERIFY2(QRegularExpression("^kestrel \\d+(\\.\\d+)+\\n$")
                     .match(QString::fromUtf8(version.out))
                     .hasMatch(),
                 version.out);
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
