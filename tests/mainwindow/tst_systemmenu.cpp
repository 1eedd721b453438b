// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/menu.h"
#include "desktopopenrecorder.h"
#include "fakeupdateserver.h"
#include "mainwindow/aboutdialog.h"
#include "mainwindow/kestrelmainpage.h"
#include "mainwindow/upgradetool.h"
#include "modaldriver.h"
#include "nextmodal.h"
#include "testdatadir.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace
{
QByteArray setupXml(int versionType)
{
    return "<Setup><VersionType><Value>" + QByteArray::number(versionType) +
           "</Value></VersionType></Setup>";
}

// The text of the next modal dialog, which is then closed.
void readAndCloseNextModal(QString* text, bool* coveredMeanwhile, const KestrelMainPage* window)
{
    // The tests call this before the action that opens the dialog, and the handler reads isCovered
    // while that dialog is still open, so the flag shows the cover during the dialog and not after
    // it.
    whenModal([=](QWidget* dialog) {
        *coveredMeanwhile = window->isCovered();
        // The visible label texts are joined with no separator, in child order, so an exact
        // comparison such as the one in manualCheckWithoutUpdateSaysSo works only while one label
        // carries text.
        const QList<QLabel*> labels = dialog->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            // isVisibleTo(dialog) is relative to the dialog, so labels it hides are skipped even
            // before the dialog is on screen; empty labels add nothing.
            if (label->isVisibleTo(dialog) && !label->text().isEmpty())
                *text += label->text();
        }
        // Closing the dialog lets the call that opened it return, so the test continues with text
        // and coveredMeanwhile filled in.
        dialog->close();
    });
}
} // namespace

class TestSystemMenu : public QObject
{
    Q_OBJECT

private:
    // Made anew in init and dropped in cleanup, so every test starts from the shipped data with
    // its own Setup.xml and Upgrade.xml.
    std::unique_ptr<TestDataDir> m_data;
    // Temporary home for the whole run; HOME and XDG_CONFIG_HOME point into it, so settings and
    // downloads written by the page stay inside it.
    QTemporaryDir m_home;

