// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// Plans in the window: saving and opening, the unsaved-changes question, editing a group in
// place, undo and redo, and the command line's summary against the window's own figures.
#include "aptui/menu.h"
#include "calc/datacalculatorpage.h"
#include "cardchild.h"
#include "catalogue/configuremanager.h"
#include "core/fileerror.h"
#include "core/planfile.h"
#include "core/plantotals.h"
#include "devices/deviceaddpage.h"
#include "devices/deviceeditor.h"
#include "filesizelimit.h"
#include "mainwindow/kestrelmainpage.h"
#include "mainwindow/plansession.h"
#include "mainwindow/recentplans.h"
#include "modaldriver.h"
#include "testdatadir.h"
#include "testhome.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <cerrno>
#include <functional>
#include <memory>

namespace
{
// Returns the first descendant of type T with that object name, or null when none exists.
template <typename T> T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// On a missing button QVERIFY2 records a failure naming the button and returns from this helper
// only. The calling test goes on and fails at its next check.
void click(QWidget* dialog, const char* button)
{
    auto* target = child<QAbstractButton>(dialog, button);
    QVERIFY2(target, button);
    target->click();
}

// The visible text of a rich-text label.
QString shown(QObject* parent, const char* name)
{
    QTextDocument document;
    document.setHtml(child<QLabel>(parent, name)->text());
    return document.toPlainText().simplified();
}

// A plan of three groups, one IPC group named Gate, one DVR group named Yard and one IPC group
// named Hall, at 4x4096, 16x1024 and 2x6144 kbps. Its calculator is in disk mode with an 8 TB disk
// and a two-week save time. Several tests open it and compare against these values.
const char kPlan[] = R"({"kestrelPlan": 1, "name": "Warehouse north", "standard": "PAL",
  "groups": [
    {"type": "IPC", "name": "Gate", "channels": 4, "encoding": "H.264", "resolution": "1080P",
     "frameRate": "25", "bitrateKbps": 4096, "use": "both"},
    {"type": "DVR", "name": "Yard", "channels": 16, "encoding": "H.265", "resolution": "720P",
     "frameRate": "25", "bitrateKbps": 1024, "use": "record"},
    {"type": "IPC", "name": "Hall", "channels": 2, "encoding": "H.264", "resolution": "4MP",
     "frameRate": "25", "bitrateKbps": 6144, "use": "view"}],
  "calculator": {"mode": "disk", "diskSize": 8, "diskUnit": "TB", "diskHoursPerDay": 12,
                 "saveTime": 2, "saveUnit": "week", "saveHoursPerDay": 24}})";
} // namespace

