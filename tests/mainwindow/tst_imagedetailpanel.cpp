// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The image detail panel: its figures follow the plan, and each edit of a group's optics,
// distance or required level is one change of the plan, saved with it and undone like any other.
#include "aptui/menu.h"
#include "devices/deviceaddpage.h"
#include "devices/deviceeditor.h"
#include "mainwindow/imagedetaildelegate.h"
#include "mainwindow/imagedetailpanel.h"
#include "mainwindow/kestrelmainpage.h"
#include "mainwindow/plansession.h"
#include "testdatadir.h"
#include "testhome.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace
{
using Column = ImageDetailDelegate::Column;

// Looks a descendant up by object name at any depth and gives null when none matches, so every
// check here depends on the panel's and window's object names staying as they are.
template <typename T> T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// Overrides the shipped resolution table: 1080P keeps its 1920 px width, and 720P, which Hall
// uses, has no row, so Hall's figures show the "no width is known" message instead of numbers.
const char kResolutionsWithout720P[] = "Resolution,Width,Height\n1080P,1920,1080\nD1,704,576\n";

// Gate: 1920 px over 13.5 m at 12 m, short of Identify. Yard has no optics; Hall's resolution has
// no width in the fixture's table.
const char kPlan[] = R"({"kestrelPlan": 1, "standard": "PAL",
  "groups": [
    {"type": "IPC", "name": "Gate", "channels": 4, "encoding": "H.264", "resolution": "1080P",
     "frameRate": "25", "bitrateKbps": 4096, "use": "both",
     "optics": {"focalLengthMm": 3.2, "sensorWidthMm": 3.6}, "distanceM": 12,
     "requiredLevel": "Identify"},
    {"type": "IPC", "name": "Yard", "channels": 2, "encoding": "H.264", "resolution": "1080P",
     "frameRate": "25", "bitrateKbps": 4096, "use": "both"},
    {"type": "IPC", "name": "Hall", "channels": 2, "encoding": "H.264", "resolution": "720P",
     "frameRate": "25", "bitrateKbps": 6144, "use": "view", "optics": {"hfovDegrees": 90}}]})";
} // namespace

class TestImageDetailPanel : public QObject
{
    Q_OBJECT

private:
    // Made afresh in init and dropped in cleanup, so no plan, undo history or written file carries
    // over from one test to the next.
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<KestrelMainPage> m_window;
    TestHome m_home;

    PlanSession* session() const { return m_window->planSession(); }
    // Fires a window action by its object name without opening any menu.
    void trigger(const char* action) { child<QAction>(m_window.get(), action)->trigger(); }

    // Returns the panel only if the action left it showing, so callers can QVERIFY one result for
    // both a missing panel and a hidden one.
    ImageDetailPanel* openPanel()
    {
        trigger("actionImageDetail");
        auto* panel = child<ImageDetailPanel>(m_window.get(), "imageDetailPanel");
        return panel && panel->isVisible() ? panel : nullptr;
    }

    static QTableWidget* groups(QObject* panel)
    {
        return child<QTableWidget>(panel, "m_tableGroups");
    }

    static QString cell(QObject* panel, int row, int column)
    {
        const QTableWidgetItem* item = groups(panel)->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    static QStringList distances(QObject* panel)
    {
        // The distances table has a single row, read column by column; its contents follow the row
        // that is current in the groups table.
        auto* table = child<QTableWidget>(panel, "m_tableDistances");
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column)
            texts << table->item(0, column)->text();
        return texts;
    }

    // Edits a cell as a user does: the cell's editor opens, takes the input and closes with Enter.
    template <typename Editor, typename Input>
    static void edit(QObject* panel, int row, int column, Input input)
    {
        QTableWidget* table = groups(panel);
        // Making the cell current first mirrors a user's click; editItem then opens the delegate's
        // editor as a child of the viewport, which is where the next line looks for it.
        table->setCurrentCell(row, column);
        table->editItem(table->item(row, column));
        auto* editor = table->viewport()->findChild<Editor*>();
        QVERIFY(editor);
        input(editor);
        // Return commits the editor's value and closes it, and only after that do the callers
        // count undo steps, so keystrokes typed into the box are never checked one by one.
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor is removed through the event loop after Return, so this waits for it;
        // otherwise the next edit could find the old box still there.
        QTRY_VERIFY(!table->viewport()->findChild<Editor*>());
    }

