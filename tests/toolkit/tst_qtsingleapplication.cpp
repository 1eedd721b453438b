// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The single-instance guard is only meaningful across processes, so this program re-launches
// itself: with KESTREL_TK_SINGLE_MODE set, main() plays one instance instead of running tests.
#include "localpeer.h"
#include "qtsingleapplication.h"

#include <QDir>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace
{
// These three names are the whole contract between parent and child: launch() writes them into the
// child's environment, and main() and instanceMain() read them back.
const char kModeVariable[] = "KESTREL_TK_SINGLE_MODE";
const char kIdVariable[] = "KESTREL_TK_SINGLE_ID";
const char kMessageVariable[] = "KESTREL_TK_SINGLE_MESSAGE";

// "probe" prints "running" or "free" and exits; "hold" prints the same, then keeps the
// application (and any lock it took) alive until a line or end of input arrives. "listen" is the
// first instance taking messages: it prints "free" or "running", then each message it receives,
// and ends after the first. "send" hands the message over and prints "sent" or "not sent".
int instanceMain(const QByteArray& mode, int argc, char** argv)
{
    // Each child builds its application with the id it was launched with, so two instances only
    // meet when m_id was the same at both launches.
    SharedTools::QtSingleApplication app(qEnvironmentVariable(kIdVariable), argc, argv);
    if (mode == "send") {
        // Send mode returns before isRunning is printed, so "sent" or "not sent" is its only line,
        // and answer() reads it as the first.
        const bool sent = app.sendMessage(qEnvironmentVariable(kMessageVariable), 5000);
        std::printf("%s\n", sent ? "sent" : "not sent");
        return 0;
    }
    std::printf("%s\n", app.isRunning() ? "running" : "free");
    // Stdout is a pipe to the parent, so without this flush the line could sit in a buffer while
    // answer() waits up to 30 s for it.
    std::fflush(stdout);
    if (mode == "listen") {
        // Quitting after the first message lets the listener exit with 0 once it has echoed that
        // message for the parent.
        QObject::connect(&app, &SharedTools::QtSingleApplication::messageReceived, &app,
                         [](const QString& message) {
                             std::printf("%s\n", message.toUtf8().constData());
                             std::fflush(stdout);
                             QCoreApplication::quit();
                         });
        // Failing to listen returns 1, which the parent sees as a wrong exit code.
        if (!app.listenForMessages())
            return 1;
        return app.exec();
    }
    if (mode == "hold") {
        // Blocks until the parent writes a line or closes the write channel, keeping the
        // application, and whatever it took, alive until then.
        std::string line;
        std::getline(std::cin, line);
    }
    return 0;
}
} // namespace

class TestQtSingleApplication : public QObject
{
    Q_OBJECT

private:
    QString m_id;

    std::unique_ptr<QProcess> launch(const char* mode, const QString& message = QString())
    {
        // The child is this same executable, with the system environment plus mode, id and
        // message; the message is inserted even when empty.
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kModeVariable), QString::fromLatin1(mode));
        environment.insert(QString::fromLatin1(kIdVariable), m_id);
        environment.insert(QString::fromLatin1(kMessageVariable), message);
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->setReadChannel(QProcess::StandardOutput);
        process->start(QCoreApplication::applicationFilePath(), QStringList());
        return process;
    }

    // The first line an instance prints: "running" or "free".
    static QByteArray answer(QProcess& process)
    {
        // Loops because a read may deliver only part of a line. On a 30 s timeout it returns a
        // marked string with stderr, so the QCOMPARE shows why it failed.
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(30000))
                return "no answer: " + process.readAllStandardError();
        }
        return process.readLine().trimmed();
    }

    QByteArray probe()
    {
        const std::unique_ptr<QProcess> process = launch("probe");
        const QByteArray result = answer(*process);
        // A hang or a non-zero exit is turned into its own string, so it can never compare equal
        // to "free" or "running".
        if (!process->waitForFinished() || process->exitCode() != 0)
            return "failed exit: " + process->readAllStandardError();
        return result;
    }

    QStringList lockFiles() const
    {
        // Matches any file in the temp folder whose name contains the id. cleanup() expects none,
        // so every test must leave its instances ended and their files gone.
        return QDir::temp().entryList({QLatin1Char('*') + m_id + QLatin1Char('*')}, QDir::Files);
    }

