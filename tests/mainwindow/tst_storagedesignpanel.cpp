// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The storage design panel: it follows every change of the plan, and its inputs are part of the
// plan, saved with it and undone like any other change.
#include "aptui/menu.h"
#include "cardchild.h"
#include "core/planfile.h"
#include "core/storagedesign.h"
#include "devices/deviceaddpage.h"
#include "devices/deviceeditor.h"
#include "mainwindow/kestrelmainpage.h"
#include "mainwindow/plansession.h"
#include "mainwindow/storagedesignpanel.h"
#include "modaldriver.h"
#include "testdatadir.h"
#include "testhome.h"
#include "tooloutput.h"

#include <QAbstractButton>
#include <QAction>
#include <QBarSet>
#include <QChartView>
#include <QComboBox>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedBarSeries>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>

namespace
{
// Returns null when no descendant has that name. The helpers below dereference the result without
// a check.
template <typename T> T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// 16 x 1024 + 4 x 4096 kbps recorded for 2 weeks: 5088.70 GB, one recorder with one 8 TB disk by
// default. The live-only group has no share.
const char kPlan[] = R"({"kestrelPlan": 1, "standard": "PAL",
  "groups": [
    {"type": "IPC", "name": "Gate", "channels": 4, "encoding": "H.264", "resolution": "1080P",
     "frameRate": "25", "bitrateKbps": 4096, "use": "both"},
    {"type": "DVR", "name": "Yard", "channels": 16, "encoding": "H.265", "resolution": "720P",
     "frameRate": "25", "bitrateKbps": 1024, "use": "record"},
    {"type": "IPC", "name": "Hall", "channels": 2, "encoding": "H.264", "resolution": "4MP",
     "frameRate": "25", "bitrateKbps": 6144, "use": "view"}],
  "calculator": {"saveTime": 2, "saveUnit": "week", "saveHoursPerDay": 24}})";
} // namespace

