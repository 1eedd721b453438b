// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// A later start hands its plan to the running window. Both ends of the channel are in this
// process; the sender waits for its answer, so it runs on a thread of its own.
#include "app/startup.h"
#include "catalogue/configuremanager.h"
#include "localpeer.h"
#include "mainwindow/kestrelmainpage.h"
#include "mainwindow/plansession.h"
#include "modaldriver.h"
#include "testdatadir.h"
#include "testhome.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <QThread>
#include <QUuid>

#include <memory>

namespace
{
// Contents written to plan.kestrel. Its "name" is what the window title is checked against after
// the handover ("Handed over - Kestrel"), and its one group of four channels gives the plan
// something to open.
const char kPlan[] = R"({"kestrelPlan": 1, "name": "Handed over", "standard": "PAL",
  "groups": [{"type": "IPC", "name": "Gate", "channels": 4, "encoding": "H.264",
              "resolution": "1080P", "frameRate": "25", "bitrateKbps": 4096, "use": "both"}]})";
} // namespace

class TestPlanHandOver : public QObject
{
    Q_OBJECT

private:
    // Shared by every row; each run first checks that it is valid before building any data.
    TestHome m_home;

private slots:
    void handedPlanOpensThroughTheUnsavedChangesQuestion_data()
    {
        // When true, one device is added before the handover, so the page holds a change that has
        // not been saved.
        QTest::addColumn<bool>("unsaved");
        // The objectName of the button the dialog driver clicks; empty when no dialog is expected
        // at all.
        QTest::addColumn<QString>("answer");
        // Whether the handed plan ends up as the session's file.
        QTest::addColumn<bool>("opened");
        QTest::newRow("nothing unsaved") << false << QString() << true;
        QTest::newRow("unsaved, discarded") << true << "btnDiscard" << true;
        QTest::newRow("unsaved, cancelled") << true << "btnCancel" << false;
    }

    void handedPlanOpensThroughTheUnsavedChangesQuestion()
    {
        QFETCH(bool, unsaved);
        QFETCH(QString, answer);
        QFETCH(bool, opened);
        QVERIFY(m_home.isValid());
        TestDataDir data;
        QVERIFY(data.copyShippedData());
        QVERIFY(data.writeFile("plan.kestrel", kPlan));
        const QString plan = data.filePath("plan.kestrel");
        // The copied Setup.xml goes into the ConfigureManager singleton before the page is built,
        // so the page starts from shipped settings.
        apt::ConfigureManager::GetInstance()->load(data.filePath("Setup.xml"));

        KestrelMainPage page;
        page.initConnections();
        page.resize(1280, 760);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        if (unsaved)
            page.getDeviceEditor()->findChild<QAbstractButton*>("m_btnAddDevice")->click();
        // Minimised on purpose: the handover must bring the window back, checked further down.
        page.showMinimized();

        // A fresh name under the temp folder keeps the channel from meeting another run's or a
        // running program's.
        const QString name =
            QDir(QDir::tempPath()).filePath(QUuid::createUuid().toString(QUuid::WithoutBraces));
        SharedTools::LocalPeer running(name);
        QVERIFY(running.listen());
        // The receiving end opens each path it hears about on this page.
        connect(&running, &SharedTools::LocalPeer::messageReceived, &page,
                [&page](const QString& path) { apt::openHandedOverPlan(&page, path); });
        ModalDriver driver(
            [&](QWidget* dialog) { dialog->findChild<QAbstractButton*>(answer)->click(); });

        bool sent = false;
        // The sender blocks for up to 5000 while it waits for its answer, so it gets its own
        // thread. The main thread stays free to serve the listening peer. `sent` is read only
        // after the thread has finished.
        std::unique_ptr<QThread> later(
            QThread::create([&] { sent = SharedTools::LocalPeer(name).sendMessage(plan, 5000); }));
        later->start();
        // QTRY keeps the main event loop turning while it waits, which lets the message arrive and
        // be answered.
        QTRY_VERIFY(later->isFinished());
        QVERIFY(sent);
        // Restored in every row, even when the plan is then refused.
        QTRY_VERIFY(!(page.windowState() & Qt::WindowMinimized));
        if (opened) {
            QTRY_COMPARE(page.planSession()->filePath(), plan);
            QCOMPARE(page.windowTitle(), QStringLiteral("Handed over - Kestrel"));
        } else {
            // Cancelling still shows the question exactly once, and the session keeps no file.
            QTRY_COMPARE(driver.seen, QStringList{"NM_Kestrel::SaveChangesDialog"});
            QVERIFY(page.planSession()->filePath().isEmpty());
        }
        // With nothing unsaved, the plan opens without any dialog at all.
        QCOMPARE(driver.seen.size(), unsaved ? 1 : 0);
    }
};

QTEST_MAIN(TestPlanHandOver)
#include "tst_planhandover.moc"