private slots:
    void init()
    {
        // A new UUID for each test and each data row keeps locks from earlier rows or runs out of
        // the way.
        m_id = QStringLiteral("kestrel-test-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

    void cleanup() { QCOMPARE(lockFiles(), QStringList()); }

    void firstInstanceHoldsOthersOff_data()
    {
        QTest::addColumn<bool>("ageLock");
        QTest::newRow("fresh lock") << false;
        // A long-running first instance must keep its lock however old the file gets.
        QTest::newRow("lock file an hour old") << true;
    }

    void firstInstanceHoldsOthersOff()
    {
        QFETCH(bool, ageLock);
        // Confirms that nothing holds the id before the first instance starts.
        QCOMPARE(probe(), QByteArray("free"));

        const std::unique_ptr<QProcess> first = launch("hold");
        QCOMPARE(answer(*first), QByteArray("free"));
        QCOMPARE(lockFiles().size(), 1);
        if (ageLock) {
            // Opened only to set the modification time back 3600 s; the probes below must still
            // report "running".
            QFile lock(QDir::temp().filePath(lockFiles().constFirst()));
            QVERIFY(lock.open(QIODevice::ReadOnly));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }
        // A second probe checks that the first probe did not take over or release the lock.
        QCOMPARE(probe(), QByteArray("running"));
        QCOMPARE(probe(), QByteArray("running"));

        first->write("quit\n");
        QVERIFY(first->waitForFinished());
        // The lock is only released by a normal exit, and the probe that follows proves it.
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);
        QCOMPARE(probe(), QByteArray("free"));
    }

    void otherIdsDoNotInterfere()
    {
        const std::unique_ptr<QProcess> first = launch("hold");
        QCOMPARE(answer(*first), QByteArray("free"));
        const QString heldId = m_id;
        // Only the id changes. A child with the altered id must find it free while the original is
        // held, and the id is restored so cleanup() checks the held id.
        m_id += QStringLiteral("-other");
        QCOMPARE(probe(), QByteArray("free"));
        m_id = heldId;
        // End of input is the other way a hold ends.
        first->closeWriteChannel();
        QVERIFY(first->waitForFinished());
    }

    void crashedInstanceDoesNotBlock()
    {
        const std::unique_ptr<QProcess> crashed = launch("hold");
        QCOMPARE(answer(*crashed), QByteArray("free"));
        crashed->kill(); // SIGKILL: no chance to remove the lock file
        QVERIFY(crashed->waitForFinished());
        // The killed instance leaves its file behind, so the next one must take over a stale lock
        // file rather than treat it as held.
        QCOMPARE(lockFiles().size(), 1);

        const std::unique_ptr<QProcess> next = launch("hold");
        QCOMPARE(answer(*next), QByteArray("free"));
        QCOMPARE(probe(), QByteArray("running")); // and the new one really holds the lock
        next->closeWriteChannel();
        QVERIFY(next->waitForFinished());
    }

    void laterInstanceHandsTheFirstAMessage()
    {
        // Non-ASCII text and a space check that the message keeps its content through UTF-8
        // between the processes.
        const QString message = QString::fromUtf8("/tmp/Склад 北 plan.kestrel");
        const std::unique_ptr<QProcess> first = launch("listen");
        QCOMPARE(answer(*first), QByteArray("free"));
        const std::unique_ptr<QProcess> second = launch("send", message);
        QCOMPARE(answer(*second), QByteArray("sent"));
        // The listener's second line is the message it received.
        QCOMPARE(QString::fromUtf8(answer(*first)), message);
        QVERIFY(first->waitForFinished());
        QCOMPARE(first->exitCode(), 0);
        QVERIFY(second->waitForFinished());
    }

    // Two peers of one name in this process; the sender blocks, so it runs on a thread of its
    // own while this one takes the message.
    void peerTakesWholeMessagesOnly_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("taken");
        QTest::newRow("path") << QStringLiteral("/home/a b/plan.kestrel") << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("at the limit")
            << QString(SharedTools::LocalPeer::kMaxMessageBytes, QLatin1Char('x')) << true;
        QTest::newRow("over the limit")
            << QString(SharedTools::LocalPeer::kMaxMessageBytes + 1, QLatin1Char('x')) << false;
    }

    void peerTakesWholeMessagesOnly()
    {
        QFETCH(QString, message);
        QFETCH(bool, taken);
        const QString name = QDir(QDir::tempPath()).filePath(m_id + QStringLiteral(".socket"));
        SharedTools::LocalPeer receiver(name);
        QVERIFY(receiver.listen());
        QSignalSpy received(&receiver, &SharedTools::LocalPeer::messageReceived);
        // sent starts at the opposite of the expected result, so a sender that never assigns it
        // fails the comparison.
        bool sent = !taken;
        std::unique_ptr<QThread> sender(QThread::create(
            [&] { sent = SharedTools::LocalPeer(name).sendMessage(message, 5000); }));
        sender->start();
        // QTRY keeps this thread's event loop running, which the receiver needs to accept the
        // connection while the sender thread blocks.
        QTRY_VERIFY(sender->isFinished());
        QCOMPARE(sent, taken);
        if (taken) {
            QTRY_COMPARE(received.count(), 1);
            QCOMPARE(received.constFirst().constFirst().toString(), message);
        }
        // One more event pass lets a late or partial delivery show up in the count.
        QCoreApplication::processEvents();
        QCOMPARE(received.count(), taken ? 1 : 0);
    }

    void messageWithoutListenerIsNotSent()
    {
        const QString name = QDir(QDir::tempPath()).filePath(m_id + QStringLiteral(".socket"));
        // Nothing listens on this name. The short 200 ms timeout keeps the test quick.
        QVERIFY(!SharedTools::LocalPeer(name).sendMessage(QStringLiteral("plan"), 200));
    }
};

int main(int argc, char** argv)
{
    const QByteArray mode = qgetenv(kModeVariable);
    // A child must not build a QCoreApplication here, because instanceMain constructs its own
    // application object.
    if (!mode.isEmpty())
        return instanceMain(mode, argc, argv);
    QCoreApplication app(argc, argv);
    TestQtSingleApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qtsingleapplication.moc"