    // Saves the whole session and reads one group back from the file, so the checks see what the
    // plan file holds rather than the plan in memory. A failed save yields an object holding only
    // the error text, so the caller's comparison fails and shows that text.
    QJsonObject savedGroup(int index)
    {
        const QString path = m_data->filePath("saved.kestrel");
        QString error;
        if (!session()->save(path, error))
            return {{"error", error}};
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // An index past the end gives an undefined value, and that turns into an empty object
        // here.
        return QJsonDocument::fromJson(file.readAll())
            .object()
            .value("groups")
            .toArray()
            .at(index)
            .toObject();
    }

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    void init()
    {
        m_data = std::make_unique<TestDataDir>();
        // Shipped data is copied first so that the resolution table written next replaces the
        // shipped copy, not the other way round.
        QVERIFY(m_data->copyShippedData());
        // One resolution the catalogue offers without a width in the table.
        QVERIFY(m_data->writeFile("Resolution.csv", kResolutionsWithout720P));
        // The window is built only after the data folder is complete.
        m_window = std::make_unique<KestrelMainPage>();
        m_window->initConnections();
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The plan is only written here; each test opens it itself, so a test that opens nothing
        // starts with no groups.
        QVERIFY(m_data->writeFile("opened.kestrel", kPlan));
    }

    void cleanup()
    {
        // The window is destroyed first, while the data folder it was built on still exists.
        m_window.reset();
        m_data.reset();
    }

