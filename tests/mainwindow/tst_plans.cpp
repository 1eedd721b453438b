// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// Plans in the window: saving and opening, the unsaved-changes question, editing a group in
// place, undo and redo, and the command line's summary against the window's own figures.
#include "aptui/menu.h"
#include "calc/datacalculatorpage.h"
#include "cardchild.h"
#include "core/planfile.h"
#include "devices/deviceaddpage.h"
#include "devices/deviceeditor.h"
#include "mainwindow/kestrelmainpage.h"
#include "mainwindow/plansession.h"
#include "modaldriver.h"
#include "testdatadir.h"
#include "testhome.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <functional>
#include <memory>

namespace
{
template <typename T> T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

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
        static_cast<DataCalculatorPage*>(calculator)->getCalResults(result);
        state << result.strDiskSpace << result.strTimeByDay << result.strTimeByWeek
              << result.strTimeByMonth << result.strSaveTime << result.strRequiredDiskSpace
              << result.strBandWidth;
        return state;
    }

    QString writePlan(const QByteArray& json)
    {
        const QString name = QStringLiteral("plan%1.kestrel").arg(++m_plans);
        return m_data->writeFile(name, json) ? m_data->filePath(name) : QString();
    }
    int m_plans = 0;

    // A card as the user sees it: placed in the list, once the list has had its turn.
    QWidget* shownCard(int row) const
    {
        QWidget* card = cards()->itemWidget(cards()->item(row));
        return QTest::qWaitFor([card] { return card->isVisible(); }) ? card : nullptr;
    }

    void editCard(int row, const QString& count)
    {
        QTest::mouseDClick(shownCard(row), Qt::LeftButton);
        QCOMPARE(addButton()->text(), QStringLiteral("Update"));
        child<QLineEdit>(editor(), "m_lineEditChannelCounts")->setText(count);
        pressAdd();
        QCOMPARE(addButton()->text(), QStringLiteral("+ Add"));
    }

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
        newWindow();
    }

    void cleanup()
    {
        m_window.reset();
        m_data.reset();
    }

    void saveAsAndOpenGiveThePlanBack()
    {
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Kestrel"));
        pressAdd();
        pressAdd();
        editCard(1, QStringLiteral("9"));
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
        QCOMPARE(m_window->planSession()->filePath(), path + ".kestrel");
        QCOMPARE(m_window->windowTitle(), QStringLiteral("saved - Kestrel"));

        m_window.reset();
        newWindow();
        QVERIFY(m_window->openPlan(path + ".kestrel"));
        QCOMPARE(state(), saved);
        QVERIFY(!m_window->planSession()->isModified());
        pressAdd(); // numbering goes on after the opened groups
        QCOMPARE(list()->deviceItems().last().iChannelGroupNumber, 3);
        QCOMPARE(m_window->windowTitle(), QStringLiteral("saved* - Kestrel"));
    }

    void planMenuCarriesThePlanEntries()
    {
        const QList<QAction*> entries = m_window->planMenu()->actions();
        for (const char* name :
             {"actionOpenPlan", "actionSavePlan", "actionSavePlanAs", "actionUndo", "actionRedo"})
            QVERIFY2(entries.contains(child<QAction>(m_window.get(), name)), name);
        QVERIFY(entries.contains(child<QMenu>(m_window.get(), "recentPlansMenu")->menuAction()));
    }

    void openedPlanFillsEveryPage()
    {
        QVERIFY(m_window->openPlan(writePlan(kPlan)));
        QCOMPARE(m_window->windowTitle(), QStringLiteral("Warehouse north - Kestrel"));
        QCOMPARE(editor()->standard(), VideoStandard::Pal);
        QCOMPARE(cards()->count(), 3);
        QVERIFY(cards()->isVisible()); // the panel left its empty page
        QObject* calculator = m_window->getDataCalculatorPage();
        QCOMPARE(child<QLineEdit>(calculator, "m_lineEditGT")->text(), QStringLiteral("8"));
        QVERIFY(child<QAbstractButton>(calculator, "m_radioBtnWeek")->isChecked());
        QCOMPARE(shown(m_window->getDataDisplayPageSize(), "m_labelDisplaySize"),
                 QStringLiteral("6TB")); // 2 weeks of 16 x 1024 + 4 x 4096 kbps
    }

    void refusedPlanLeavesTheWindowAsItWas()
    {
        pressAdd();
        const QStringList before = state();
        const QString path = writePlan(R"({"kestrelPlan": 1, "groups": [{"channels": 2000}]})");
        QString message;
        ModalDriver driver([&](QWidget* dialog) {
            for (QLabel* text : dialog->findChildren<QLabel*>())
                if (text->text().contains(QLatin1String("groups[0]")))
                    message = text->text();
            if (dialog->metaObject()->className() == QByteArray("NM_Kestrel::SaveChangesDialog"))
                click(dialog, "btnDiscard");
            else
                click(dialog, "btnConfirm");
        });
        QVERIFY(!m_window->openPlan(path));
        QCOMPARE(message, path + ": groups[0].channels: 2000 is above 1024");
        QCOMPARE(state(), before);
        QVERIFY(m_window->planSession()->filePath().isEmpty());
    }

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
        QTest::newRow("close, discard") << "close"
                                        << "btnDiscard" << QStringList{question, tip} << true;
        QTest::newRow("clear, discard") << "clear"
                                        << "btnDiscard" << QStringList{question, tip} << true;
        QTest::newRow("open, discard") << "open"
                                       << "btnDiscard" << QStringList{question} << true;
    }

    void unsavedChangesAreAskedFor()
    {
        QFETCH(QString, action);
        QFETCH(QString, answer);
        QFETCH(QStringList, dialogs);
        QFETCH(bool, goesOn);
        const QString plan = writePlan(kPlan);
        pressAdd();
        ModalDriver driver([&](QWidget* dialog) {
            if (dialog->metaObject()->className() == QByteArray("NM_Kestrel::SaveChangesDialog")) {
                QVERIFY(m_window->isCovered());
                click(dialog, answer.toLatin1().constData());
            } else {
                click(dialog, "btnConfirm");
            }
        });
        bool done = false;
        if (action == QLatin1String("close"))
            done = m_window->close();
        else if (action == QLatin1String("open"))
            done = m_window->openPlan(plan);
        else
            child<QAbstractButton>(m_window->getCapacityCalculation(), "m_btnClear")->click();
        if (action == QLatin1String("clear"))
            done = cards()->count() == 0;
        QCOMPARE(driver.seen, dialogs);
        QCOMPARE(done, goesOn);
        QVERIFY(!m_window->isCovered());
    }

    void savedPlanIsNotAskedFor()
    {
        pressAdd();
        QString error;
        QVERIFY(m_window->planSession()->save(m_data->filePath("plan.kestrel"), error));
        ModalDriver driver([](QWidget* dialog) { click(dialog, "btnConfirm"); });
        QVERIFY(m_window->close());
        QCOMPARE(driver.seen, QStringList{"NM_Kestrel::TipDialog"});
    }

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
        QVERIFY(shown(m_window->getDataCalculatorPage(), "channelLabel").startsWith("9 "));

        // Enter on a chosen card edits it too; Escape leaves the group as it was.
        QTest::mouseClick(shownCard(2), Qt::LeftButton);
        QTest::keyClick(list(), Qt::Key_Return);
        QCOMPARE(addButton()->text(), QStringLiteral("Update"));
        QCOMPARE(child<QLineEdit>(editor(), "m_lineEditChannelName")->text(),
                 QStringLiteral("Channel Name"));
        QTest::keyClick(m_window.get(), Qt::Key_Escape);
        QCOMPARE(addButton()->text(), QStringLiteral("+ Add"));
        pressAdd();
        QCOMPARE(list()->deviceItems().size(), 4);

        // A group deleted while on the form is not brought back by the button.
        editCard(0, QStringLiteral("1"));
        QTest::mouseDClick(shownCard(0), Qt::LeftButton);
        cardChild<QAbstractButton>(cards()->itemWidget(cards()->item(0)), "m_btnDelete")->click();
        QCOMPARE(addButton()->text(), QStringLiteral("+ Add"));
    }

    void undoAndRedoRestoreEveryStep()
    {
        pressAdd();
        QStringList steps = {state().join('|')};
        auto step = [&](const std::function<void()>& change) {
            change();
            steps << state().join('|');
            QVERIFY(steps.last() != steps[steps.size() - 2]);
        };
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

        for (int i = steps.size() - 2; i >= 0; --i) {
            trigger("actionUndo");
            QCOMPARE(state().join('|'), steps[i]);
        }
        // Before the first add: an empty list with zero totals.
        trigger("actionUndo");
        QCOMPARE(cards()->count(), 0);
        QVERIFY(shown(m_window->getDataCalculatorPage(), "bandWidthLabel").startsWith("0.0 "));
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
        QCOMPARE(list()->deviceItems().last().iChannelGroupNumber, 4);
    }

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
    }

    void summaryShowsTheWindowsFigures()
    {
        QFETCH(QByteArray, json);
        const QString path = writePlan(json);
        QProcess process;
        process.start(QStringLiteral(KESTREL_PROGRAM_DIR "/kestrel"),
                      {"--summary", path, "--json"});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonObject summary =
            QJsonDocument::fromJson(process.readAllStandardOutput()).object();

        QVERIFY(m_window->openPlan(path));
        QObject* calculator = m_window->getDataCalculatorPage();
        QCOMPARE(shown(calculator, "bandWidthLabel"),
                 QStringLiteral("%1 ---- Total Band Width(%2)")
                     .arg(summary["bandwidth"].toString(), summary["bandwidthUnit"].toString()));
        QCOMPARE(shown(calculator, "channelLabel"),
                 summary["channels"].toString() + QStringLiteral(" Channel Counts"));
        click(static_cast<QWidget*>(calculator), "calTimeBtn");
        const QJsonObject time = summary["time"].toObject();
        QObject* timePage = m_window->getDataDisplayPageTime();
        QCOMPARE(shown(timePage, "m_labelByDay"), time["days"].toString());
        QCOMPARE(shown(timePage, "m_labelByWeek"), time["weeks"].toString());
        QCOMPARE(shown(timePage, "m_labelByMonth"), time["months"].toString());
        click(static_cast<QWidget*>(calculator), "calDiskBtn");
        const QJsonObject disk = summary["disk"].toObject();
        QCOMPARE(shown(m_window->getDataDisplayPageSize(), "m_labelDisplaySize"),
                 disk["size"].toString() + disk["unit"].toString());
        double recording = 0;
        for (const StructDeviceItem& group : list()->deviceItems())
            if (group.iViewOrRecording >= int(ChannelUse::Recording))
                recording += group.iChannelCount * group.dBitrate;
        QCOMPARE(summary["recordingKbps"].toDouble(), recording);
    }
};

QTEST_MAIN(TestPlans)
#include "tst_plans.moc"