    // An empty server address makes every check answer "no update" at once.
    std::unique_ptr<KestrelMainPage> window(int versionType, const QString& server = QString(),
                                            int prompt = 1)
    {
        // server is inserted without escaping, so it must be a plain address; prompt 0 makes the
        // tool start in the no-prompt state, as foundUpdateIsOfferedUnlessPromptIsOff checks
        // through isNoPrompt.
        const QByteArray upgradeXml = "<Upgrade><ServerAddress><Value>" + server.toUtf8() +
                                      "</Value></ServerAddress><Prompt><Value>" +
                                      QByteArray::number(prompt) + "</Value></Prompt></Upgrade>";
        // Both files are written before the page exists, because upgradeTool() already reflects
        // them as soon as window returns, as versionTypeOneHasNoUpdateTool checks.
        if (!m_data->writeFile("Setup.xml", setupXml(versionType)) ||
            !m_data->writeFile("Upgrade.xml", upgradeXml))
            return nullptr;
        auto page = std::make_unique<KestrelMainPage>();
        // Connections are made in a separate call after construction; doing it here gives every
        // test a page whose About panel signals and menu button are already wired.
        page->initConnections();
        // A fixed size gives every test the same layout.
        page->resize(1200, 760);
        return page;
    }

private slots:
    void initTestCase()
    {
        // Where a download would land.
        QVERIFY(m_home.isValid());
        // Set once, before any test builds a window, so every QStandardPaths lookup in the run
        // resolves under m_home.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // Set as well as HOME because, when XDG_CONFIG_HOME is set, QStandardPaths takes the
        // config location from it and not from HOME.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    }

    void init()
    {
        m_data = std::make_unique<TestDataDir>();
        // The shipped files are copied first; window() then overwrites Setup.xml and Upgrade.xml
        // and leaves the rest as shipped.
        QVERIFY(m_data->copyShippedData());
    }

    // Each test's page is a local variable and is destroyed before this runs, so no window
    // outlives its data folder.
    void cleanup() { m_data.reset(); }

    void versionTypeOneHasNoUpdateTool()
    {
        const auto page = window(1);
        // With VersionType 1 the page makes no upgrade tool at all.
        QVERIFY(!page->upgradeTool());
        // Nothing is scheduled either: showing the window runs no check and opens nothing.
        page->show();
        // Waiting for the window to be exposed gives any check tied to showing the time to run
        // before the test looks for a modal dialog.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVERIFY(!QApplication::activeModalWidget());
    }

    void automaticCheckRunsOnceAndSaysNothing()
    {
        const auto page = window(0);
        QVERIFY(page->upgradeTool());
        QSignalSpy checks(page->upgradeTool(), &UpgradeTool::signalUpdateCheckOver);
        // Show, hide and show again: the check must follow the first show only.
        page->show();
        page->hide();
        page->show();
        // The empty server address makes the answer come at once, so 5 s is only a ceiling.
        QVERIFY(checks.wait(5000));
        QCOMPARE(checks.count(), 1);
        // The signal's first argument is false: no update was found.
        QCOMPARE(checks.first().first().toBool(), false);
        QVERIFY(!QApplication::activeModalWidget());
        // A further 1.5 s without a signal is how the test shows that the second show started no
        // check.
        QVERIFY(!checks.wait(1500)); // no second check from the second show
    }

    void manualCheckWithoutUpdateSaysSo()
    {
        const auto page = window(0);
        QString text;
        // Starts true, so the test fails unless the handler really ran and found no cover.
        bool covered = true;
        readAndCloseNextModal(&text, &covered, page.get());
        // Emitting the About panel's signal directly starts a manual check without going through
        // the menu.
        emit page->aboutPanel()->siganlBtn2Clicked();
        // Unlike the automatic check, which stays silent, a manual check tells the user that there
        // is nothing new.
        QCOMPARE(text, QStringLiteral("Currently the latest version."));
        QVERIFY(!covered);
        QVERIFY(!page->upgradeTool()->isNoPrompt());
    }

    void foundUpdateIsOfferedUnlessPromptIsOff()
    {
        FakeUpdateServer server;
        QVERIFY(server.start());
        server.answer("/update.xml", 200, FakeUpdateServer::updateXml("Kestrel", "9.9.9.9"));
        const auto page = window(0, server.address(), 0);
        QVERIFY(page->upgradeTool()->isNoPrompt());

        // Closes whatever modal dialog opens and notes its class.
        QStringList offered;
        QTimer closer;
        // A zero interval fires on every pass of the event loop, including the nested loop of a
        // modal dialog, so any dialog that opens is named and closed.
        closer.setInterval(0);
        connect(&closer, &QTimer::timeout, [&offered] {
            if (QWidget* dialog = QApplication::activeModalWidget()) {
                offered << QString::fromLatin1(dialog->metaObject()->className());
                dialog->close();
            }
        });
        closer.start();

        QSignalSpy checks(page->upgradeTool(), &UpgradeTool::signalUpdateCheckOver);
        page->show();
        QVERIFY(checks.wait(5000));
        // The automatic check found the update but, with prompting off, offered nothing.
        QCOMPARE(checks.first().first().toBool(), true);
        QCOMPARE(offered, QStringList());

        emit page->aboutPanel()->siganlBtn2Clicked(); // a manual check asks again
        // The count is already 2 right after the emit, with no wait, so the manual check finishes
        // within the call.
        QCOMPARE(checks.count(), 2);
        QCOMPARE(offered, QStringList{QStringLiteral("UpgradeTool")});
        // After the manual check, prompting is on again.
        QVERIFY(!page->upgradeTool()->isNoPrompt());
    }

    void sceneTemplateDialogRunsUnderCover()
    {
        const auto page = window(0);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QString text;
        bool covered = false;
        QString dialogClass;
        // The single-shot timer fires inside the dialog's modal loop, where it records which
        // dialog class opened.
        QTimer::singleShot(0, [&dialogClass] {
            if (QWidget* dialog = QApplication::activeModalWidget())
                dialogClass = QString::fromLatin1(dialog->metaObject()->className());
        });
        readAndCloseNextModal(&text, &covered, page.get());
        // The call returns only after the handler from readAndCloseNextModal has closed the
        // dialog.
        page->OnMenuUpdateClicked();
        QCOMPARE(dialogClass, QStringLiteral("UpdateDialog"));
        // The page was covered while the dialog was open and is uncovered again once it has
        // closed.
        QVERIFY(covered);
        QVERIFY(!page->isCovered());
    }

    void f1WithoutManualShowsHintUnderCover()
    {
        const auto page = window(0);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QString text;
        bool covered = false;
        readAndCloseNextModal(&text, &covered, page.get());
        // The test data holds no user manual, so F1 can only show the hint.
        QTest::keyClick(page.get(), Qt::Key_F1);
        // contains is used rather than an exact match because the dialog may show more text; on
        // failure the text actually read is printed.
        QVERIFY2(text.contains(QStringLiteral("No user manual found.")), qPrintable(text));
        QVERIFY(covered);
        QVERIFY(!page->isCovered());
    }

    void systemMenuButtonPopsTheAboutMenu()
    {
        const auto page = window(0);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto* menu = page->findChild<aptui::Menu*>(QStringLiteral("aboutMenu"));
        QVERIFY(menu);
        // The About panel is the menu's one and only action.
        QCOMPARE(menu->actions(), QList<QAction*>{page->aboutPanel()});
        QTest::mouseClick(page->findChild<QWidget*>(QStringLiteral("m_btnSystemMenu")),
                          Qt::LeftButton);
        // QTRY_VERIFY polls, because the popup may appear after the click has returned.
        QTRY_VERIFY(menu->isVisible());

        // The licences button shows the licence texts in the program, under the cover, and
        // closes the menu.
        DesktopOpenRecorder recorder;
        bool covered = false;
        // whileModal reports whether a dialog appeared at all; the first function checks the
        // dialog and accepts it, and the second is the action that opens it.
        const bool shown = whileModal(
            [&covered, &page](QDialog* dialog) {
                covered = page->isCovered();
                QCOMPARE(dialog->objectName(), QStringLiteral("LicensesDialog"));
                dialog->accept();
            },
            [&page] { emit page->aboutPanel()->siganlBtn1Clicked(); });
        QVERIFY(shown);
        QVERIFY(covered);
        // The menu closes once the licence dialog has been dealt with.
        QTRY_VERIFY(!menu->isVisible());
        QVERIFY(!page->isCovered());
        // The recorder shows that nothing was handed to the desktop to open.
        QVERIFY(recorder.opened.isEmpty());
    }

    void closingTheWindowCancelsTheDownload()
    {
        FakeUpdateServer server;
        QVERIFY(server.start());
        server.answer("/update.xml", 200,
                      FakeUpdateServer::updateXml("Kestrel", "9.9.9.9", "/p/setup.bin"));
        // A new chunk every 100 ms keeps the download running long enough to close the window
        // part-way through it.
        server.answerTrickle("/p/setup.bin", FakeUpdateServer::okHead(), 100);
        const auto page = window(0, server.address(), 1);
        QStringList holding; // windows that would keep the program alive after the close

        // Takes the offer; once bytes come, closes the window and confirms the exit.
        bool closing = false;
        // The handler runs for each modal dialog: it confirms the offer and the exit question, and
        // starts the close once the download shows progress.
        ModalDriver driver([&](QWidget* dialog) {
            const QString name = QString::fromLatin1(dialog->metaObject()->className());
            if (name == QLatin1String("UpgradeTool") ||
                name == QLatin1String("NM_Kestrel::TipDialog")) {
                dialog->findChild<QAbstractButton*>(QStringLiteral("btnConfirm"))->click();
            } else if (name == QLatin1String("NM_Kestrel::DownloadDialog") && !closing &&
                       ModalDriver::labelText(dialog, "m_labelProgress") !=
                           QLatin1String("0 bytes received")) {
                // Set before the close is scheduled, so the close is queued once however often the
                // download dialog is handled.
                closing = true;
                // The close runs from a queued call with the page as context, outside the handler;
                // right after it, any visible top-level window with WA_QuitOnClose is recorded as
                // one that would keep the program running.
                QTimer::singleShot(0, page.get(), [&page, &holding] {
                    page->close();
                    const QWidgetList windows = QApplication::topLevelWidgets();
                    for (const QWidget* window : windows) {
                        if (window->isVisible() && window->testAttribute(Qt::WA_QuitOnClose))
                            holding << QString::fromLatin1(window->metaObject()->className());
                    }
                });
            } else if (name == QLatin1String("NM_Kestrel::WarningDialog")) {
                dialog->close();
            }
        });
        DesktopOpenRecorder recorder;
        page->show(); // the automatic check finds the offer
        // Up to 15 s for the offer, the first bytes and the close.
        QTRY_VERIFY_WITH_TIMEOUT(closing && !page->isVisible(), 15000);
        QTRY_VERIFY(!QApplication::activeModalWidget());

        // Exactly these dialogs, in this order: the offer, the download, then the exit
        // confirmation.
        QCOMPARE(driver.seen, (QStringList{QStringLiteral("UpgradeTool"),
                                           QStringLiteral("NM_Kestrel::DownloadDialog"),
                                           QStringLiteral("NM_Kestrel::TipDialog")}));
        QCOMPARE(holding, QStringList());
        // Cancelling on close leaves no partial package, hidden or not, in Downloads.
        QCOMPARE(QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                     .entryList(QDir::Files | QDir::Hidden),
                 QStringList());
        QVERIFY(recorder.opened.isEmpty());
    }
};

// QTEST_MAIN creates the QApplication that these widget tests need.
QTEST_MAIN(TestSystemMenu)
#include "tst_systemmenu.moc"
