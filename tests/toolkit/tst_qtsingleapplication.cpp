// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The single-instance guard is only meaningful across processes, so this program re-launches
// itself: with KESTREL_TK_SINGLE_MODE set, main() plays one instance instead of running tests.
#include "qtsingleapplication.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <QUuid>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace
{
const char kModeVariable[] = "KESTREL_TK_SINGLE_MODE";
const char kIdVariable[] = "KESTREL_TK_SINGLE_ID";

// "probe" prints "running" or "free" and exits; "hold" prints the same, then keeps the
// application (and any lock it took) alive until a line or end of input arrives.
int instanceMain(const QByteArray& mode, int argc, char** argv)
{
    SharedTools::QtSingleApplication app(qEnvironmentVariable(kIdVariable), argc, argv);
    std::printf("%s\n", app.isRunning() ? "running" : "free");
    std::fflush(stdout);
    if (mode == "hold") {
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

    std::unique_ptr<QProcess> launch(const char* mode)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(kModeVariable), QString::fromLatin1(mode));
        environment.insert(QString::fromLatin1(kIdVariable), m_id);
        process->setProcessEnvironment(environment);
        process->setProcessChannelMode(QProcess::SeparateChannels);
        process->setReadChannel(QProcess::StandardOutput);
        process->start(QCoreApplication::applicationFilePath(), QStringList());
        return process;
    }

    // The first line an instance prints: "running" or "free".
    static QByteArray answer(QProcess& process)
    {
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
        if (!process->waitForFinished() || process->exitCode() != 0)
            return "failed exit: " + process->readAllStandardError();
        return result;
    }

    QStringList lockFiles() const
    {
        return QDir::temp().entryList({QLatin1Char('*') + m_id + QLatin1Char('*')}, QDir::Files);
    }

private slots:
    void init()
    {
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
        QCOMPARE(probe(), QByteArray("free"));

        const std::unique_ptr<QProcess> first = launch("hold");
        QCOMPARE(answer(*first), QByteArray("free"));
        QCOMPARE(lockFiles().size(), 1);
        if (ageLock) {
            QFile lock(QDir::temp().filePath(lockFiles().constFirst()));
            QVERIFY(lock.open(QIODevice::ReadOnly));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }
        QCOMPARE(probe(), QByteArray("running"));
        QCOMPARE(probe(), QByteArray("running"));

        first->write("quit\n");
        QVERIFY(first->waitForFinished());
        QCOMPARE(first->exitStatus(), QProcess::NormalExit);
        QCOMPARE(first->exitCode(), 0);
        QCOMPARE(probe(), QByteArray("free"));
    }

    void otherIdsDoNotInterfere()
    {
        const std::unique_ptr<QProcess> first = launch("hold");
        QCOMPARE(answer(*first), QByteArray("free"));
        const QString heldId = m_id;
        m_id += QStringLiteral("-other");
        QCOMPARE(probe(), QByteArray("free"));
        m_id = heldId;
        first->closeWriteChannel();
        QVERIFY(first->waitForFinished());
    }

    void crashedInstanceDoesNotBlock()
    {
        const std::unique_ptr<QProcess> crashed = launch("hold");
        QCOMPARE(answer(*crashed), QByteArray("free"));
        crashed->kill(); // SIGKILL: no chance to remove the lock file
        QVERIFY(crashed->waitForFinished());
        QCOMPARE(lockFiles().size(), 1);

        const std::unique_ptr<QProcess> next = launch("hold");
        QCOMPARE(answer(*next), QByteArray("free"));
        QCOMPARE(probe(), QByteArray("running")); // and the new one really holds the lock
        next->closeWriteChannel();
        QVERIFY(next->waitForFinished());
    }
};

int main(int argc, char** argv)
{
    const QByteArray mode = qgetenv(kModeVariable);
    if (!mode.isEmpty())
        return instanceMain(mode, argc, argv);
    QCoreApplication app(argc, argv);
    TestQtSingleApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_qtsingleapplication.moc"
