// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// Start-up refusals are only visible from outside: these cases run the real program.
#include "testdatadir.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>

#include <csignal>
#include <memory>

namespace
{
const int kRefused = 255; // the program's -1 as the parent sees it

// Writes an offscreen platform config for one screen of the given size and gives its path, or an
// empty string if the write failed; 800 and 600 give screen-800x600.json.
QString screenConfig(const TestDataDir& data, int width, int height)
{
    const QString name = QStringLiteral("screen-%1x%2.json").arg(width).arg(height);
    const QByteArray json = QStringLiteral(R"({"screens":[{"name":"test","x":0,"y":0,)"
                                           R"("width":%1,"height":%2}]})")
                                .arg(width)
                                .arg(height)
                                .toUtf8();
    return data.writeFile(name, json) ? data.filePath(name) : QString();
}
} // namespace

// Runs the built program as a child process with a fresh data folder per case and judges it only
// by its output and exit code.
class TestKestrelProcess : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;

    // Every start in a case uses the same m_data, so two starts share one temporary folder and
    // home and so see each other's instance lock.
    std::unique_ptr<QProcess> start(int screenWidth, int screenHeight,
                                    const QStringList& arguments = QStringList())
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The offscreen platform reads its screen from the config file, so the program sees the
        // size the case chose.
        environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=" +
                                                  screenConfig(*m_data, screenWidth, screenHeight));
        environment.insert("QT_FORCE_STDERR_LOGGING", "1");
        environment.insert("KESTREL_DATA_DIR", m_data->path());
        environment.insert("KESTREL_TEST_CLOSE_STARTUP_DIALOGS", "1");
        // The skin's debug line tells when the program is up; debug output is off by default.
        environment.insert("QT_LOGGING_RULES", "kestrel.startup.debug=true");
        // Its own temporary folder gives the program an instance lock no other run shares.
        environment.insert("TMPDIR", m_data->filePath("tmp"));
        // Nor may the user's own settings change what the program shows.
        environment.insert("HOME", m_data->filePath("home"));
        environment.insert("XDG_CONFIG_HOME", m_data->filePath("home/.config"));
        process->setProcessEnvironment(environment);
        // stderr goes into the same channel as stdout, so one read sees every log line.
        process->setProcessChannelMode(QProcess::MergedChannels);
        process->start(QStringLiteral(KESTREL_PROGRAM_DIR "/kestrel"), arguments);
        return process;
    }

    // Reads the program's output until the line appears or the program ends.
    static bool waitForLine(QProcess& process, const QByteArray& text, QByteArray* seen)
    {
        // Output arrives in chunks, so it builds up in seen and each check covers all text so far;
        // 30 seconds without output, or the program ending, returns false, and seen then holds the
        // text for the failure message.
        while (!seen->contains(text)) {
            if (!process.waitForReadyRead(30000))
                return false;
            *seen += process.readAll();
        }
        return true;
    }

    static QByteArray finish(QProcess& process, int* exitCode)
    {
        // On a timeout the returned text becomes the failure message and exitCode keeps the
        // caller's value.
        if (!process.waitForFinished(30000))
            return "did not finish";
        *exitCode = process.exitCode();
        return process.readAll();
    }