// Opens kPlan or plans derived from it and drives the storage design panel. It checks the panel's
// labels, tables and chart against figures worked out from that plan, and checks the undo stack
// and the saved file.
class TestStorageDesignPanel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<KestrelMainPage> m_window;
    TestHome m_home; // recent plans and the dialogs' proposed folders stay inside this run

    // The session holds the current plan, its undo stack and its modified flag, all of which the
    // tests check.
    PlanSession* session() const { return m_window->planSession(); }
    DeviceAddPage* list() const
    {
        return static_cast<DeviceAddPage*>(m_window->getDeviceAddPage());
    }
    // The group cards on the add page; each card has its own delete button.
    QListWidget* cards() const { return child<QListWidget>(list(), "m_listWidgetDiskData"); }
    void trigger(const char* action) { child<QAction>(m_window.get(), action)->trigger(); }

    // Returns null unless the panel exists and is visible, so a test's QVERIFY on the result also
    // checks that the action showed it.
    StorageDesignPanel* openPanel()
    {
        trigger("actionStorageDesign");
        auto* panel = child<StorageDesignPanel>(m_window.get(), "storageDesignPanel");
        return panel && panel->isVisible() ? panel : nullptr;
    }

    static QString text(QObject* panel, const char* label)
    {
        return child<QLabel>(panel, label)->text();
    }
    static QSpinBox* spin(QObject* panel, const char* name) { return child<QSpinBox>(panel, name); }

    // The rows of the group table, as "name share GB".
    static QStringList groupRows(QObject* panel)
    {
        // Columns 0, 6 and 7 of the group table hold the name, the share and the GB.
        auto* table = child<QTableWidget>(panel, "m_tableGroups");
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row)
            rows << QStringLiteral("%1 %2 %3")
                        .arg(table->item(row, 0)->text(), table->item(row, 6)->text(),
                             table->item(row, 7)->text());
        return rows;
    }

    // The chart's stacks, as "group: GB on recorder 1, on recorder 2, ...".
    static QStringList chartBars(QObject* panel)
    {
        // Takes the chart's first series to be a stacked bar series. Each bar set is one group and
        // holds one value per recorder, printed to one decimal place.
        const auto* series = qobject_cast<QStackedBarSeries*>(
            child<QChartView>(panel, "m_chartView")->chart()->series().value(0));
        QStringList bars;
        for (const QBarSet* set : series->barSets()) {
            QStringList values;
            for (int i = 0; i < set->count(); ++i)
                values << QString::number(set->at(i), 'f', 1);
            bars << set->label() + QStringLiteral(": ") + values.join(QLatin1String(", "));
        }
        return bars;
    }

    // Types a value into a cell of the group table through its editor, as a user does.
    template <typename Editor>
    static void editGroupCell(QObject* panel, int row, int column,
                              const std::function<void(Editor*)>& type)
    {
        // editItem opens the delegate's editor, which indexWidget then returns, and it must cast
        // to the type the caller expects.
        auto* table = child<QTableWidget>(panel, "m_tableGroups");
        table->editItem(table->item(row, column));
        auto* editor =
            qobject_cast<Editor*>(table->indexWidget(table->model()->index(row, column)));
        QVERIFY(editor);
        type(editor);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits an editor's value once back in the event loop.
        QTRY_VERIFY(!table->indexWidget(table->model()->index(row, column)));
    }

    // Saves the session to plan.kestrel and returns the file's "design" object, or an empty object
    // when there is none. A failed save returns its error text under "error", so a comparison
    // shows why. A successful save clears the modified flag.
    QJsonObject savedDesign()
    {
        const QString path = m_data->filePath("plan.kestrel");
        QString error;
        if (!session()->save(path, error))
            return {{"error", error}};
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object().value("design").toObject();
    }

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    // Also writes kPlan as opened.kestrel, the file most tests open.
    void init()
    {
        m_data = std::make_unique<TestDataDir>();
        QVERIFY(m_data->copyShippedData());
        m_window = std::make_unique<KestrelMainPage>();
        m_window->initConnections();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QVERIFY(m_data->writeFile("opened.kestrel", kPlan));
    }

    void cleanup()
    {
        m_window.reset();
        m_data.reset();
    }

    // The action sits in the plan menu with Ctrl+D. With no plan open the panel shows 0 recorders
    // and a motion of 100, and Remove stays disabled because there is no design to remove.
    void planMenuOpensThePanel()
    {
        auto* action = child<QAction>(m_window.get(), "actionStorageDesign");
        QVERIFY(m_window->planMenu()->actions().contains(action));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(action->text(), QStringLiteral("Storage design"));
        StorageDesignPanel* panel = openPanel();
        QVERIFY(panel);
        QCOMPARE(text(panel, "m_labelRecorders"), QStringLiteral("0"));
        QCOMPARE(spin(panel, "m_spinMotionPercent")->value(), 100);
        QVERIFY(!child<QAbstractButton>(panel, "m_btnRemove")->isEnabled());
        // Asked for again, the same panel comes up.
        QCOMPARE(openPanel(), panel);
    }

    void panelFollowsThePlan()
    {
        StorageDesignPanel* panel = openPanel();
        QVERIFY(panel);
        QVERIFY(m_window->openPlan(m_data->filePath("opened.kestrel")));
        // Two weeks of 24-hour days give 14 x 24 = 336 h. Gate's 4 "both" channels plus Yard's 16
        // "record" channels make 20, and the view-only Hall counts for nothing. The recording rate
        // is 4 x 4096 + 16 x 1024 = 32768 kbps.
        QCOMPARE(text(panel, "m_labelSaveHours"), QStringLiteral("336 h"));
        QCOMPARE(text(panel, "m_labelRecordedChannels"), QStringLiteral("20"));
        QCOMPARE(text(panel, "m_labelRecordingKbps"), QStringLiteral("32768 kbps"));
        QCOMPARE(text(panel, "m_labelRequiredTB"), QStringLiteral("5.09 TB"));
        QCOMPARE(text(panel, "m_labelRecorders"), QStringLiteral("1"));
        QCOMPARE(text(panel, "m_labelDisks"), QStringLiteral("1"));
        QCOMPARE(text(panel, "m_labelUsableTB"), QStringLiteral("8 TB"));
        // Gate and Yard each record 16384 kbps, so each gets 50% and 5088.70 / 2 = 2544.3 GB. Hall
        // gets a row but no bar.
        QCOMPARE(groupRows(panel),
                 (QStringList{"Gate(1) 50.0 2544.3", "Yard(2) 50.0 2544.3", "Hall(3) 0.0 0.0"}));
        QCOMPARE(chartBars(panel), (QStringList{"Gate(1): 2544.3", "Yard(2): 2544.3"}));

        // A deleted group leaves the table and the chart at once.
        cardChild<QAbstractButton>(cards()->itemWidget(cards()->item(0)), "m_btnDelete")->click();
        QCOMPARE(groupRows(panel), (QStringList{"Yard(2) 100.0 2544.3", "Hall(3) 0.0 0.0"}));
        QCOMPARE(chartBars(panel), QStringList{"Yard(2): 2544.3"});
        QCOMPARE(text(panel, "m_labelRecordedChannels"), QStringLiteral("16"));
        // So does a longer save period in the calculator.
        child<QLineEdit>(m_window->getDataCalculatorPage(), "m_lineEditSaveTime")->setText("4");
        // Four weeks give 672 h. Yard alone for four weeks needs what both groups needed for two,
        // so the total stays at 5.09 TB.
        QCOMPARE(text(panel, "m_labelSaveHours"), QStringLiteral("672 h"));
        QCOMPARE(text(panel, "m_labelRequiredTB"), QStringLiteral("5.09 TB"));
        // An added group, and the undo of all of it.
        auto* editor = static_cast<DeviceEditor*>(m_window->getDeviceEditor());
        // Yard, Hall and the new group make three rows.
        child<QAbstractButton>(editor, "m_btnAddDevice")->click();
        QCOMPARE(groupRows(panel).size(), 3);
        trigger("actionUndo");
        trigger("actionUndo");
        // Back to 20 recorded channels, so the two undos took back the added group and Gate's
        // deletion.
        QCOMPARE(groupRows(panel).size(), 3);
        QCOMPARE(text(panel, "m_labelRecordedChannels"), QStringLiteral("20"));
    }

    void inputsAreSavedAndUndone()
    {
        QVERIFY(m_window->openPlan(m_data->filePath("opened.kestrel")));
        StorageDesignPanel* panel = openPanel();
        QVERIFY(panel);
        QVERIFY(!session()->isModified());
        const int steps = session()->undoStack()->count();

        // Typing a value is one step, whatever its digits passed through.
        QSpinBox* motion = spin(panel, "m_spinMotionPercent");
        // Two setValue calls make one step, as the count of three steps below shows.
        motion->setValue(5);
        motion->setValue(50);
        // Half the motion halves the need: 5088.70 / 2 = 2544.35 GB, shown as 2.54 TB.
        QCOMPARE(text(panel, "m_labelRequiredTB"), QStringLiteral("2.54 TB"));
        QVERIFY(session()->isModified());
        // The title takes the file's base name, with an asterisk while there are unsaved changes.
        QCOMPARE(m_window->windowTitle(), QStringLiteral("opened* - Kestrel"));
        // Remove becomes enabled once the plan has a design.
        QVERIFY(child<QAbstractButton>(panel, "m_btnRemove")->isEnabled());
        spin(panel, "m_spinDiskTB")->setValue(2);
        auto* raid = child<QComboBox>(panel, "m_comboRaid");
        raid->setCurrentIndex(raid->findText(StorageDesign::raidText(RaidLevel::Raid6)));
        QCOMPARE(session()->undoStack()->count(), steps + 3);
        QCOMPARE(text(panel, "m_labelDisksPerRecorder"), QStringLiteral("4"));

        // All eight inputs are saved, including those still at their defaults.
        QCOMPARE(savedDesign(), (QJsonObject{{"motionPercent", 50},
                                             {"diskTB", 2},
                                             {"raid", "6"},
                                             {"hotSpares", 0},
                                             {"channelsPerRecorder", 64},
                                             {"recorderIncomingMbps", 320},
                                             {"baysPerRecorder", 8},
                                             {"reservePercent", 10}}));
        QVERIFY(!session()->isModified());

        // The first undo takes back the RAID choice, so the plan again differs from the file just
        // saved.
        trigger("actionUndo");
        QCOMPARE(raid->currentText(), StorageDesign::raidText(RaidLevel::None));
        QVERIFY(session()->isModified());
        // Two more undos take back the disk size and the motion, which leaves the plan with no
        // design at all.
        trigger("actionUndo");
        trigger("actionUndo");
        QCOMPARE(motion->value(), 100);
        QCOMPARE(text(panel, "m_labelRequiredTB"), QStringLiteral("5.09 TB"));
        QVERIFY(!session()->currentPlan().design);
        QVERIFY(session()->isModified()); // the file has the design
        // With no design in the plan, the saved file has no design object.
        QCOMPARE(savedDesign(), QJsonObject());
        trigger("actionRedo");
        QCOMPARE(motion->value(), 50);

        // Taken out of the plan, as one step too.
        child<QAbstractButton>(panel, "m_btnRemove")->click();
        QVERIFY(!session()->currentPlan().design);
        QCOMPARE(motion->value(), 100);
        trigger("actionUndo");
        QCOMPARE(session()->currentPlan().design->motionPercent, 50);
    }

    // The export button's report carries the design section once the plan has design settings.
    void exportedReportHasTheDesign()
    {
        QVERIFY(m_window->openPlan(m_data->filePath("opened.kestrel")));
        // Exports through the capacity page's button, answers the file dialog and any confirm
        // button, then reads the PDF's text with pdftotext writing to standard output.
        const auto exportText = [this](const QString& name) {
            const QString path = m_data->filePath(name);
            ModalDriver driver([&](QWidget* dialog) {
                if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
                    // selectFile() leaves the proposed name while the name field has the focus.
                    child<QLineEdit>(files, "fileNameEdit")->setText(path);
                    QMetaObject::invokeMethod(files, "accept");
                } else if (auto* confirm = child<QAbstractButton>(dialog, "btnConfirm")) {
                    confirm->click();
                }
            });
            child<QAbstractButton>(m_window->getCapacityCalculation(), "exportBtn")->click();
            return toolOutput(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        };
        QString text = exportText("plain.pdf");
        QVERIFY2(text.contains("Bandwidth"), qPrintable(text));
        // A plan without design settings gets no design section.
        QVERIFY(!text.contains("Storage design"));

        StorageDesignPanel* panel = openPanel();
        QVERIFY(panel);
        // Changing any input gives the plan a design.
        spin(panel, "m_spinHotSpares")->setValue(3);
        text = exportText("designed.pdf");
        QVERIFY2(text.contains("Storage design"), qPrintable(text));
        QVERIFY2(text.contains("Hot Spares per"), qPrintable(text));
        QVERIFY2(text.contains("Bays per"), qPrintable(text));
    }

    void openedPlanBringsItsDesign()
    {
        QByteArray json = kPlan;
        // Chopping the final brace off kPlan lets the design member go into the top-level object
        // before the brace is written again.
        json.chop(1);
        QVERIFY(m_data->writeFile(
            "design.kestrel", json + R"(, "design": {"channelsPerRecorder": 8, "hotSpares": 1}})"));
        StorageDesignPanel* panel = openPanel();
        QVERIFY(panel);
        QVERIFY(m_window->openPlan(m_data->filePath("design.kestrel")));
        QCOMPARE(spin(panel, "m_spinChannelsPerRecorder")->value(), 8);
        QCOMPARE(text(panel, "m_labelRecorders"), QStringLiteral("3")); // 20 channels, 8 each
        QCOMPARE(text(panel, "m_labelDisks"), QStringLiteral("6"));
        QVERIFY(!session()->isModified());
        // Gate's 4 and Yard's 16 channels, 8 a recorder, in list order.
        auto* recorders = child<QTableWidget>(panel, "m_tableRecorders");
        QCOMPARE(recorders->rowCount(), 3);
        // Column 7 lists each recorder's groups with their channel counts.
        const QString groups = recorders->item(0, 7)->text();
        QVERIFY2(groups.startsWith("Gate(1): 4 channel") && groups.contains("; Yard(2): 4 channel"),
                 qPrintable(groups));
        // 20 channels at 8 a recorder split 8, 8 and 4, so the third recorder has 4.
        QCOMPARE(recorders->item(2, 1)->text(), QStringLiteral("4"));
        // Gate's 4 channels all sit on recorder 1. Yard's 2544.3 GB spread over 4, 8 and 4
        // channels gives 636.1, 1272.2 and 636.1 GB.
        QCOMPARE(chartBars(panel),
                 (QStringList{"Gate(1): 2544.3, 0.0, 0.0", "Yard(2): 636.1, 1272.2, 636.1"}));
    }

    // A group's days, typed into the table, change that alone, as one undo step.
    void groupRecordingIsOneUndoStep()
    {
        QVERIFY(m_window->openPlan(m_data->filePath("opened.kestrel")));
        StorageDesignPanel* panel = openPanel();
        QVERIFY(panel);
        auto* table = child<QTableWidget>(panel, "m_tableGroups");
        // A copy of the plan, to compare the groups with after the edit and after undo.
        const Plan before = session()->currentPlan();
        const int steps = session()->undoStack()->count();

        // The plan's 14 days, committed as they are, change nothing.
        editGroupCell<QSpinBox>(panel, 1, 2, [](QSpinBox* days) { QCOMPARE(days->value(), 14); });
        QCOMPARE(session()->undoStack()->count(), steps);

        // Changing the days is one undo step and leaves the other groups as they were.
        editGroupCell<QSpinBox>(panel, 1, 2, [](QSpinBox* days) { days->setValue(28); });
        QCOMPARE(session()->undoStack()->count(), steps + 1);
        QVERIFY(session()->isModified());
        StructDeviceItem expected = before.groups.at(1);
        expected.recording.days = 28;
        QCOMPARE(session()->currentPlan().groups,
                 (QList<StructDeviceItem>{before.groups.at(0), expected, before.groups.at(2)}));
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("28"));
        // 16 x 1024 kbps for 28 days: 5088.70 GB beside Gate's 2544.35.
        QCOMPARE(groupRows(panel).at(1), QStringLiteral("Yard(2) 50.0 5088.7"));
        // The total is 2544.35 + 5088.70 = 7633.05 GB, shown as 7.63 TB. Yard's share stays at
        // 50.0 while its GB doubles.
        QCOMPARE(text(panel, "m_labelRequiredTB"), QStringLiteral("7.63 TB"));

        trigger("actionUndo");
        QCOMPARE(session()->currentPlan().groups, before.groups);
        QCOMPARE(table->item(1, 2)->text(), QStringLiteral("14"));
        QCOMPARE(text(panel, "m_labelRequiredTB"), QStringLiteral("5.09 TB"));
        trigger("actionRedo");
        QCOMPARE(session()->currentPlan().groups.at(1), expected);

        // Back to the plan's value, and a use of its own for the live-only group.
        editGroupCell<QSpinBox>(panel, 1, 2,
                                [](QSpinBox* days) { days->setValue(days->minimum()); });
        QVERIFY(!session()->currentPlan().groups.at(1).recording.days);
        // Hall set to "both" adds its 2 channels: 20 + 2 = 22.
        editGroupCell<QComboBox>(panel, 2, 1, [](QComboBox* use) {
            use->setCurrentIndex(use->findData(int(ChannelUse::Both)));
        });
        QCOMPARE(session()->currentPlan().groups.at(2).iViewOrRecording, int(ChannelUse::Both));
        QCOMPARE(text(panel, "m_labelRecordedChannels"), QStringLiteral("22"));
        // The three changed edits made three steps, and the unchanged commit made none.
        QCOMPARE(session()->undoStack()->count(), steps + 3);
    }

    void channelTooBigShowsWhy()
    {
        QVERIFY(m_window->openPlan(m_data->filePath("opened.kestrel")));
        StorageDesignPanel* panel = openPanel();
        QVERIFY(panel);
        auto* figures = child<QStackedWidget>(panel, "m_stackFigures");
        QCOMPARE(figures->currentWidget()->objectName(), QStringLiteral("m_pageFigures"));
        // 3 Mbps of recorder input is less than the 4.0 Mbps that one of Gate's 4096 kbps channels
        // needs. The panel shows the error page, with an empty recorder table and no bars.
        spin(panel, "m_spinRecorderIncomingMbps")->setValue(3);
        QCOMPARE(figures->currentWidget()->objectName(), QStringLiteral("m_pageError"));
        QCOMPARE(text(panel, "m_labelError"),
                 QStringLiteral("Group \"Gate(1)\": one channel needs 4.0 Mbps of recorder input / "
                                "0.64 TB, more than one recorder takes."));
        QCOMPARE(child<QTableWidget>(panel, "m_tableRecorders")->rowCount(), 0);
        QVERIFY(chartBars(panel).isEmpty());
        // Undoing the input brings the figures page back.
        trigger("actionUndo");
        QCOMPARE(figures->currentWidget()->objectName(), QStringLiteral("m_pageFigures"));
    }

    // Spares or a level that need more bays take them along, so the plan stays one that opens.
    void baysFollowTheArray()
    {
        StorageDesignPanel* panel = openPanel();
        QVERIFY(panel);
        // The defaults are 8 bays per recorder and a 10% reserve.
        QCOMPARE(spin(panel, "m_spinBaysPerRecorder")->value(), 8);
        QCOMPARE(spin(panel, "m_spinReservePercent")->value(), 10);
        auto* raid = child<QComboBox>(panel, "m_comboRaid");
        raid->setCurrentIndex(raid->findData(int(RaidLevel::Raid6)));
        // RAID 6 with 6 hot spares raises the bays to 10, in the plan and as the spin box's
        // minimum.
        spin(panel, "m_spinHotSpares")->setValue(6);
        QCOMPARE(session()->currentPlan().design->baysPerRecorder, 10);
        QCOMPARE(spin(panel, "m_spinBaysPerRecorder")->value(), 10);
        QCOMPARE(spin(panel, "m_spinBaysPerRecorder")->minimum(), 10);
        Plan reread;
        QString error;
        // Written to JSON and parsed back, the plan must still be accepted.
        QVERIFY2(PlanFile::parse(PlanFile::toJson(session()->currentPlan()), reread, error),
                 qPrintable(error));
    }
};

QTEST_MAIN(TestStorageDesignPanel)
#include "tst_storagedesignpanel.moc"
