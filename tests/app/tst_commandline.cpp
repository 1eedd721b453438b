// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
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
        QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 2 << "";
        QTest::newRow("both") << QStringList{"--summary", "a", "--report", "b"} << 2 << "";
        QTest::newRow("report without output") << QStringList{"--report", "a"} << 2 << "";
        QTest::newRow("unknown language")
            << QStringList{"--report", "a", "-o", "b", "--language", "fr"} << 2 << "";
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
        const Run run = kestrel(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, QByteArray());
        // One line, and nothing else.
        const QString err = QString::fromLocal8Bit(run.err);
        QVERIFY2(err.endsWith('\n') && err.count('\n') == 1, qPrintable(err));
        if (!error.isEmpty())
            QCOMPARE(err, error);
        QVERIFY(!QFile::exists(m_dir.filePath("r.pdf")));
    }

    void helpAndVersion()
    {
        const Run help = kestrel({"--help"});
        QCOMPARE(help.exitCode, 0);
        for (const char* option : {"--summary", "--report", "--json", "--language", "--version"})
            QVERIFY2(help.out.contains(option), option);
        const Run version = kestrel({"--version"});
        QCOMPARE(version.exitCode, 0);
        QCOMPARE(version.out, QByteArray("kestrel " KESTREL_PROJECT_VERSION "\n"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