private slots:
    // Each case gets a new data folder with a tmp folder, a copy of the shipped Setup.xml and a
    // link to the built plugins folder.
    void init()
    {
        m_data = std::make_unique<TestDataDir>();
        QVERIFY(QDir().mkpath(m_data->filePath("tmp")));
        QVERIFY(QFile::copy(QStringLiteral(KESTREL_PROGRAM_DIR "/Setup.xml"),
                            m_data->filePath("Setup.xml")));
        QVERIFY(QFile::link(QStringLiteral(KESTREL_PROGRAM_DIR "/plugins"),
                            m_data->filePath("plugins")));
    }

    void cleanup() { m_data.reset(); }

    // Copies the listed catalogue files, two of them in subfolders, from the program folder; it
    // gives false as soon as one cannot be read or written.
    bool copyCatalogue() const
    {
        const QDir program(QStringLiteral(KESTREL_PROGRAM_DIR));
        for (const char* name : {"IPCBitrateConfig.xml", "DVRBitrateConfig.xml", "Frame.xml",
                                 "Scene.csv", "IPCBitrate/H.264.csv", "DVRBitrate/H.264.csv"}) {
            QFile source(program.filePath(QLatin1String(name)));
            if (!source.open(QIODevice::ReadOnly) ||
                !m_data->writeFile(QLatin1String(name), source.readAll()))
                return false;
        }
        return true;
    }

    // At 800x600 the program asks about the display, the question counts as declined, and start-up
    // ends with the refusal code.
    void smallDisplayQuestionDeclinedEndsStartUp()
    {
        auto process = start(800, 600);
        int exitCode = 0;
        const QByteArray output = finish(*process, &exitCode);
        QVERIFY2(output.contains("Display resolution less than 1024*768"), output);
        QCOMPARE(exitCode, kRefused);
    }

    void secondInstanceIsRefusedAndAKilledOneIsNot()
    {
        // Waiting for the skin line ensures the first instance is up before the second start.
        auto first = start(1366, 768);
        QByteArray firstOutput;
        QVERIFY2(waitForLine(*first, "[Tool]LoadSkin = CommonSkin Success", &firstOutput),
                 firstOutput);

        auto second = start(1366, 768);
        int exitCode = 0;
        const QByteArray secondOutput = finish(*second, &exitCode);
        QVERIFY2(secondOutput.contains("Kestrel is already running."), secondOutput);
        QCOMPARE(exitCode, kRefused);

        // A crashed instance leaves its lock file behind; it must not refuse the next start,
        // which then goes on to the display check.
        ::kill(pid_t(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(30000));
        // The third start uses 800x600, so the display message proves it got past the instance
        // check.
        auto third = start(800, 600);
        const QByteArray thirdOutput = finish(*third, &exitCode);
        QVERIFY2(!thirdOutput.contains("already running"), thirdOutput);
        QVERIFY2(thirdOutput.contains("Display resolution less than 1024*768"), thirdOutput);
    }

    // A double click on a plan while the program runs: the running window opens it.
    void secondStartWithAPlanHandsItOver()
    {
        auto first = start(1366, 768);
        QByteArray firstOutput;
        QVERIFY2(waitForLine(*first, "[Tool]LoadSkin = CommonSkin Success", &firstOutput),
                 firstOutput);
        QVERIFY(m_data->writeFile("plans/north.kestrel", R"({"kestrelPlan": 1, "groups": []})"));

        auto second = start(1366, 768, {m_data->filePath("plans/north.kestrel")});
        // Starting from -1 keeps an unset exit code from passing as 0.
        int exitCode = -1;
        const QByteArray secondOutput = finish(*second, &exitCode);
        QCOMPARE(exitCode, 0);
        QVERIFY2(!secondOutput.contains("already running"), secondOutput);
        QVERIFY2(secondOutput.contains("[Tool]Plan handed to the running instance"), secondOutput);
        QVERIFY2(
            waitForLine(*first, "[Tool]Opening a plan handed over by another start", &firstOutput),
            firstOutput);

        ::kill(pid_t(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(30000));
    }

    void catalogueProblemsShowInOneWarning_data()
    {
        QTest::addColumn<bool>("broken");
        QTest::newRow("every file read") << false;
        QTest::newRow("Frame.xml a pipe, Scene.csv a folder") << true;
    }

    void catalogueProblemsShowInOneWarning()
    {
        QFETCH(bool, broken);
        QVERIFY(copyCatalogue());
        const QString frames = m_data->filePath("Frame.xml");
        const QString scenes = m_data->filePath("Scene.csv");
        if (broken) {
            // A pipe would hold start-up for ever if it were opened.
            QVERIFY(QFile::remove(frames) && ::mkfifo(QFile::encodeName(frames), 0600) == 0);
            QVERIFY(QFile::remove(scenes) && QDir().mkpath(scenes));
        }

        auto process = start(1366, 768);
        QByteArray output;
        // The program is killed whether or not the line came, since it would not end on its own.
        const bool checked = waitForLine(*process, "[Tool]Catalogue files checked", &output);
        process->kill();
        process->waitForFinished(30000);
        QVERIFY2(checked, output);
        const QString text = QString::fromLocal8Bit(output);
        if (!broken) {
            QVERIFY2(!text.contains("Start-up dialog"), output);
            return;
        }
        // Both problems must appear inside one start-up dialog, each with its path and reason.
        QCOMPARE(text.count("Start-up dialog"), 1);
        QVERIFY2(text.contains(frames + ": it cannot be opened for reading"), output);
        QVERIFY2(text.contains(scenes + ": it is a folder, not a file"), output);
    }
};

QTEST_GUILESS_MAIN(TestKestrelProcess)
#include "tst_kestrelprocess.moc"