// Each test gets a new copy of the shipped data and a new window, so plans, recent-plan lists and
// dialogs from one test do not reach the next.
class TestPlans : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<KestrelMainPage> m_window;
    TestHome m_home; // recent plans and the dialogs' proposed folders stay inside this run

    DeviceAddPage* list() const
    {
        return static_cast<DeviceAddPage*>(m_window->getDeviceAddPage());
    }
    DeviceEditor* editor() const { return static_cast<DeviceEditor*>(m_window->getDeviceEditor()); }
    QListWidget* cards() const { return child<QListWidget>(list(), "m_listWidgetDiskData"); }
    // The same button reads "+ Add" while a new group is being entered and "Update" while a card
    // is open for editing.
    QAbstractButton* addButton() const
    {
        return child<QAbstractButton>(editor(), "m_btnAddDevice");
    }
    void pressAdd() { addButton()->click(); }
    void trigger(const char* action) { child<QAction>(m_window.get(), action)->trigger(); }

    // Everything a change of the plan reaches: the groups, the live-view totals and the
    // figures of both calculator modes.
    QStringList state() const
    {
        QObject* calculator = m_window->getDataCalculatorPage();
        QStringList state = {shown(calculator, "bandWidthLabel"), shown(calculator, "channelLabel"),
                             QString::number(int(editor()->standard()))};
        for (const StructDeviceItem& group : list()->deviceItems())
            state << QStringLiteral("%1/%2/%3/%4/%5")
                         .arg(group.strChannelName)
                         .arg(group.iChannelCount)
                         .arg(group.dBitrate)
                         .arg(group.strFrameRate)
                         .arg(group.iChannelGroupNumber);
        Result result;
        // getCalResults fills the Result passed in rather than returning one.
        static_cast<DataCalculatorPage*>(calculator)->getCalResults(result);
        state << result.strDiskSpace << result.strTimeByDay << result.strTimeByWeek
              << result.strTimeByMonth << result.strSaveTime << result.strRequiredDiskSpace
              << result.strBandWidth;
        return state;
    }

    // Each call writes a new numbered file, plan1.kestrel, plan2.kestrel and so on, so one test
    // can write several plans. It returns an empty path when the write fails, and the following
    // openPlan then has no file to open.
    QString writePlan(const QByteArray& json)
    {
        const QString name = QStringLiteral("plan%1.kestrel").arg(++m_plans);
        return m_data->writeFile(name, json) ? m_data->filePath(name) : QString();
    }
    // This member is initialised once per test object, not in init. Its numbers keep rising across
    // tests, which causes no clash because every test has a fresh data folder.
    int m_plans = 0;

    // A card as the user sees it: placed in the list, once the list has had its turn.
    QWidget* shownCard(int row) const
    {
        // qWaitFor processes events until the card is visible or the wait times out. It returns
        // null in the second case, so a click is never aimed at a card that has not been placed
        // yet.
        QWidget* card = cards()->itemWidget(cards()->item(row));
        return QTest::qWaitFor([card] { return card->isVisible(); }) ? card : nullptr;
    }

    // A double-click opens the card in the editor, shown by the "Update" text. The new count is
    // written and the group is updated in place, and the button returning to "+ Add" shows the
    // editor has left edit mode.
    void editCard(int row, const QString& count)
    {
        QTest::mouseDClick(shownCard(row), Qt::LeftButton);
        QCOMPARE(addButton()->text(), QStringLiteral("Update"));
        child<QLineEdit>(editor(), "m_lineEditChannelCounts")->setText(count);
        pressAdd();
        QCOMPARE(addButton()->text(), QStringLiteral("+ Add"));
    }

    // Builds and shows a window as init does. Tests also call it after destroying the old window,
    // to show that a saved plan comes back in a window that starts empty.
    void newWindow()
    {
        m_window = std::make_unique<KestrelMainPage>();
        m_window->initConnections();
        m_window->resize(1280, 760);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    void init()
    {
        m_data = std::make_unique<TestDataDir>();
        QVERIFY(m_data->copyShippedData());
        // Recent plans as a fresh start finds them: none.
        QVERIFY(apt::ConfigureManager::GetInstance()->load(m_data->filePath("Setup.xml")));
        newWindow();
    }

    void cleanup()
    {
        m_window.reset();
        m_data.reset();
    }

    void saveAsAndOpenGiveThePlanBack()
    {
        // A fresh window has no plan name in its title.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Kestrel"));
        pressAdd();
        pressAdd();
        editCard(1, QStringLiteral("9"));
        // Adding and editing mark the unnamed plan modified, which the title shows with "*".
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Untitled* - Kestrel"));
        const QStringList saved = state();

        const QString path = m_data->filePath("saved"); // the suffix is added
        ModalDriver driver([&](QWidget* dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
                // selectFile() leaves the proposed name while the name field has the focus.
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
                QMetaObject::invokeMethod(files, "accept");
            }
        });
        trigger("actionSavePlanAs");
        // The path was given without a suffix, and the saved file has ".kestrel" added.
        QCOMPARE(m_window->planSession()->filePath(), path + ".kestrel");
        QCOMPARE(m_window->windowTitle(), QStringLiteral("saved - Kestrel"));

        m_window.reset();
        newWindow();
        // The plan is reopened in a new window, so everything that matches has come from the file.
        QVERIFY(m_window->openPlan(path + ".kestrel"));
        QCOMPARE(state(), saved);
        QVERIFY(!m_window->planSession()->isModified());
        pressAdd(); // numbering goes on after the opened groups
        // Groups 1 and 2 came from the file, so the next group added gets number 3.
        QCOMPARE(list()->deviceItems().last().iChannelGroupNumber, 3);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("saved* - Kestrel"));
    }

    void planMenuCarriesThePlanEntries()
    {
        // Every plan action must be an entry of the plan menu.
        const QList<QAction*> entries = m_window->planMenu()->actions();
        for (const char* name : {"actionNewPlan", "actionOpenPlan", "actionSavePlan",
                                 "actionSavePlanAs", "actionUndo", "actionRedo"})
            QVERIFY2(entries.contains(child<QAction>(m_window.get(), name)), name);
        // The recent plans submenu appears in the plan menu through its menuAction().
        QVERIFY(entries.contains(child<QMenu>(m_window.get(), "recentPlansMenu")->menuAction()));
    }

    void openedPlanFillsEveryPage()
    {
        // Opening must fill every page: the title from the plan name, the editor's standard, three
        // cards, the calculator inputs and the disk figure.
        QVERIFY(m_window->openPlan(writePlan(kPlan)));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Warehouse north - Kestrel"));
        QCOMPARE(editor()->standard(), VideoStandard::Pal);
        QCOMPARE(cards()->count(), 3);
        QVERIFY(cards()->isVisible()); // the panel left its empty page
        QObject* calculator = m_window->getDataCalculatorPage();
        QCOMPARE(child<QLineEdit>(calculator, "m_lineEditGT")->text(), QStringLiteral("8"));
        // The plan's saveUnit "week" selects the week radio button.
        QVERIFY(child<QAbstractButton>(calculator, "m_radioBtnWeek")->isChecked());
        QCOMPARE(shown(m_window->getDataDisplayPageSize(), "m_labelDisplaySize"),
                 QStringLiteral("6TB")); // 2 weeks of 16 x 1024 + 4 x 4096 kbps
    }

    // A plan that fails validation must leave the groups, totals, calculator and file path as they
    // were before the attempt.
    void refusedPlanLeavesTheWindowAsItWas()
    {
        // The added group makes the current plan modified, so opening asks about unsaved changes
        // first.
        pressAdd();
        const QStringList before = state();
        // 2000 channels is above the limit of 1024 named in the expected message, so loading
        // refuses the plan.
        const QString path = writePlan(R"({"kestrelPlan": 1, "groups": [{"channels": 2000}]})");
        QString message;
        ModalDriver driver([&](QWidget* dialog) {
            for (QLabel* text : dialog->findChildren<QLabel*>())
                if (text->text().contains(QLatin1String("groups[0]")))
                    message = text->text();
            // The changes are discarded so loading goes ahead to the refusal. The other dialog is
            // the error message, which is only confirmed.
            if (dialog->metaObject()->className() == QByteArray("NM_Kestrel::SaveChangesDialog"))
                click(dialog, "btnDiscard");
            else
                click(dialog, "btnConfirm");
        });
        QVERIFY(!m_window->openPlan(path));
        // The message starts with the file path, then gives the JSON location of the bad field and
        // the reason.
        QCOMPARE(message, path + ": groups[0].channels: 2000 is above 1024");
        QCOMPARE(state(), before);
        // No plan was ever saved or opened, so the session's file path stays empty.
        QVERIFY(m_window->planSession()->filePath().isEmpty());
    }

    // The message box the window shows while the call runs; empty when none shows.
    QString messageShownBy(const std::function<void()>& call)
    {
        QString message;
        ModalDriver driver([&](QWidget* dialog) {
            for (QLabel* text : dialog->findChildren<QLabel*>())
                if (text->textFormat() == Qt::PlainText)
                    message = text->text();
            click(dialog, "btnConfirm");
        });
        call();
        return message;
    }

    // Each row gives the second group one value the editor cannot show. The message then lists the
    // values allowed for the group's type and the plan's standard. Under NTSC the frame rate list
    // runs from 60 and 30, under PAL from 50 and 25. A DVR group gets its own list of resolutions.
    void planTheEditorCannotShowIsRefused_data()
    {
        QTest::addColumn<QByteArray>("group");
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QString>("message");
        QTest::newRow("resolution")
            << QByteArray(R"({"resolution": "16K"})") << "NTSC"
            << R"(groups[0].resolution: "16K" is not one of 12MP, 8MP, 6MP, 5MP, 4MP, 3MP, 1080P, )"
               "960P, 720P, D1, CIF";
        QTest::newRow("camera resolution for a recorder")
            << QByteArray(R"({"type": "DVR", "resolution": "12MP"})") << "PAL"
            << R"(groups[0].resolution: "12MP" is not one of 8MP, 5MP, 4MP, 1080P, 720P, 960H, )"
               "D1, CIF";
        QTest::newRow("frame rate")
            << QByteArray(R"({"resolution": "1080P", "frameRate": "26"})") << "NTSC"
            << "groups[0].frameRate: \"26\" is not one of 60, 30, 28, 25, 22, 20, 18, 16, 15, 12, "
               "10, 8, 6, 5, 4, 3, 2, 1, 1/2, 1/4, 1/8, 1/16";
        QTest::newRow("frame rate of the other standard")
            << QByteArray(R"({"frameRate": "30"})") << "PAL"
            << "groups[0].frameRate: \"30\" is not one of 50, 25, 24, 22, 20, 18, 16, 15, 14, 12, "
               "10, 8, 6, 5, 4, 3, 2, 1, 1/2, 1/4, 1/8, 1/16";
    }

    void planTheEditorCannotShowIsRefused()
    {
        QFETCH(QByteArray, group);
        QFETCH(QString, standard);
        QFETCH(QString, message);
        pressAdd();
        const QStringList before = state();
        // The first group, {"bitrateKbps": 777.5}, is accepted, so the refusal is always about
        // groups[1]. The row's standard and group are spliced into the JSON as raw bytes.
        const QString path = writePlan(R"({"kestrelPlan": 1, "standard": ")" + standard.toUtf8() +
                                       R"(", "groups": [{"bitrateKbps": 777.5}, )" + group + "]}");
        QString shown;
        ModalDriver driver([&](QWidget* dialog) {
            for (QLabel* text : dialog->findChildren<QLabel*>())
                if (text->text().contains(QLatin1String("groups[")))
                    shown = text->text();
            click(dialog,
                  dialog->metaObject()->className() == QByteArray("NM_Kestrel::SaveChangesDialog")
                      ? "btnDiscard"
                      : "btnConfirm");
        });
        QVERIFY(!m_window->openPlan(path));
        // The messages in the rows are written for groups[0]; replace() changes the name in place
        // to groups[1] before comparing.
        QCOMPARE(shown, path + ": " + message.replace("groups[0]", "groups[1]"));
        QCOMPARE(state(), before);
    }

    // Set up as a user would: 1080P H.264 at 15 frames a second, "High".
    void editedGroupKeepsItsComplexityThroughSaveAndOpen()
    {
        // Complexity, resolution and frame rate are set in the editor before adding, as a user
        // would fill in the form.
        auto* complexity = child<QComboBox>(editor(), "m_comboxSceneComplexity");
        complexity->setCurrentIndex(int(SceneComplexity::High));
        auto* resolutions = child<QComboBox>(editor(), "m_comboBoxResolution");
        resolutions->setCurrentIndex(resolutions->findText("1080P"));
        auto* frameRates = child<QComboBox>(editor(), "m_comboxFrameRate");
        frameRates->setCurrentIndex(frameRates->findText("15"));
        pressAdd();
        // The editor works out the bitrate from these inputs; 1080P H.264 at 15 frames a second
        // with High complexity gives 5632 kbps.
        QCOMPARE(list()->deviceItems().constFirst().dBitrate, 5632.0);
        // The form's complexity is moved to Medium. Reopening the card must then bring High back
        // from the group itself, not from the combo box.
        complexity->setCurrentIndex(int(SceneComplexity::Medium)); // the next group's

        QTest::mouseDClick(shownCard(0), Qt::LeftButton);
        QCOMPARE(complexity->currentIndex(), int(SceneComplexity::High));
        // Raising the frame rate to 30 while editing recomputes the bitrate to 8192 kbps, and the
        // group keeps High.
        frameRates->setCurrentIndex(frameRates->findText("30"));
        pressAdd();
        const StructDeviceItem edited = list()->deviceItems().constFirst();
        QCOMPARE(edited.dBitrate, 8192.0);
        QCOMPARE(edited.iSceneComplexity, int(SceneComplexity::High));

        QString error;
        const QString path = m_data->filePath("complex.kestrel");
        // Saving through the session directly writes the plan without a file dialog; on failure
        // the error text is printed.
        QVERIFY2(m_window->planSession()->save(path, error), qPrintable(error));
        const QStringList saved = state();
        m_window.reset();
        newWindow();
        QVERIFY(m_window->openPlan(path));
        // After reopening, the only group must equal the edited one field by field, complexity
        // included.
        QCOMPARE(list()->deviceItems(), QList<StructDeviceItem>{edited});
        QCOMPARE(state(), saved);
    }

    void editorRefusalsAreShown()
    {
        // The name holds a newline followed by text that looks like another field. The editor
        // refuses the control character before anything else reads the name.
        child<QLineEdit>(editor(), "m_lineEditChannelName")->setText("a\nChannels: 999");
        QCOMPARE(messageShownBy([this] { pressAdd(); }),
                 QStringLiteral("Channel Name: contains the control character U+000A"));
        QVERIFY(list()->deviceItems().isEmpty());
        // isCovered is false again once the message box has been answered.
        QVERIFY(!m_window->isCovered());
    }

    // Each of close, clear and open is tried with the question answered Cancel and then Discard.
    // Cancel stops the action and Discard lets it go on. In every row the question is the only
    // dialog shown.
    void unsavedChangesAreAskedFor_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<bool>("goesOn");
        const QString question = QStringLiteral("NM_Kestrel::SaveChangesDialog");
        const QString tip = QStringLiteral("NM_Kestrel::TipDialog");
        for (const char* action : {"close", "clear", "open"}) {
            QTest::addRow("%s, cancel", action)
                << action << "btnCancel" << QStringList{question} << false;
        }
        // The answer about the changes is the answer to the action: no second question.
        QTest::newRow("close, discard") << "close"
                                        << "btnDiscard" << QStringList{question} << true;
        QTest::newRow("clear, discard") << "clear"
                                        << "btnDiscard" << QStringList{question} << true;
        QTest::newRow("open, discard") << "open"
                                       << "btnDiscard" << QStringList{question} << true;
    }

    void unsavedChangesAreAskedFor()
    {
        QFETCH(QString, action);
        QFETCH(QString, answer);
        QFETCH(QStringList, dialogs);
        QFETCH(bool, goesOn);
        // The plan is written before the add, and the add makes the session modified so every
        // action asks first.
        const QString plan = writePlan(kPlan);
        pressAdd();
        ModalDriver driver([&](QWidget* dialog) {
            if (dialog->metaObject()->className() == QByteArray("NM_Kestrel::SaveChangesDialog")) {
                // While the question is up, the window reports itself covered.
                QVERIFY(m_window->isCovered());
                click(dialog, answer.toLatin1().constData());
            } else {
                click(dialog, "btnConfirm");
            }
        });
        bool done = false;
        // close and openPlan report through their return values. Clear has none, so its success is
        // read from an empty card list.
        if (action == QLatin1String("close"))
            done = m_window->close();
        else if (action == QLatin1String("open"))
            done = m_window->openPlan(plan);
        else
            child<QAbstractButton>(m_window->getCapacityCalculation(), "m_btnClear")->click();
        if (action == QLatin1String("clear"))
            done = cards()->count() == 0;
        // seen holds the class names of the dialogs shown, in order.
        QCOMPARE(driver.seen, dialogs);
        QCOMPARE(done, goesOn);
        QVERIFY(!m_window->isCovered());
    }

    // After saving, the session is no longer modified, so closing shows only its own TipDialog and
    // no question about changes.
    void savedPlanIsNotAskedFor()
    {
        pressAdd();
        QString error;
        QVERIFY(m_window->planSession()->save(m_data->filePath("plan.kestrel"), error));
        ModalDriver driver([](QWidget* dialog) { click(dialog, "btnConfirm"); });
        QVERIFY(m_window->close());
        QCOMPARE(driver.seen, QStringList{"NM_Kestrel::TipDialog"});
    }

    // The answer to the clear action's own question decides the outcome when the plan has no
    // unsaved changes.
    void unchangedPlanIsAskedTheActionsOwnQuestion_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::newRow("confirm") << "btnConfirm";
        QTest::newRow("cancel") << "btnCancel";
    }

    void unchangedPlanIsAskedTheActionsOwnQuestion()
    {
        QFETCH(QString, answer);
        // A freshly opened plan is unmodified, so clearing asks only its own tip and not about
        // saving.
        QVERIFY(m_window->openPlan(writePlan(kPlan)));
        QString text;
        ModalDriver driver([&](QWidget* dialog) {
            text = ModalDriver::labelText(dialog, "m_labelTip");
            click(dialog, answer.toLatin1().constData());
        });
        child<QAbstractButton>(m_window->getCapacityCalculation(), "m_btnClear")->click();
        QCOMPARE(driver.seen, QStringList{"NM_Kestrel::TipDialog"});
        QCOMPARE(text, QStringLiteral("Clear all the channels?"));
        // Confirm empties the list; Cancel keeps the plan's three cards.
        QCOMPARE(cards()->count(), answer == QLatin1String("btnConfirm") ? 0 : 3);
    }

    // An opened plan with one group added, closed with the question answered Confirm, which saves.
    void savedAnswerSavesAndCloses()
    {
        const QString path = writePlan(kPlan);
        QVERIFY(m_window->openPlan(path));
        pressAdd();
        ModalDriver driver([](QWidget* dialog) { click(dialog, "btnConfirm"); }); // "Save"
        QVERIFY(m_window->close());
        QCOMPARE(driver.seen, QStringList{"NM_Kestrel::SaveChangesDialog"});
        Plan saved;
        QString error;
        QVERIFY2(PlanFile::read(path, saved, error), qPrintable(error));
        // The three groups of kPlan plus the one added gives four groups on disk.
        QCOMPARE(saved.groups.size(), 4);
    }

    // New plan asks about unsaved changes first. Cancel keeps everything. Discard leaves an empty,
    // unnamed and unmodified plan with default calculator inputs.
    void newPlanAsksFirstAndForgetsTheFile()
    {
        QVERIFY(m_window->openPlan(writePlan(kPlan)));
        pressAdd();
        QAction* newPlan = child<QAction>(m_window.get(), "actionNewPlan");
        QVERIFY(newPlan->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_N)));
        QString answer = QStringLiteral("btnCancel");
        ModalDriver driver([&](QWidget* dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(dialog))
                files->reject();
            else
                click(dialog, answer.toLatin1().constData());
        });
        // Cancel leaves the opened plan's three groups, the added fourth and the file path.
        newPlan->trigger();
        QCOMPARE(cards()->count(), 4);
        QVERIFY(!m_window->planSession()->filePath().isEmpty());

        answer = QStringLiteral("btnDiscard");
        newPlan->trigger();
        QCOMPARE(cards()->count(), 0);
        QVERIFY(m_window->planSession()->filePath().isEmpty());
        QVERIFY(!m_window->planSession()->isModified());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Kestrel"));
        QCOMPARE(m_window->planSession()->currentPlan().calculator, CalculatorInputs());

        // Nothing to ask about now; and saving asks for a name.
        newPlan->trigger();
        // The plan is unmodified before this add, so the new plan above asked nothing. Saving the
        // unnamed plan afterwards has to ask for a file name.
        pressAdd();
        trigger("actionSavePlan");
        // Two questions came from the first two new plans, and the file dialog came from the save;
        // rejecting it leaves the path empty.
        QCOMPARE(driver.seen, (QStringList{"NM_Kestrel::SaveChangesDialog",
                                           "NM_Kestrel::SaveChangesDialog", "QFileDialog"}));
        QVERIFY(m_window->planSession()->filePath().isEmpty());
    }

    // The file dialogs start in Documents under the test home until a plan has been saved. After
    // that they start in the folder of the last plan. The mkpath call makes sure Documents exists.
    void planDialogsStartInTheLastFolderOrInDocuments()
    {
        const QString documents = QDir(QDir::homePath()).filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(documents));
        QStringList startedIn;
        QString saveAs;
        ModalDriver driver([&](QWidget* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(files);
            startedIn << files->directory().absolutePath();
            // An empty saveAs makes the callback reject the dialog. Otherwise it accepts once and
            // clears saveAs, so later dialogs are rejected.
            if (saveAs.isEmpty()) {
                files->reject();
                return;
            }
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(saveAs);
            saveAs.clear();
            QMetaObject::invokeMethod(files, "accept");
        });
        trigger("actionOpenPlan");
        QCOMPARE(startedIn.value(0), documents);

        pressAdd();
        saveAs = m_data->filePath("plans/first.kestrel");
        QVERIFY(QDir().mkpath(m_data->filePath("plans")));
        trigger("actionSavePlanAs");
        // No plan has a folder yet, so Save As also starts in Documents.
        QCOMPARE(startedIn.value(1), documents);
        QCOMPARE(m_window->planSession()->filePath(), m_data->filePath("plans/first.kestrel"));

        // A new plan has no folder of its own; the last plan's is the one to start in.
        trigger("actionNewPlan");
        trigger("actionOpenPlan");
        QCOMPARE(startedIn.value(2), QDir(m_data->filePath("plans")).absolutePath());

        // The recent plans are kept with the settings, for the next start.
        apt::ConfigureManager nextStart;
        // A separate manager reading the same Setup.xml sees the saved plan as the only recent
        // entry, as a later start would.
        QVERIFY(nextStart.load(m_data->filePath("Setup.xml")));
        QCOMPARE(nextStart.find(apt::ConfigureManager::RecentPlans)->values(),
                 QStringList{m_data->filePath("plans/first.kestrel")});
    }

    // The list an earlier version kept in a settings file of its own is not lost.
    void recentPlansOfTheEarlierStoreAreKept()
    {
        // The earlier list is written under the "Kestrel"/"Kestrel" QSettings key "recentPlans",
        // and files() must read it.
        const QString earlier = QStringLiteral("/earlier/plan.kestrel");
        QSettings(QStringLiteral("Kestrel"), QStringLiteral("Kestrel"))
            .setValue(QStringLiteral("recentPlans"), QStringList{earlier});
        QCOMPARE(RecentPlans::files(), QStringList{earlier});
        const QString saved = m_data->filePath("saved.kestrel");
        QVERIFY(RecentPlans::add(saved));
        // The old key is removed after the add. Both entries are still listed, newest first, so
        // the add must have carried the earlier entry into the current store.
        QSettings(QStringLiteral("Kestrel"), QStringLiteral("Kestrel"))
            .remove(QStringLiteral("recentPlans"));
        QCOMPARE(RecentPlans::files(), (QStringList{saved, earlier}));
    }

    // The disk fills up during the save: the plan on disk stays whole and the window says why.
    void saveOnAFullDiskKeepsTheOldPlan()
    {
        const QString path = writePlan(kPlan);
        QVERIFY(m_window->openPlan(path));
        pressAdd();
        QString message;
        ModalDriver driver([&](QWidget* dialog) {
            for (QLabel* text : dialog->findChildren<QLabel*>())
                if (text->text().startsWith(QLatin1String("Cannot save")))
                    message = text->text();
            click(dialog, "btnConfirm");
        });
        {
            // The limit is the byte count of the plan already on disk. The plan with one more
            // group needs more bytes, and the write fails with EFBIG. The limit lasts only until
            // the end of this block.
            const FileSizeLimit limit(qstrlen(kPlan));
            QVERIFY(limit.isActive());
            trigger("actionSavePlan");
        }
        // The message gives the path and the system's text for EFBIG.
        QCOMPARE(message, "Cannot save the plan to " + path + ": " + FileError::ofErrno(EFBIG));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file still holds exactly the bytes it was written with, and the session stays
        // modified because nothing was saved.
        QCOMPARE(file.readAll(), QByteArray(kPlan));
        QVERIFY(m_window->planSession()->isModified());
    }

    // Only the plan's own file: the report may go anywhere else, over an older report too.
    void reportMayNotReplaceTheOpenPlan()
    {
        const QString path = writePlan(kPlan);
        QVERIFY(m_window->openPlan(path));
        QString hint;
        ModalDriver driver([&](QWidget* dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
                // The report is aimed at the open plan's own file.
                files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
                // Queued: the question about replacing the file comes inside the accept.
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
            } else if (auto* replace = qobject_cast<QMessageBox*>(dialog)) {
                // The file dialog's replace question is answered Yes, so the refusal has to come
                // from the window itself.
                replace->button(QMessageBox::Yes)->click();
            } else {
                hint = ModalDriver::labelText(dialog, "m_labelNULL");
                click(dialog, "btnConfirm");
            }
        });
        child<QAbstractButton>(m_window->getCapacityCalculation(), "exportBtn")->click();
        QCOMPARE(hint,
                 "The report cannot be saved over its own plan " + path + ". Choose another file.");
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // After the refusal the plan file is unchanged.
        QCOMPARE(file.readAll(), QByteArray(kPlan));
    }

    // Three adds give groups numbered 1 to 3, each with one channel.
    void editInPlaceKeepsPlaceAndNumber()
    {
        pressAdd();
        pressAdd();
        pressAdd();
        editCard(1, QStringLiteral("7"));
        const QList<StructDeviceItem> groups = list()->deviceItems();
        QCOMPARE(groups.size(), 3);
        QCOMPARE(groups[1].iChannelCount, 7);
        QCOMPARE(groups[1].iChannelGroupNumber, 2);
        QCOMPARE(groups[1].strChannelName, QStringLiteral("Channel Name(2)"));
        QCOMPARE(groups[0].iChannelCount, 1);
        // Editing the middle group to 7 changes its count only; it keeps its place, number 2 and
        // the name "Channel Name(2)". The channel total becomes 1 + 7 + 1 = 9.
        QVERIFY(shown(m_window->getDataCalculatorPage(), "channelLabel").startsWith("9 "));

        // Enter on a chosen card edits it too; Escape leaves the group as it was.
        QTest::mouseClick(shownCard(2), Qt::LeftButton);
        // Return on the selected third card opens it like a double-click. The name field shows the
        // name without its "(3)".
        QTest::keyClick(list(), Qt::Key_Return);
        QCOMPARE(addButton()->text(), QStringLiteral("Update"));
        QCOMPARE(child<QLineEdit>(editor(), "m_lineEditChannelName")->text(),
                 QStringLiteral("Channel Name"));
        // Escape leaves edit mode without changing the group. The next press then adds a fourth
        // group instead of updating.
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QCOMPARE(addButton()->text(), QStringLiteral("+ Add"));
        pressAdd();
        QCOMPARE(list()->deviceItems().size(), 4);

        // A group deleted while on the form is not brought back by the button.
        editCard(0, QStringLiteral("1"));
        QTest::mouseDClick(shownCard(0), Qt::LeftButton);
        // The open card is deleted while the form is editing it. The button goes back to "+ Add",
        // so pressing it cannot bring the group back.
        cardChild<QAbstractButton>(cards()->itemWidget(cards()->item(0)), "m_btnDelete")->click();
        QCOMPARE(addButton()->text(), QStringLiteral("+ Add"));
    }

    // Records a snapshot after each kind of change: add, add, edit, standard switch, delete, clear
    // and opening a plan. It then checks that undo walks back through every snapshot and redo
    // walks forward again.
    void undoAndRedoRestoreEveryStep()
    {
        pressAdd();
        QStringList steps = {state().join('|')};
        // Each change must alter the snapshot. Otherwise undo and redo could pass without
        // restoring anything.
        auto step = [&](const std::function<void()>& change) {
            change();
            steps << state().join('|');
            // QVERIFY here returns from the lambda only, and the failure is still recorded.
            QVERIFY(steps.last() != steps[steps.size() - 2]);
        };
        // The open question is answered Discard and the clear tip is confirmed, so every change
        // goes through.
        ModalDriver driver([](QWidget* dialog) {
            click(dialog,
                  dialog->findChild<QAbstractButton*>("btnDiscard") ? "btnDiscard" : "btnConfirm");
        });
        step([&] { pressAdd(); });
        step([&] { pressAdd(); });
        step([&] { editCard(0, QStringLiteral("12")); });
        step([&] {
            child<QAbstractButton>(child<QObject>(editor(), "PalNtscSwitch"), "m_btnON")->click();
        });
        step([&] {
            cardChild<QAbstractButton>(cards()->itemWidget(cards()->item(0)), "m_btnDelete")
                ->click();
        });
        step([&] {
            child<QAbstractButton>(m_window->getCapacityCalculation(), "m_btnClear")->click();
        });
        step([&] { QVERIFY(m_window->openPlan(writePlan(kPlan))); });

        // The last snapshot is the current state, so undo starts comparing at the one before it
        // and walks back to steps[0].
        for (int i = steps.size() - 2; i >= 0; --i) {
            trigger("actionUndo");
            QCOMPARE(state().join('|'), steps[i]);
        }
        // Before the first add: an empty list with zero totals.
        trigger("actionUndo");
        QCOMPARE(cards()->count(), 0);
        QVERIFY(shown(m_window->getDataCalculatorPage(), "bandWidthLabel").startsWith("0.0 "));
        // Undo is disabled once nothing is left to undo.
        QVERIFY(!child<QAction>(m_window.get(), "actionUndo")->isEnabled());
        trigger("actionRedo");
        QCOMPARE(state().join('|'), steps[0]);
        for (int i = 1; i < steps.size(); ++i) {
            trigger("actionRedo");
            QCOMPARE(state().join('|'), steps[i]);
        }
        // The keys reach the same actions.
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_window->setFocus();
        QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(state().join('|'), steps[steps.size() - 2]);
        QTest::keyClick(m_window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(state().join('|'), steps.last());
        // Groups brought back by an undo hold their numbers: a new group gets the next one.
        trigger("actionUndo");
        trigger("actionUndo");
        trigger("actionUndo");
        QCOMPARE(list()->deviceItems().size(), 3);
        pressAdd();
        // The group numbers brought back by the undos are kept, so the next group added gets
        // number 4.
        QCOMPARE(list()->deviceItems().last().iChannelGroupNumber, 4);
    }

    // Rows cover kPlan, an empty plan, a large total of 1024 x 204800 = 209715200 kbps with a
    // month save unit, and a bitrate far below one kbps.
    void summaryShowsTheWindowsFigures_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("three groups") << QByteArray(kPlan);
        QTest::newRow("empty") << QByteArray(R"({"kestrelPlan": 1, "groups": []})");
        QTest::newRow("gigabits, month")
            << QByteArray(R"({"kestrelPlan": 1, "groups": [{"channels": 1024,
                 "bitrateKbps": 204800}, {"channels": 3, "bitrateKbps": 0.5}],
                 "calculator": {"diskSize": 500, "diskUnit": "GB", "saveUnit": "month",
                 "saveTime": 3, "diskHoursPerDay": 7}})");
        // Far below a kbps: records nothing, so no disk either.
        QTest::newRow("next to nothing")
            << QByteArray(R"({"kestrelPlan": 1, "groups": [{"channels": 1,
                 "bitrateKbps": 0.0000005}], "calculator": {"mode": "disk"}})");
    }

    void summaryShowsTheWindowsFigures()
    {
        QFETCH(QByteArray, json);
        const QString path = writePlan(json);
        // Runs the command-line program on the same file and reads its JSON summary. The run must
        // finish within 30 seconds and exit with code 0.
        QProcess process;
        process.start(QStringLiteral(KESTREL_PROGRAM_DIR "/kestrel"),
                      {"--summary", path, "--json"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonObject summary =
            QJsonDocument::fromJson(process.readAllStandardOutput()).object();

        QVERIFY(m_window->openPlan(path));
        const QJsonObject disk = summary["disk"].toObject();
        // As opened, before any input asks for the figures again.
        if (QJsonDocument::fromJson(json)["calculator"]["mode"] == QStringLiteral("disk"))
            QCOMPARE(shown(m_window->getDataDisplayPageSize(), "m_labelDisplaySize"),
                     disk["size"].toString() + disk["unit"].toString());
        QObject* calculator = m_window->getDataCalculatorPage();
        // The summary's unit is the token of the unit the window shows.
        const PlanTotals totals = PlanTotals::of(list()->deviceItems());
        QCOMPARE(summary["bandwidthUnit"].toString(), totals.bandwidthUnitToken());
        QCOMPARE(shown(calculator, "bandWidthLabel"),
                 QStringLiteral("%1 ---- Total Band Width(%2)")
                     .arg(summary["bandwidth"].toString(), totals.bandwidthUnit()));
        QCOMPARE(shown(calculator, "channelLabel"),
                 summary["channels"].toString() + QStringLiteral(" Channel Counts"));
        // Switching to the time page has the calculator compute the days, weeks and months shown
        // there.
        click(static_cast<QWidget*>(calculator), "calTimeBtn");
        const QJsonObject time = summary["time"].toObject();
        QObject* timePage = m_window->getDataDisplayPageTime();
        QCOMPARE(shown(timePage, "m_labelByDay"), time["days"].toString());
        QCOMPARE(shown(timePage, "m_labelByWeek"), time["weeks"].toString());
        QCOMPARE(shown(timePage, "m_labelByMonth"), time["months"].toString());
        // The disk page is compared again after switching to it, for every row, including plans
        // whose mode was not disk.
        click(static_cast<QWidget*>(calculator), "calDiskBtn");
        QCOMPARE(shown(m_window->getDataDisplayPageSize(), "m_labelDisplaySize"),
                 disk["size"].toString() + disk["unit"].toString());
        // Adds channels times bitrate for each group whose use is Recording or above in
        // ChannelUse's order. The summary's recording rate must equal that sum exactly.
        double recording = 0;
        for (const StructDeviceItem& group : list()->deviceItems())
            if (group.iViewOrRecording >= int(ChannelUse::Recording))
                recording += group.iChannelCount * group.dBitrate;
        QCOMPARE(summary["recordingKbps"].toDouble(), recording);
    }
};

QTEST_MAIN(TestPlans)
#include "tst_plans.moc"
