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
#include <QBarSeries>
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
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace
{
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

class TestStorageDesignPanel : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<KestrelMainPage> m_window;
    TestHome m_home; // recent plans and the dialogs' proposed folders stay inside this run

    PlanSession* session() const { return m_window->planSession(); }
    DeviceAddPage* list() const
    {
        return static_cast<DeviceAddPage*>(m_window->getDeviceAddPage());
    }
    QListWidget* cards() const { return child<QListWidget>(list(), "m_listWidgetDiskData"); }
    void trigger(const char* action) { child<QAction>(m_window.get(), action)->trigger(); }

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

    // The rows of the table and the chart's bars, as "name share GB/bar".
    static QStringList groupRows(QObject* panel)
    {
        auto* table = child<QTableWidget>(panel, "m_tableGroups");
        const QBarSet* bars =
            qobject_cast<QBarSeries*>(
                child<QChartView>(panel, "m_chartView")->chart()->series().value(0))
                ->barSets()
                .value(0);
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row)
            rows << QStringLiteral("%1 %2 %3/%4")
                        .arg(table->item(row, 0)->text(), table->item(row, 2)->text(),
                             table->item(row, 3)->text())
                        .arg(bars->at(row), 0, 'f', 1);
        if (bars->count() != table->rowCount())
            rows << QStringLiteral("%1 bars").arg(bars->count());
        return rows;
    }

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
        QCOMPARE(text(panel, "m_labelSaveHours"), QStringLiteral("336 h"));
        QCOMPARE(text(panel, "m_labelRecordedChannels"), QStringLiteral("20"));
        QCOMPARE(text(panel, "m_labelRecordingKbps"), QStringLiteral("32768 kbps"));
        QCOMPARE(text(panel, "m_labelRequiredTB"), QStringLiteral("5.09 TB"));
        QCOMPARE(text(panel, "m_labelRecorders"), QStringLiteral("1"));
        QCOMPARE(text(panel, "m_labelDisks"), QStringLiteral("1"));
        QCOMPARE(text(panel, "m_labelUsableTB"), QStringLiteral("8 TB"));
        QCOMPARE(groupRows(panel),
                 (QStringList{"Gate(1) 50.0 2544.3/2544.3", "Yard(2) 50.0 2544.3/2544.3",
                              "Hall(3) 0.0 0.0/0.0"}));

        // A deleted group leaves the table and the chart at once.
        cardChild<QAbstractButton>(cards()->itemWidget(cards()->item(0)), "m_btnDelete")->click();
        QCOMPARE(groupRows(panel),
                 (QStringList{"Yard(2) 100.0 2544.3/2544.3", "Hall(3) 0.0 0.0/0.0"}));
        QCOMPARE(text(panel, "m_labelRecordedChannels"), QStringLiteral("16"));
        // So does a longer save period in the calculator.
        child<QLineEdit>(m_window->getDataCalculatorPage(), "m_lineEditSaveTime")->setText("4");
        QCOMPARE(text(panel, "m_labelSaveHours"), QStringLiteral("672 h"));
        QCOMPARE(text(panel, "m_labelRequiredTB"), QStringLiteral("5.09 TB"));
        // An added group, and the undo of all of it.
        auto* editor = static_cast<DeviceEditor*>(m_window->getDeviceEditor());
        child<QAbstractButton>(editor, "m_btnAddDevice")->click();
        QCOMPARE(groupRows(panel).size(), 3);
        trigger("actionUndo");
        trigger("actionUndo");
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
        motion->setValue(5);
        motion->setValue(50);
        QCOMPARE(text(panel, "m_labelRequiredTB"), QStringLiteral("2.54 TB"));
        QVERIFY(session()->isModified());
        QCOMPARE(m_window->windowTitle(), QStringLiteral("opened* - Kestrel"));
        QVERIFY(child<QAbstractButton>(panel, "m_btnRemove")->isEnabled());
        spin(panel, "m_spinDiskTB")->setValue(2);
        auto* raid = child<QComboBox>(panel, "m_comboRaid");
        raid->setCurrentIndex(raid->findText(StorageDesign::raidText(RaidLevel::Raid6)));
        QCOMPARE(session()->undoStack()->count(), steps + 3);
        QCOMPARE(text(panel, "m_labelDisksPerRecorder"), QStringLiteral("4"));

        QCOMPARE(savedDesign(), (QJsonObject{{"motionPercent", 50},
                                             {"diskTB", 2},
                                             {"raid", "6"},
                                             {"hotSpares", 0},
                                             {"channelsPerRecorder", 64},
                                             {"recorderIncomingMbps", 320}}));
        QVERIFY(!session()->isModified());

        trigger("actionUndo");
        QCOMPARE(raid->currentText(), StorageDesign::raidText(RaidLevel::None));
        QVERIFY(session()->isModified());
        trigger("actionUndo");
        trigger("actionUndo");
        QCOMPARE(motion->value(), 100);
        QCOMPARE(text(panel, "m_labelRequiredTB"), QStringLiteral("5.09 TB"));
        QVERIFY(!session()->currentPlan().design);
        QVERIFY(session()->isModified()); // the file has the design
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
        QVERIFY(!text.contains("Storage design"));

        StorageDesignPanel* panel = openPanel();
        QVERIFY(panel);
        spin(panel, "m_spinHotSpares")->setValue(3);
        text = exportText("designed.pdf");
        QVERIFY2(text.contains("Storage design"), qPrintable(text));
        QVERIFY2(text.contains("Hot Spares per Recorder"), qPrintable(text));
    }

    void openedPlanBringsItsDesign()
    {
        QByteArray json = kPlan;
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
    }
};

QTEST_MAIN(TestStorageDesignPanel)
#include "tst_storagedesignpanel.moc"