    // With no plan open the panel starts empty, and a second trigger must return the same visible
    // panel rather than close it or make another.
    void planMenuOpensThePanel()
    {
        auto* action = child<QAction>(m_window.get(), "actionImageDetail");
        QVERIFY(m_window->planMenu()->actions().contains(action));
        QCOMPARE(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_I));
        QCOMPARE(action->text(), QStringLiteral("Image detail"));
        ImageDetailPanel* panel = openPanel();
        QVERIFY(panel);
        QCOMPARE(groups(panel)->rowCount(), 0);
        QCOMPARE(openPanel(), panel);
    }

    void figuresFollowThePlan()
    {
        ImageDetailPanel* panel = openPanel();
        QVERIFY(panel);
        QVERIFY(m_window->openPlan(m_data->filePath("opened.kestrel")));
        QCOMPARE(groups(panel)->rowCount(), 3);
        // Gate's figures: a 3.2 mm lens on a 3.6 mm sensor gives a field of 2·atan(3.6 / 6.4) ≈
        // 58.7°, at 12 m the scene is 12 × 3.6 / 3.2 = 13.5 m wide, and 1920 px over it give 142.2
        // px/m.
        QCOMPARE(cell(panel, 0, Column::FieldOfView), QStringLiteral("58.7°"));
        QCOMPARE(cell(panel, 0, Column::Density), QStringLiteral("142.2 px/m"));
        QCOMPARE(cell(panel, 0, Column::SceneWidth), QStringLiteral("13.5 m"));
        QCOMPARE(cell(panel, 0, Column::LevelReached), QStringLiteral("Recognise"));
        QCOMPARE(cell(panel, 0, Column::RequiredDetail), QStringLiteral("Not met"));
        QCOMPARE(cell(panel, 0, Column::NeededLens), QStringLiteral("5.6 mm"));
        // The group short of its level is marked; the others are not.
        QVERIFY(!groups(panel)->item(0, Column::Group)->icon().isNull());
        QVERIFY(groups(panel)->item(1, Column::Group)->icon().isNull());
        QCOMPARE(cell(panel, 1, Column::Optics), QStringLiteral("None"));
        // Yard has no optics, so its density cell exists but is empty, while Hall's holds the
        // reason it has no figure.
        QCOMPARE(cell(panel, 1, Column::Density), QString());
        QCOMPARE(cell(panel, 2, Column::Density),
                 QStringLiteral("no width is known for resolution 720P"));
        QCOMPARE(child<QLabel>(panel, "m_labelShortfalls")->text(),
                 QStringLiteral("Groups short of their required detail: 1"));

        groups(panel)->setCurrentCell(0, Column::Group);
        // Each metre of distance adds 3.6 / 3.2 = 1.125 m of scene, so at 136.5 m the 1920 px are
        // spread over about 153.6 m, or 12.5 px/m; at 6.8 m the same arithmetic gives about 250
        // px/m.
        QCOMPARE(distances(panel),
                 (QStringList{"136.5 m", "68.3 m", "27.3 m", "13.7 m", "6.8 m", "1.7 m"}));
        groups(panel)->setCurrentCell(2, Column::Group);
        // With no width known for Hall, all six cells are empty and the label names the group by
        // its 1-based position, Hall(3).
        QCOMPARE(distances(panel), QStringList(6, QString()));
        QCOMPARE(child<QLabel>(panel, "m_labelDistances")->text(),
                 QStringLiteral("Hall(3): no width is known for resolution 720P"));

        // Closed, it catches up with what changed meanwhile when shown again.
        panel->close();
        // Undoing the plan's opening, the only step so far, leaves no groups; the panel is closed
        // at that moment, so it must show the empty plan when it opens again rather than the three
        // rows it had.
        trigger("actionUndo");
        QVERIFY(openPanel());
        QCOMPARE(groups(panel)->rowCount(), 0);
    }

    void eachEditIsOneUndoStep()
    {
        QVERIFY(m_window->openPlan(m_data->filePath("opened.kestrel")));
        ImageDetailPanel* panel = openPanel();
        QVERIFY(panel);
        // The baseline is taken after the plan is opened, so the counts below measure the panel's
        // own edits.
        const int steps = session()->undoStack()->count();

        // Typed digit by digit, the distance is still one step.
        edit<QDoubleSpinBox>(panel, 0, Column::Distance, [](QDoubleSpinBox* box) {
            // Selecting everything first makes the typed text replace 12 instead of being added to
            // it.
            box->selectAll();
            QTest::keyClicks(box, "6.75");
        });
        QCOMPARE(session()->undoStack()->count(), steps + 1);
        QVERIFY(session()->isModified());
        // At 6.75 m the scene is 6.75 × 3.6 / 3.2 ≈ 7.59 m wide, so 1920 px give 252.8 px/m; that
        // meets Identify, and the mark and the shortfall count go.
        QCOMPARE(cell(panel, 0, Column::Density), QStringLiteral("252.8 px/m"));
        QCOMPARE(cell(panel, 0, Column::RequiredDetail), QStringLiteral("Met"));
        QVERIFY(groups(panel)->item(0, Column::Group)->icon().isNull());
        QCOMPARE(child<QLabel>(panel, "m_labelShortfalls")->text(),
                 QStringLiteral("Groups short of their required detail: 0"));

        // Optics for a group that had none: a field of view, saved in the plan.
        edit<QComboBox>(panel, 1, Column::Optics, [](QComboBox* box) {
            // The optics kind is picked by the item's data, not its text, so the check does not
            // depend on the combo's wording.
            box->setCurrentIndex(box->findData(int(DetailInputs::Optics::FieldOfView)));
        });
        edit<QComboBox>(panel, 1, Column::RequiredLevel,
                        [](QComboBox* box) { box->setCurrentIndex(box->findText("Detect")); });
        // Three edits make three steps: the distance, the optics and the level.
        QCOMPARE(session()->undoStack()->count(), steps + 3);
        const QJsonObject saved = savedGroup(1);
        QCOMPARE(saved.value("optics").toObject(), (QJsonObject{{"hfovDegrees", 90}}));
        QCOMPARE(saved.value("requiredLevel"), "Detect");
        // Yard was never given a distance, and the file leaves the key out rather than writing a
        // zero.
        QVERIFY(!saved.contains("distanceM"));
        QCOMPARE(savedGroup(0).value("distanceM"), 6.75);

        // An edit that leaves the value as it was is no step.
        edit<QComboBox>(panel, 1, Column::RequiredLevel, [](QComboBox*) {});
        QCOMPARE(session()->undoStack()->count(), steps + 3);

        // Undo goes newest first, so two undos take back Yard's level and then its optics, and a
        // third returns Gate to 12 m.
        trigger("actionUndo");
        trigger("actionUndo");
        QCOMPARE(cell(panel, 1, Column::Optics), QStringLiteral("None"));
        trigger("actionUndo");
        QCOMPARE(cell(panel, 0, Column::Density), QStringLiteral("142.2 px/m"));
        // Checked in the plan as well as on screen, so that undo must restore the value itself and
        // not only what is displayed.
        QCOMPARE(session()->currentPlan().groups.at(0).detail.distanceM, 12.0);
        trigger("actionRedo");
        QCOMPARE(cell(panel, 0, Column::Distance), QStringLiteral("6.75 m"));
    }

    // The editor shows none of it, so a group edited there keeps its optics, distance and level.
    void editedGroupKeepsItsDetail()
    {
        QVERIFY(m_window->openPlan(m_data->filePath("opened.kestrel")));
        const DetailInputs before = session()->currentPlan().groups.at(0).detail;
        auto* list = static_cast<DeviceAddPage*>(m_window->getDeviceAddPage());
        auto* cards = child<QListWidget>(list, "m_listWidgetDiskData");
        QWidget* card = cards->itemWidget(cards->item(0));
        // The card's widget may only show after the window is laid out; the wait makes sure the
        // double click reaches a visible card.
        QVERIFY(QTest::qWaitFor([card] { return card->isVisible(); }));
        QTest::mouseDClick(card, Qt::LeftButton);
        auto* editor = static_cast<DeviceEditor*>(m_window->getDeviceEditor());
        auto* add = child<QAbstractButton>(editor, "m_btnAddDevice");
        // The button reads Update when the editor opened on an existing group, so the click below
        // changes Gate rather than adding a fourth group.
        QCOMPARE(add->text(), QStringLiteral("Update"));
        child<QLineEdit>(editor, "m_lineEditChannelCounts")->setText("9");
        add->click();
        const StructDeviceItem edited = session()->currentPlan().groups.at(0);
        QCOMPARE(edited.iChannelCount, 9);
        // Only the channel count was changed, and the whole detail, which the editor does not
        // show, must come through the update as it was.
        QVERIFY(edited.detail == before);
    }
};

QTEST_MAIN(TestImageDetailPanel)
#include "tst_imagedetailpanel.moc"
