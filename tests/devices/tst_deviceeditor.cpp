// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/switch.h"
#include "catalogue/configuremanager.h"
#include "core/planfile.h"
#include "core/planlimits.h"
#include "devices/deviceeditor.h"
#include "devices/scenceselector.h"
#include "ratefixture.h"
#include "tests/common/showntooltip.h"
#include "tests/common/testdatadir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QtTest>

// Qt Test runs each private slot below as one test function, in declaration order, and feeds every
// slot named with a _data suffix as the row table of the slot of the same name without it. Each
// test builds its own DeviceEditor over a fresh TestDataDir, so no editor state carries between
// rows; only the configuration singleton loaded in encodingsOfTheLanguage is process-wide.
class TestDeviceEditor : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test function, so the log filter it sets holds for every row that
    // follows.
    void initTestCase();

    void formAsBuilt_data();
    void formAsBuilt();
    void freshEditorStartsOnNtsc();
    void toolTipsShowMarkupAsWritten();
    void recommendation_data();
    void recommendation();
    void withoutFrameRatesNothingIsLookedUp();
    void complexityScalesTheField_data();
    void complexityScalesTheField();
    void standardSwitch();
    void encodingChangeKeepsTheResolution();
    void deviceTypeChangeTakesTheRecorderTable();
    void encodingsOfTheLanguage_data();
    void encodingsOfTheLanguage();
    void fieldsRefuseWhatTheyCannotHold_data();
    void fieldsRefuseWhatTheyCannotHold();
    void addBuildsTheGroup();
    void addChecksNothing();
    void recordTravelsThroughQueuedConnections();
    void variableRateFollowsTheScene();
    void editBringsBackEveryField_data();
    void editBringsBackEveryField();
    void editKeepsWhatTheFormCannotShow();
    void addRefusals_data();
    void addRefusals();
    void collapsing();
};

namespace
{
// Values of the standard as the editor's frame-standard signals carry it: clicking the PAL button
// yields kPal and the NTSC button kNtsc, as standardSwitch checks.
const int kPal = 0;
const int kNtsc = 1;
// Indices into the complexity box, whose items are Low, Medium, High in that order; recommendation
// rows and edit rows pass them straight to setCurrentIndex.
const int kLow = 0;
const int kMedium = 1;
const int kHigh = 2;

// Writes a small solid PNG under ScenePicture in the data folder, creating the folder first
// because saving an image does not create missing directories; the result of save is returned so
// the caller can QVERIFY it.
bool writePicture(const TestDataDir& dir, const QString& name)
{
    const QString path = dir.filePath(QStringLiteral("ScenePicture/") + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(32, 18, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    return image.save(path, "PNG");
}

// Builds the small data set most tests use: the rate tables from writeRateFixture plus a scene
// table with four rows. The 720P Lobby row has an empty bitrate and no picture is written for its
// path, and Frame.xml is written by the rate fixture; variableRateFollowsTheScene and
// withoutFrameRatesNothingIsLookedUp depend on these gaps.
void writeFixture(const TestDataDir& dir)
{
    QVERIFY(writeRateFixture(dir));
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"),
                          "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                          "Lobby,H.264,1080P,2000,C:\\pictures\\lobby-1080.png\n"
                          "Lobby,H.265,1080P,1000,ScenePicture/lobby-1080-h265.png\n"
                          "Lobby,H.264,720P,,ScenePicture/lobby-720.png\n"
                          "Yard,H.265,4MP,3000,ScenePicture/yard.png\n"));
    QVERIFY(writePicture(dir, QStringLiteral("lobby-1080.png")));
    QVERIFY(writePicture(dir, QStringLiteral("lobby-1080-h265.png")));
    QVERIFY(writePicture(dir, QStringLiteral("yard.png")));
}

// Looks a widget up by object name and class; when none matches, the warning names both, so a
// renamed widget shows in the log, and the null pointer is still returned.
template <typename T> T* child(const DeviceEditor& editor, const char* name)
{
    T* widget = editor.findChild<T*>(QLatin1String(name));
    if (!widget)
        qWarning("no %s named %s", T::staticMetaObject.className(), name);
    return widget;
}

// Shorthand for the editor's combo boxes by object name.
QComboBox* box(const DeviceEditor& editor, const char* name)
{
    return child<QComboBox>(editor, name);
}

// Shorthand for the editor's line edits by object name.
QLineEdit* edit(const DeviceEditor& editor, const char* name)
{
    return child<QLineEdit>(editor, name);
}

// The recommended bitrate as the field shows it; tests compare this text, so the field's
// formatting (whole numbers, -1 or 0 for missing figures) is part of what they check.
QString rate(const DeviceEditor& editor)
{
    return edit(editor, "m_lineEditScenceRecommandRate")->text();
}

// Item texts in display order, so list comparisons also check ordering.
QStringList items(const QComboBox* box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Selects the item whose text matches exactly and case-sensitively; returning false lets callers
// fail under QVERIFY instead of carrying on with the previous selection.
bool select(QComboBox* box, const QString& text)
{
    const int index = box->findText(text);
    if (index < 0)
        return false;
    box->setCurrentIndex(index);
    return true;
}

// Clears the field and then sends the text one key at a time, so every character meets the field's
// input checks the way typing does; fieldsRefuseWhatTheyCannotHold relies on this.
void typeInto(QLineEdit* field, const QString& text)
{
    field->clear();
    QTest::keyClicks(field, text);
}

// Checks one of the two rate-mode radio buttons, which unchecks the other as auto-exclusive
// siblings, and then calls the editor's OnRateSelected handler to apply the chosen mode.
void setVarRate(DeviceEditor& editor, bool var)
{
    child<QRadioButton>(editor, var ? "m_radioButtonVarRate" : "m_radioButtonFixedRate")
        ->setChecked(true);
    editor.OnRateSelected();
}

// The NTSC frame rates the shipped data yields, 22 entries: index 0 is the full rate 60, index 1
// (30) is the default selection, and index 18 is 1/2.
QStringList shippedNtscRates()
{
    return {"60", "30", "28", "25", "22", "20", "18", "16",  "15",  "12",  "10",
            "8",  "6",  "5",  "4",  "3",  "2",  "1",  "1/2", "1/4", "1/8", "1/16"};
}

// The PAL counterpart, same length: index 0 is 50, index 1 is 25 and index 3 is 22, the positions
// recommendation_data and standardSwitch select.
QStringList shippedPalRates()
{
    return {"50", "25", "24", "22", "20", "18", "16", "15",  "14",  "12",  "10",
            "8",  "6",  "5",  "4",  "3",  "2",  "1",  "1/2", "1/4", "1/8", "1/16"};
}

// Records what the editor announces: events keeps the order of start and of each added group's
// channel name, groups the full items. The connections use the editor as context, so they end with
// the editor.
struct Recorder {
    QStringList events;
    QList<StructDeviceItem> groups;

    explicit Recorder(DeviceEditor& editor)
    {
        QObject::connect(&editor, &DeviceEditor::signalAppStart, &editor,
                         [this] { events << QStringLiteral("start"); });
        QObject::connect(&editor, &DeviceEditor::signalAddDevice, &editor,
                         [this](const StructDeviceItem& item) {
                             events << item.strChannelName;
                             groups << item;
                         });
    }
};
} // namespace

void TestDeviceEditor::initTestCase()
{
    // Every table read prints its header; dozens of editors would drown the test log.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

// One row per widget of the built form, named after the widget so a failure names it; hidden is
// the widget's own hidden flag just after construction.
void TestDeviceEditor::formAsBuilt_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<bool>("hidden");

    const QString label = QStringLiteral("QLabel");
    const QString lineEdit = QStringLiteral("TesselGUIToolkit::CLineEdit");
    const QString comboBox = QStringLiteral("TesselGUIToolkit::CComboBox");
    const QString radio = QStringLiteral("TesselGUIToolkit::CRadioButton");
    // The class column holds the most-derived Q_OBJECT class name, so a widget replaced by a
    // subclass or base class fails its row.
    const struct {
        const char* name;
        QString className;
        bool hidden;
    } widgets[] = {
        {"m_label_AddDevice", label, false},
        {"m_labelChannelName", label, false},
        {"m_lineEditChannelName", lineEdit, false},
        {"m_labelChannelCounts", label, false},
        {"m_lineEditChannelCounts", lineEdit, false},
        {"m_lableDeviceType", label, true},
        {"m_comboBoxDeviceType", comboBox, true},
        {"label", label, true},
        {"m_radioButtonFixedRate", radio, true},
        {"m_radioButtonVarRate", radio, true},
        {"m_lableResolution", label, false},
        {"m_comboBoxResolution", comboBox, false},
        {"m_labelEncodeTypeLabel", label, false},
        {"m_comboxEncodingType", comboBox, false},
        {"m_labelFrameRate", label, false},
        {"m_comboxFrameRate", comboBox, false},
        {"PalNtscSwitch", QStringLiteral("aptui::Switch"), false},
        {"m_labelSceneComplexityLabel", label, false},
        {"m_comboxSceneComplexity", comboBox, false},
        {"hintEdit", QStringLiteral("QTextEdit"), true},
        {"viewOrRecordingLabel", label, true},
        {"viewOrRecordingCmbx", comboBox, true},
        {"m_labelScenceRecommandRate", label, false},
        {"m_lineEditScenceRecommandRate", lineEdit, false},
        {"m_scenceSelector", QStringLiteral("ScenceSelector"), true},
        {"m_btnAddDevice", QStringLiteral("TesselGUIToolkit::CPushButton"), false},
        {"m_verticalWidgetAddBorder", QStringLiteral("QWidget"), false},
        {"verticalFrame", QStringLiteral("QFrame"), true},
        {"m_checkBoxSpread", QStringLiteral("TesselGUIToolkit::CCheckBox"), true},
    };
    for (const auto& widget : widgets)
        QTest::newRow(widget.name)
            << QString::fromLatin1(widget.name) << widget.className << widget.hidden;
}

// isHidden reports explicit hiding rather than on-screen visibility, so the hidden column can be
// checked without showing the editor.
void TestDeviceEditor::formAsBuilt()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(bool, hidden);

    TestDataDir dir;
    QVERIFY(dir.copyShippedData());
    DeviceEditor editor;
    const QWidget* widget = editor.findChild<QWidget*>(name);
    QVERIFY(widget);
    // metaObject()->className() names the widget's most-derived class, which must match the table
    // exactly.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->isHidden(), hidden);
    // Every label, field and box tells its own text.
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        QCOMPARE(label->toolTip(), label->text());
    if (const auto* field = qobject_cast<const QLineEdit*>(widget))
        QCOMPARE(field->toolTip(), field->text());
    if (const auto* box = qobject_cast<const QComboBox*>(widget))
        QCOMPARE(box->toolTip(), box->currentText());
}

// The name is the user's own text: its tip follows it without interpreting it.
void TestDeviceEditor::toolTipsShowMarkupAsWritten()
{
    TestDataDir dir;
    QVERIFY(dir.copyShippedData());
    DeviceEditor editor;
    QLineEdit* name = edit(editor, "m_lineEditChannelName");
    // One sample mixes tags with an ampersand, the other holds only a line-break tag; each tip
    // must come back as the raw text.
    for (const QString& text : {QStringLiteral("Yard <b>x</b> & Co"), QStringLiteral("a<br>b")}) {
        name->setText(text);
        QCOMPARE(shownToolTip(name->toolTip()), text);
    }
    // The rate field is filled through the editor's own setter, the path it uses to show figures,
    // rather than setText on the field.
    editor.setScenceRecommandRateText(QStringLiteral("<i>1</i>"));
    QCOMPARE(shownToolTip(edit(editor, "m_lineEditScenceRecommandRate")->toolTip()),
             QStringLiteral("<i>1</i>"));
}

void TestDeviceEditor::freshEditorStartsOnNtsc()
{
    TestDataDir dir;
    QVERIFY(dir.copyShippedData());
    DeviceEditor editor;

    // Minimum and maximum width agree, so the fresh editor has a fixed width of 400; collapsing
    // shows that it comes back at 390.
    QCOMPARE(editor.minimumWidth(), 400);
    QCOMPARE(editor.maximumWidth(), 400);
    QCOMPARE(edit(editor, "m_lineEditChannelName")->text(), QStringLiteral("Channel Name"));
    QCOMPARE(edit(editor, "m_lineEditChannelName")->maxLength(), 20);
    QCOMPARE(edit(editor, "m_lineEditChannelCounts")->text(), QStringLiteral("1"));
    QCOMPARE(items(box(editor, "m_comboBoxDeviceType")), (QStringList{"IPC", "DVR"}));
    // The second device type carries item data 2 rather than its index 1.
    QCOMPARE(box(editor, "m_comboBoxDeviceType")->itemData(1).toInt(), 2);
    QVERIFY(child<QRadioButton>(editor, "m_radioButtonFixedRate")->isChecked());
    QCOMPARE(items(box(editor, "viewOrRecordingCmbx")),
             (QStringList{"Live view & Recording", "Live view", "Recording"}));
    QCOMPARE(box(editor, "viewOrRecordingCmbx")->currentIndex(), 0);

    // The NTSC list with its full rate, the camera table's first resolution, "Medium".
    const QComboBox* frameRates = box(editor, "m_comboxFrameRate");
    QCOMPARE(items(frameRates), shippedNtscRates());
    // Index 1 is 30, the rate after the full one.
    QCOMPARE(frameRates->currentIndex(), 1);
    QCOMPARE(box(editor, "m_comboBoxResolution")->currentText(), QStringLiteral("12MP"));
    QCOMPARE(box(editor, "m_comboxEncodingType")->currentText(), QStringLiteral("H.264"));
    QCOMPARE(rate(editor), QStringLiteral("16384"));
    QCOMPARE(edit(editor, "m_lineEditScenceRecommandRate")->toolTip(), QStringLiteral("16384"));

    const auto* pal = child<aptui::Switch>(editor, "PalNtscSwitch");
    // The switch reports its state as text; OFF is the NTSC side, whose button reads NTSC.
    QCOMPARE(pal->checked(), QStringLiteral("OFF"));
    QCOMPARE(pal->size(), QSize(84, 24));
    QCOMPARE(pal->findChild<QPushButton*>(QStringLiteral("m_btnON"))->text(),
             QStringLiteral("PAL"));
    QCOMPARE(pal->findChild<QPushButton*>(QStringLiteral("m_btnOFF"))->text(),
             QStringLiteral("NTSC"));

    const QComboBox* complexity = box(editor, "m_comboxSceneComplexity");
    QCOMPARE(items(complexity), (QStringList{"Low", "Medium", "High"}));
    QCOMPARE(complexity->currentText(), QStringLiteral("Medium"));
    const QString toolTips[] = {
        "Low: scenarios with limited details, limited movement, e.g. stairway, warehouse, "
        "meeting room.",
        "Medium: scenarios with medium details, medium movements, e.g. reception, schoolyard "
        "parking lot.",
        "High: scenarios with lots of details, lots of movements, or low light, e.g. station, "
        "intersection, square."};
    // Each complexity item keeps its own tip under Qt::ToolTipRole, checked against the three
    // texts in order.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(complexity->itemData(i, Qt::ToolTipRole).toString(), toolTips[i]);

    const auto* selector = qobject_cast<ScenceSelector*>(editor.getScenceSelector());
    QVERIFY(selector);
    // The selector holds six scene buttons, and scenceButton(0) is the first of them.
    QCOMPARE(selector->findChildren<ScenceSelector::ScenceQRaidoButton*>().count(), 6);
    QCOMPARE(selector->scenceButton(0)->text(), QStringLiteral("Hospital"));
}

// shipped chooses the copied data over writeFixture; standard, position and complexity are applied
// as switch state, frame-rate index and complexity index.
void TestDeviceEditor::recommendation_data()
{
    QTest::addColumn<bool>("shipped");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("complexity");
    QTest::addColumn<QString>("expected");

    const QString hd = QStringLiteral("1080P");
    const QString h264 = QStringLiteral("H.264");
    // The rates are the core's over the catalogue's tables
    // (tests/catalogue/tst_recommendedrate.cpp); these rows show that the editor passes each of its
    // fields and shows the figure. Fixture, 1080P at 8 is 1000 (PAL's second frame rate), at 1/2
    // 50; "Odd" is 1023 throughout.
    QTest::newRow("PAL second column") << false << hd << h264 << kPal << 1 << kMedium << "1000";
    QTest::newRow("position 18") << false << hd << h264 << kNtsc << 18 << kMedium << "50";
    // Low halves the Medium figure and drops the fraction: 1023 / 2 = 511.5, shown as 511.
    QTest::newRow("Low truncates") << false << "Odd" << h264 << kNtsc << 1 << kLow << "511";
    QTest::newRow("other encoding")
        << false << hd << "V.264 Iriza" << kNtsc << 1 << kMedium << "160";
    // PAL 22: (22 - 20) x (15360 - 13312) / 5 + 13312 = 14131, doubled.
    QTest::newRow("shipped PAL 22 High") << true << "12MP" << h264 << kPal << 3 << kHigh << "28262";
}

// Each row drives the form through its widgets and compares the figure, then recomputes the same
// figure through the frame-rate handler.
void TestDeviceEditor::recommendation()
{
    QFETCH(bool, shipped);
    QFETCH(QString, resolution);
    QFETCH(QString, encoding);
    QFETCH(int, standard);
    QFETCH(int, position);
    QFETCH(int, complexity);
    QFETCH(QString, expected);

    TestDataDir dir;
    if (shipped)
        QVERIFY(dir.copyShippedData());
    else
        writeFixture(dir);
    DeviceEditor editor;

    // Driven as the user would: switch, boxes, complexity last.
    if (standard == kPal)
        child<aptui::Switch>(editor, "PalNtscSwitch")->switchOn();
    // Encoding before resolution: changing encoding reloads the resolution list and can replace
    // the current resolution with the new table's first.
    QVERIFY(select(box(editor, "m_comboxEncodingType"), encoding));
    QVERIFY(select(box(editor, "m_comboBoxResolution"), resolution));
    QComboBox* frameRates = box(editor, "m_comboxFrameRate");
    // Guards the row against a frame-rate list shorter than the position it asks for.
    QVERIFY(position < frameRates->count());
    frameRates->setCurrentIndex(position);
    box(editor, "m_comboxSceneComplexity")->setCurrentIndex(complexity);
    QCOMPARE(rate(editor), expected);

    // Recomputing from the table gives the same figure as scaling the shown one.
    editor.OnFixedRateFrameRateChanged(position);
    QCOMPARE(rate(editor), expected);
    // The field's tip follows the recomputed figure.
    QCOMPARE(edit(editor, "m_lineEditScenceRecommandRate")->toolTip(), expected);
}

// Without Frame.xml the frame-rate box stays empty and the figure stays 0, however the standard,
// complexity and resolution change afterwards.
void TestDeviceEditor::withoutFrameRatesNothingIsLookedUp()
{
    TestDataDir dir;
    writeFixture(dir);
    // The remove must succeed, so the file must exist beforehand; otherwise the row would not test
    // a missing file.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("Frame.xml"))));
    DeviceEditor editor;
    QCOMPARE(box(editor, "m_comboxFrameRate")->count(), 0);
    QCOMPARE(rate(editor), QStringLiteral("0"));

    child<aptui::Switch>(editor, "PalNtscSwitch")->switchOn();
    box(editor, "m_comboxSceneComplexity")->setCurrentIndex(kHigh);
    QVERIFY(select(box(editor, "m_comboBoxResolution"), QStringLiteral("720P")));
    QCOMPARE(rate(editor), QStringLiteral("0"));
}

// shown holds one expected figure per entry of steps, in the same order.
void TestDeviceEditor::complexityScalesTheField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("steps");
    QTest::addColumn<QStringList>("shown");

    // The scaling is the core's (tests/core/tst_raterecommendation.cpp); the field scales what it
    // shows, the table's figure or a typed one.
    QTest::newRow("table figure to Low") << QString() << QList<int>{kLow} << QStringList{"511"};
    QTest::newRow("typed, High then Low")
        << "1001" << QList<int>{kHigh, kLow} << QStringList{"2002", "500"};
}

// Odd gives 1023 at the fixture's defaults; an optional typed figure then replaces it before the
// complexity steps.
void TestDeviceEditor::complexityScalesTheField()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, steps);
    QFETCH(QStringList, shown);

    TestDataDir dir;
    writeFixture(dir);
    DeviceEditor editor;
    QVERIFY(select(box(editor, "m_comboBoxResolution"), QStringLiteral("Odd")));
    QCOMPARE(rate(editor), QStringLiteral("1023"));
    if (!typed.isEmpty())
        typeInto(edit(editor, "m_lineEditScenceRecommandRate"), typed);

    // High doubles the typed 1001 to 2002; going from High straight to Low quarters it, 2002 / 4 =
    // 500.5 shown as 500, the same as halving 1001.
    for (int i = 0; i < steps.size(); ++i) {
        box(editor, "m_comboxSceneComplexity")->setCurrentIndex(steps.at(i));
        QCOMPARE(rate(editor), shown.at(i));
    }
}

// The editor is shown and exposed before the switch's buttons are clicked; the spy counts how
// often the editor announces the standard.
void TestDeviceEditor::standardSwitch()
{
    TestDataDir dir;
    QVERIFY(dir.copyShippedData());
    DeviceEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    QSignalSpy standards(&editor, &DeviceEditor::signalCurrentFrameStandard);
    auto* pal = child<aptui::Switch>(editor, "PalNtscSwitch");
    const QComboBox* frameRates = box(editor, "m_comboxFrameRate");
    QVERIFY(select(box(editor, "m_comboBoxResolution"), QStringLiteral("1080P")));
    box(editor, "m_comboxFrameRate")->setCurrentIndex(0);
    // Shipped 1080P at NTSC index 0 (60) gives 8192.
    QCOMPARE(rate(editor), QStringLiteral("8192"));

    // Clicking PAL emits the standard once, refills the list with PAL rates, selects index 1 (25)
    // and shows 3840.
    QTest::mouseClick(pal->findChild<QPushButton*>(QStringLiteral("m_btnON")), Qt::LeftButton);
    QCOMPARE(standards.count(), 1);
    QCOMPARE(standards.at(0).at(0).toInt(), kPal);
    QCOMPARE(items(frameRates), shippedPalRates());
    QCOMPARE(frameRates->currentIndex(), 1);
    QCOMPARE(rate(editor), QStringLiteral("3840"));
    // The standard reaches the lookup: the double rate is taken from the full-rate column.
    box(editor, "m_comboxFrameRate")->setCurrentIndex(0);
    // PAL index 0 (50) gives 7680, half of NTSC's 60 figure plus nothing else, taken from the same
    // full-rate column.
    QCOMPARE(rate(editor), QStringLiteral("7680"));

    // Back on NTSC the list, index 1 (30) and the 4096 figure return, and a second standard is
    // announced.
    QTest::mouseClick(pal->findChild<QPushButton*>(QStringLiteral("m_btnOFF")), Qt::LeftButton);
    QCOMPARE(standards.count(), 2);
    QCOMPARE(standards.at(1).at(0).toInt(), kNtsc);
    QCOMPARE(items(frameRates), shippedNtscRates());
    QCOMPARE(frameRates->currentIndex(), 1);
    QCOMPARE(rate(editor), QStringLiteral("4096"));

    // Refilling the list alone leaves NTSC in force: 25 is then read between the first and the
    // third column, (25 - 20) x (4096 - 3328) / 10 + 3328, where PAL would give 3840.
    editor.OnSetFrameByStandard(kPal);
    QCOMPARE(items(frameRates), shippedPalRates());
    // OnSetFrameByStandard only refills the list; it announces no standard, so the count stays at
    // 2.
    QCOMPARE(standards.count(), 2);
    QCOMPARE(rate(editor), QStringLiteral("3712"));
}

// With the fixture, 720P H.264 at the default rate shows 800; switching encoding reloads the
// resolution list from that encoding's table.
void TestDeviceEditor::encodingChangeKeepsTheResolution()
{
    TestDataDir dir;
    writeFixture(dir);
    DeviceEditor editor;
    QComboBox* resolutions = box(editor, "m_comboBoxResolution");
    QComboBox* encodings = box(editor, "m_comboxEncodingType");
    QVERIFY(select(resolutions, QStringLiteral("720P")));
    QCOMPARE(rate(editor), QStringLiteral("800"));

    // V.264 Iriza also lists 720P, so the selection survives and the figure drops to 80.
    QVERIFY(select(encodings, QStringLiteral("V.264 Iriza")));
    QCOMPARE(items(resolutions), (QStringList{"1080P", "720P"}));
    QCOMPARE(resolutions->currentText(), QStringLiteral("720P"));
    QCOMPARE(rate(editor), QStringLiteral("80"));

    // A resolution the new table lacks gives way to its first one.
    QVERIFY(select(encodings, QStringLiteral("av1")));
    QCOMPARE(items(resolutions), QStringList{"4K"});
    QCOMPARE(rate(editor), QStringLiteral("3200"));
}

// The second device type swaps in the recorder table, whose only resolution is 960H; an add then
// carries DVR as its device type.
void TestDeviceEditor::deviceTypeChangeTakesTheRecorderTable()
{
    TestDataDir dir;
    writeFixture(dir);
    DeviceEditor editor;
    Recorder recorder(editor);
    QComboBox* types = box(editor, "m_comboBoxDeviceType");

    types->setCurrentIndex(1);
    QCOMPARE(items(box(editor, "m_comboBoxResolution")), QStringList{"960H"});
    QCOMPARE(rate(editor), QStringLiteral("640"));
    editor.OnBtnAddDeviceClicked();
    QCOMPARE(recorder.groups.last().strDeviceType, QStringLiteral("DVR"));

    // Returning to the first type reloads the camera table and falls back to its first resolution,
    // 1080P, which shows 1600.
    types->setCurrentIndex(0);
    QCOMPARE(items(box(editor, "m_comboBoxResolution")), (QStringList{"1080P", "Odd", "720P"}));
    QCOMPARE(rate(editor), QStringLiteral("1600"));
}

// language is written into Setup.xml as the translator value; expected is the encoding list
// offered under it, in sorted order.
void TestDeviceEditor::encodingsOfTheLanguage_data()
{
    QTest::addColumn<bool>("shipped");
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("English") << true << 0 << QStringList{"H.264", "H.265", "V.264 Iriza"};
    QTest::newRow("Chinese") << true << 1 << QStringList{"Brisk H.264", "H.264", "H.265"};
    QTest::newRow("Russian") << true << 8 << QStringList{"Brisk H.264", "H.264", "H.265"};
    // Sorted case-sensitively, unlike the folder listing.
    QTest::newRow("English, fixture") << false << 0 << QStringList{"H.264", "V.264 Iriza", "av1"};
    QTest::newRow("other, fixture") << false << 9 << QStringList{"Brisk H.264", "H.264", "av1"};
}

// Writes a Setup.xml with the row's language, loads it into the configuration singleton, builds
// the editor, and checks the encoding list before and after a round trip through scene mode.
void TestDeviceEditor::encodingsOfTheLanguage()
{
    QFETCH(bool, shipped);
    QFETCH(int, language);
    QFETCH(QStringList, expected);

    TestDataDir dir;
    if (shipped)
        QVERIFY(dir.copyShippedData());
    else
        writeFixture(dir);
    const QString setup = dir.filePath(QStringLiteral("Setup.xml"));
    // The other tests run in English, as after a Setup.xml without a language.
    const auto english = qScopeGuard([&dir, &setup] {
        dir.writeFile(QStringLiteral("Setup.xml"), "<Setup/>");
        apt::ConfigureManager::GetInstance()->load(setup);
    });
    QVERIFY(dir.writeFile(QStringLiteral("Setup.xml"), "<Setup><Translator><Value>" +
                                                           QByteArray::number(language) +
                                                           "</Value></Translator></Setup>"));
    // The configuration manager is a process-wide singleton, which is why the guard above must
    // reset it.
    QVERIFY(apt::ConfigureManager::GetInstance()->load(setup));
    DeviceEditor editor;

    QComboBox* encodings = box(editor, "m_comboxEncodingType");
    QCOMPARE(items(encodings), expected);
    // Leaving the scene mode offers the same list again.
    setVarRate(editor, true);
    setVarRate(editor, false);
    QCOMPARE(items(encodings), expected);
}

// field is an object name, typed the keys sent, kept the text left after the field refuses
// characters.
void TestDeviceEditor::fieldsRefuseWhatTheyCannotHold_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    const QString count = QStringLiteral("m_lineEditChannelCounts");
    const QString rate = QStringLiteral("m_lineEditScenceRecommandRate");
    // The count field holds 0 to 1024: after 0 no further digit is accepted, so 01 keeps 0; the 5
    // of 1025 is refused because 1025 exceeds 1024, leaving 102; signs and blanks are dropped.
    QTest::newRow("count 0") << count << "0"
                             << "0";
    QTest::newRow("count 1024") << count << "1024"
                                << "1024";
    QTest::newRow("count leading zero") << count << "01"
                                        << "0";
    QTest::newRow("count plus sign") << count << "+5"
                                     << "5";
    QTest::newRow("count 1025") << count << "1025"
                                << "102";
    QTest::newRow("count blank") << count << "1 6"
                                 << "16";
    QTest::newRow("count minus") << count << "-3"
                                 << "3";
    // The rate field holds up to 204800: the final 1 of 204801 is refused, leaving 20480, and
    // letters are dropped.
    QTest::newRow("rate 204800") << rate << "204800"
                                 << "204800";
    QTest::newRow("rate 204801") << rate << "204801"
                                 << "20480";
    QTest::newRow("rate letters") << rate << "12k"
                                  << "12";
}

// Keys are sent one by one through typeInto, so each character meets the field's checks.
void TestDeviceEditor::fieldsRefuseWhatTheyCannotHold()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    TestDataDir dir;
    writeFixture(dir);
    DeviceEditor editor;
    QLineEdit* input = editor.findChild<QLineEdit*>(field);
    QVERIFY(input);
    typeInto(input, typed);
    QCOMPARE(input->text(), kept);
}

// Adds three groups, one by clicking the button and two through the slot, then checks the first
// group's fields and how channel-group numbers are handed out and released.
void TestDeviceEditor::addBuildsTheGroup()
{
    TestDataDir dir;
    writeFixture(dir);
    DeviceEditor editor;
    Recorder recorder(editor);
    typeInto(edit(editor, "m_lineEditChannelCounts"), QStringLiteral("16"));
    QVERIFY(select(box(editor, "m_comboBoxResolution"), QStringLiteral("720P")));

    // Only the first add announces start; every add emits the group, named as the name field plus
    // the group number in parentheses.
    QTest::mouseClick(child<QPushButton>(editor, "m_btnAddDevice"), Qt::LeftButton);
    editor.OnBtnAddDeviceClicked();
    editor.OnBtnAddDeviceClicked();
    QCOMPARE(recorder.events,
             (QStringList{"start", "Channel Name(1)", "Channel Name(2)", "Channel Name(3)"}));

    const StructDeviceItem& first = recorder.groups.first();
    QCOMPARE(first.strDeviceType, QStringLiteral("IPC"));
    QCOMPARE(first.strChannelName, QStringLiteral("Channel Name(1)"));
    // Fixed-rate mode records no scene name; 720P records the 800 figure shown for it.
    QVERIFY(first.strScenceName.isEmpty());
    QCOMPARE(first.strEncodeType, QStringLiteral("H.264"));
    QCOMPARE(first.iChannelCount, 16);
    QCOMPARE(first.strResolution, QStringLiteral("720P"));
    QCOMPARE(first.strFrameRate, QStringLiteral("16"));
    QCOMPARE(first.dBitrate, 800.0);
    QCOMPARE(first.iChannelGroupNumber, 1);
    // View index 0, Live view & Recording, is recorded as 3; addChecksNothing shows indices 1 and
    // 2 recorded as 1 and 2.
    QCOMPARE(first.iViewOrRecording, 3);

    // A released number is the next one given; the one after continues above the others.
    editor.OnDeleteChannelGroupNumber(2);
    editor.OnBtnAddDeviceClicked();
    editor.OnBtnAddDeviceClicked();
    QCOMPARE(recorder.groups.at(3).iChannelGroupNumber, 2);
    QCOMPARE(recorder.groups.at(4).strChannelName, QStringLiteral("Channel Name(4)"));
    // 0 releases every number, as when the list is cleared; no second start is announced.
    editor.OnDeleteChannelGroupNumber(0);
    editor.OnBtnAddDeviceClicked();
    QCOMPARE(recorder.events.last(), QStringLiteral("Channel Name(1)"));
    QCOMPARE(recorder.events.count(QStringLiteral("start")), 1);
}

// With the name, count and rate fields emptied, an add still goes through: the name becomes the
// number alone in parentheses, and the empty count and rate become 0.
void TestDeviceEditor::addChecksNothing()
{
    TestDataDir dir;
    writeFixture(dir);
    DeviceEditor editor;
    Recorder recorder(editor);
    edit(editor, "m_lineEditChannelName")->clear();
    edit(editor, "m_lineEditChannelCounts")->clear();
    edit(editor, "m_lineEditScenceRecommandRate")->clear();
    box(editor, "viewOrRecordingCmbx")->setCurrentIndex(2);

    editor.OnBtnAddDeviceClicked();
    const StructDeviceItem& item = recorder.groups.first();
    QCOMPARE(item.strChannelName, QStringLiteral("(1)"));
    QCOMPARE(item.iChannelCount, 0);
    QCOMPARE(item.dBitrate, 0.0);
    QCOMPARE(item.iViewOrRecording, 2);

    box(editor, "viewOrRecordingCmbx")->setCurrentIndex(1);
    editor.OnBtnAddDeviceClicked();
    QCOMPARE(recorder.groups.last().iViewOrRecording, 1);
}

// Receives groups by value through a string-based queued connection; calls counts deliveries.
class GroupReceiver : public QObject
{
    Q_OBJECT
public:
    StructDeviceItem received;
    int calls = 0;

public slots:
    void take(StructDeviceItem item)
    {
        received = item;
        ++calls;
    }
};

// Checks that an added group can cross a queued connection, which needs StructDeviceItem
// registered by name so the argument can be copied into the event.
void TestDeviceEditor::recordTravelsThroughQueuedConnections()
{
    TestDataDir dir;
    writeFixture(dir);
    DeviceEditor editor;
    QVERIFY(QMetaType::fromName("StructDeviceItem").isValid());

    GroupReceiver receiver;
    QVERIFY(connect(&editor, SIGNAL(signalAddDevice(StructDeviceItem)), &receiver,
                    SLOT(take(StructDeviceItem)), Qt::QueuedConnection));
    editor.OnBtnAddDeviceClicked();
    // No delivery happens during the add itself; QTRY_COMPARE then runs the event loop until the
    // queued call arrives or its timeout expires.
    QCOMPARE(receiver.calls, 0);
    QTRY_COMPARE(receiver.calls, 1);
    QCOMPARE(receiver.received.strChannelName, QStringLiteral("Channel Name(1)"));
    // The group carries the default figure, 1600 for the fixture's 1080P at the default rate.
    QCOMPARE(receiver.received.dBitrate, 1600.0);
}

// Walks scene mode: the selector takes over from the frame-rate box, and resolutions, encodings,
// figure and picture come from the scene table's rows for the chosen scene.
void TestDeviceEditor::variableRateFollowsTheScene()
{
    TestDataDir dir;
    writeFixture(dir);
    DeviceEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    Recorder recorder(editor);
    auto* selector = qobject_cast<ScenceSelector*>(editor.getScenceSelector());
    const auto* picture = selector->findChild<QLabel*>(QStringLiteral("m_labelScenceImage"));
    QComboBox* resolutions = box(editor, "m_comboBoxResolution");
    QComboBox* encodings = box(editor, "m_comboxEncodingType");

    // The first scene, Lobby, offers its rows' resolutions and encodings; its first row, 1080P
    // H.264, gives 2000.
    setVarRate(editor, true);
    QVERIFY(!selector->isHidden());
    QVERIFY(box(editor, "m_comboxFrameRate")->isHidden());
    QVERIFY(child<QLabel>(editor, "m_labelFrameRate")->isHidden());
    QVERIFY(!encodings->isHidden());
    QCOMPARE(items(resolutions), (QStringList{"1080P", "720P"}));
    QCOMPARE(items(encodings), (QStringList{"H.264", "H.265"}));
    QCOMPARE(rate(editor), QStringLiteral("2000"));
    QVERIFY(!picture->pixmap().isNull());

    // H.265 picks the second Lobby row, 1000, which has a picture.
    QVERIFY(select(encodings, QStringLiteral("H.265")));
    QCOMPARE(rate(editor), QStringLiteral("1000"));
    QVERIFY(!picture->pixmap().isNull());
    // The 720P row has no figure (read as 0) and its picture file is missing.
    QVERIFY(select(resolutions, QStringLiteral("720P")));
    // Only the H.264 row exists for 720P, so the encoding list narrows to it.
    QCOMPARE(items(encodings), QStringList{"H.264"});
    QCOMPARE(rate(editor), QStringLiteral("0"));
    QVERIFY(picture->text().contains(QLatin1String("Get Picture Failure")));

    // The second button selects Yard, whose single row gives 4MP, H.265 and 3000.
    QTest::mouseClick(selector->scenceButton(1), Qt::LeftButton);
    QCOMPARE(items(resolutions), QStringList{"4MP"});
    QCOMPARE(items(encodings), QStringList{"H.265"});
    QCOMPARE(rate(editor), QStringLiteral("3000"));
    QCOMPARE(edit(editor, "m_lineEditScenceRecommandRate")->toolTip(), QStringLiteral("3000"));
    // A scene-mode group records the scene name and no frame rate.
    editor.OnBtnAddDeviceClicked();
    const StructDeviceItem yard = recorder.groups.last();
    QCOMPARE(yard.strScenceName, QStringLiteral("Yard"));
    QVERIFY(yard.strFrameRate.isEmpty());
    QCOMPARE(yard.strResolution, QStringLiteral("4MP"));
    QCOMPARE(yard.strEncodeType, QStringLiteral("H.265"));
    QCOMPARE(yard.dBitrate, 3000.0);

    // A scene file that went away leaves the scene without rows: -1 is shown, but no group
    // may take a negative bitrate into the totals.
    QVERIFY(QFile::remove(dir.filePath(QStringLiteral("Scene.csv"))));
    QTest::mouseClick(selector->scenceButton(0), Qt::LeftButton);
    QCOMPARE(resolutions->count(), 0);
    QCOMPARE(encodings->count(), 0);
    QCOMPARE(rate(editor), QStringLiteral("-1"));
    QVERIFY(picture->text().contains(QLatin1String("Get Picture Failure")));
    // The added group keeps the Lobby name but a 0 bitrate in place of the shown -1.
    editor.OnBtnAddDeviceClicked();
    QCOMPARE(recorder.groups.last().strScenceName, QStringLiteral("Lobby"));
    QCOMPARE(recorder.groups.last().dBitrate, 0.0);

    // Back in fixed-rate mode the table decides again.
    QTest::mouseClick(selector->scenceButton(1), Qt::LeftButton);
    QSignalSpy standardAsked(&editor, &DeviceEditor::signalGetFrameStandard);
    setVarRate(editor, false);
    QCOMPARE(standardAsked.count(), 1);
    QVERIFY(selector->isHidden());
    QVERIFY(!box(editor, "m_comboxFrameRate")->isHidden());
    // Fixed mode restores the full encoding list and the table figure for the defaults, 1600, and
    // its groups again carry a frame rate and no scene.
    QCOMPARE(items(encodings), (QStringList{"H.264", "V.264 Iriza", "av1"}));
    QCOMPARE(rate(editor), QStringLiteral("1600"));
    editor.OnBtnAddDeviceClicked();
    QVERIFY(recorder.groups.last().strScenceName.isEmpty());
    QCOMPARE(recorder.groups.last().strFrameRate, QStringLiteral("16"));

    // Entering the scene mode again starts from the first scene, and the selector shows it.
    setVarRate(editor, true);
    // Although Yard was the last scene chosen, re-entering scene mode checks the first button
    // only.
    QVERIFY(selector->scenceButton(0)->isChecked());
    QVERIFY(!selector->scenceButton(1)->isChecked());
}

// Each row adds a group with the given choices, then loads it into a second editor and checks that
// the same group comes back.
void TestDeviceEditor::editBringsBackEveryField_data()
{
    QTest::addColumn<QString>("scene"); // empty: fixed rate
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("complexity");
    QTest::addColumn<QString>("typedRate");
    QTest::addColumn<QString>("rateAdded");
    QTest::addColumn<QString>("rateAt30"); // after the edit, with the frame rate set to 30

    // Shipped tables: camera and recorder H.264 1080P give 2816 at 15 and 4096 at 30, recorder
    // H.265 960H 528 and 768; the scene Parking Lot gives 2304 at H.265 4MP.
    const QString hd = QStringLiteral("1080P");
    const QString none;
    // Low halves and High doubles the table figure: 2816 at 15 gives 1408 and 5632, 4096 at 30
    // gives 2048 and 8192; the recorder's 528 and 768 halve to 264 and 384.
    QTest::newRow("fixed, low") << none << 0 << hd << "H.264" << kLow << none << "1408"
                                << "2048";
    // A typed figure is what the group keeps, but after the edit a new frame rate replaces it with
    // the table's, 4096 at 30.
    QTest::newRow("fixed, medium, typed") << none << 0 << hd << "H.264" << kMedium << "777"
                                          << "777"
                                          << "4096";
    QTest::newRow("fixed, high") << none << 0 << hd << "H.264" << kHigh << none << "5632"
                                 << "8192";
    QTest::newRow("recorder, low") << none << 1 << "960H"
                                   << "H.265" << kLow << none << "264"
                                   << "384";
    // Scene rows have no frame rate, so rateAt30 stays empty and the last step is skipped; 2304
    // halves to 1152 and doubles to 4608.
    QTest::newRow("scene, low") << "Parking Lot" << 0 << "4MP"
                                << "H.265" << kLow << none << "1152" << none;
    QTest::newRow("scene, medium, typed") << "Parking Lot" << 0 << "4MP"
                                          << "H.265" << kMedium << "999"
                                          << "999" << none;
    QTest::newRow("scene, high") << "Parking Lot" << 0 << "4MP"
                                 << "H.265" << kHigh << none << "4608" << none;
}

// Fixed mode picks encoding before resolution because the encoding decides the resolution list;
// scene mode picks resolution first because there the resolution decides which encodings are
// listed.
void TestDeviceEditor::editBringsBackEveryField()
{
    QFETCH(QString, scene);
    QFETCH(int, deviceType);
    QFETCH(QString, resolution);
    QFETCH(QString, encoding);
    QFETCH(int, complexity);
    QFETCH(QString, typedRate);
    QFETCH(QString, rateAdded);
    QFETCH(QString, rateAt30);

    TestDataDir dir;
    QVERIFY(dir.copyShippedData());
    DeviceEditor editor;
    Recorder recorder(editor);
    auto* selector = qobject_cast<ScenceSelector*>(editor.getScenceSelector());
    edit(editor, "m_lineEditChannelName")->setText(QStringLiteral("Gate north"));
    edit(editor, "m_lineEditChannelCounts")->setText(QStringLiteral("7"));
    if (scene.isEmpty()) {
        box(editor, "m_comboBoxDeviceType")->setCurrentIndex(deviceType);
        QVERIFY(select(box(editor, "m_comboxEncodingType"), encoding));
        QVERIFY(select(box(editor, "m_comboBoxResolution"), resolution));
        QVERIFY(select(box(editor, "m_comboxFrameRate"), QStringLiteral("15")));
    } else {
        setVarRate(editor, true);
        QTest::mouseClick(selector->scenceButton(2), Qt::LeftButton);
        QVERIFY(select(box(editor, "m_comboBoxResolution"), resolution));
        QVERIFY(select(box(editor, "m_comboxEncodingType"), encoding));
    }
    box(editor, "m_comboxSceneComplexity")->setCurrentIndex(complexity);
    if (!typedRate.isEmpty())
        typeInto(edit(editor, "m_lineEditScenceRecommandRate"), typedRate);
    editor.OnBtnAddDeviceClicked();
    const StructDeviceItem added = recorder.groups.last();
    QCOMPARE(added.iSceneComplexity, complexity);
    QCOMPARE(added.strScenceName, scene);
    QCOMPARE(added.dBitrate, rateAdded.toDouble());

    // Another form, left on other choices than the group's, as the user's form would be.
    DeviceEditor other;
    QVERIFY(select(box(other, "m_comboxEncodingType"), QStringLiteral("H.265")));
    QVERIFY(select(box(other, "m_comboBoxResolution"), QStringLiteral("720P")));
    QVERIFY(select(box(other, "m_comboxFrameRate"), QStringLiteral("5")));
    // (complexity + 1) % 3 always differs from the group's complexity: 0 gives 1, 1 gives 2, 2
    // gives 0.
    box(other, "m_comboxSceneComplexity")->setCurrentIndex((complexity + 1) % 3);
    QSignalSpy updated(&other, &DeviceEditor::signalUpdateDevice);
    QSignalSpy refused(&other, &DeviceEditor::signalAddRefused);
    // Loading the group with id 5 puts the editor in edit mode: the next add emits
    // signalUpdateDevice with that id instead of a new group.
    other.OnEditDeviceItem(5, added);
    QCOMPARE(box(other, "m_comboxSceneComplexity")->currentIndex(), complexity);
    QCOMPARE(rate(other), rateAdded);
    auto* otherSelector = qobject_cast<ScenceSelector*>(other.getScenceSelector());
    QCOMPARE(otherSelector->isHidden(), scene.isEmpty());
    if (!scene.isEmpty())
        QVERIFY(otherSelector->scenceButton(2)->isChecked());
    other.OnBtnAddDeviceClicked();
    QCOMPARE(refused.count(), 0);
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).toLongLong(), 5LL);
    // The whole item must compare equal, so every field survives the round trip through the form.
    QCOMPARE(updated.at(0).at(1).value<StructDeviceItem>(), added);

    // The form is back on the only device type and rate mode its user can choose.
    QVERIFY(child<QRadioButton>(other, "m_radioButtonFixedRate")->isChecked());
    QVERIFY(otherSelector->isHidden());
    QCOMPARE(box(other, "m_comboBoxDeviceType")->currentIndex(), 0);

    // A new frame rate is recommended for at the group's complexity, not the form's earlier one.
    if (!rateAt30.isEmpty()) {
        other.OnEditDeviceItem(5, added);
        QVERIFY(select(box(other, "m_comboxFrameRate"), QStringLiteral("30")));
        QCOMPARE(rate(other), rateAt30);
    }
}

// Loads a group whose values the form cannot hold as given and checks that the update hands back
// the identical group.
void TestDeviceEditor::editKeepsWhatTheFormCannotShow()
{
    TestDataDir dir;
    QVERIFY(dir.copyShippedData());
    DeviceEditor editor;
    QSignalSpy updated(&editor, &DeviceEditor::signalUpdateDevice);
    // As a plan file may hold it: a name longer than the field takes, a scene the catalogue no
    // longer lists, a rate with a fraction, a use the form does not show.
    StructDeviceItem group;
    group.strDeviceType = QStringLiteral("IPC");
    group.iChannelGroupNumber = 3;
    // numberedName builds the stored name with group number 3, as a plan file would hold it.
    group.strChannelName =
        PlanFile::numberedName(QStringLiteral("North gate, east side, pole 4"), 3);
    group.strScenceName = QStringLiteral("Harbour");
    group.strEncodeType = QStringLiteral("H.264");
    group.strResolution = QStringLiteral("1080P");
    group.iChannelCount = 2;
    group.dBitrate = 0.5;
    group.iViewOrRecording = int(ChannelUse::Recording);
    group.iSceneComplexity = int(SceneComplexity::High);

    // The id 1 given here is what the update signal carries back as its first argument.
    editor.OnEditDeviceItem(1, group);
    editor.OnBtnAddDeviceClicked();
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(1).value<StructDeviceItem>(), group);
    // The field takes no longer names for new groups.
    QCOMPARE(edit(editor, "m_lineEditChannelName")->maxLength(), 20);
}

// name is typed into the name field, groups is what the group counter reports, editing loads a
// group first, and message is the refusal text expected.
void TestDeviceEditor::addRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("groups");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<QString>("message"); // empty: taken

    const int most = PlanLimits::kMaxGroups;
    const QString gate = QStringLiteral("Gate");
    const QString taken;
    const QString full = QStringLiteral("The plan holds 100,000 groups, as many as a plan can. "
                                        "Delete groups it no longer needs, or plan the rest of "
                                        "the site in another plan.");
    QTest::newRow("plain") << gate << 0 << false << taken;
    // A line feed, a carriage return and the C1 character U+009B are each refused, with the code
    // point named in the message; the carriage return row does so while editing.
    QTest::newRow("line break") << "a\nChannels: 999" << 0 << false
                                << "Channel Name: contains the control character U+000A";
    QTest::newRow("line break, edit")
        << "a\rb" << 1 << true << "Channel Name: contains the control character U+000D";
    QTest::newRow("C1") << QString("a") + QChar(0x9B) << 0 << false
                        << "Channel Name: contains the control character U+009B";
    QTest::newRow("one below the most") << gate << most - 1 << false << taken;
    // At kMaxGroups a new group is refused, while an edit is taken because it adds none.
    QTest::newRow("the most") << gate << most << false << full;
    QTest::newRow("the most, edit") << gate << most << true << taken;
}

void TestDeviceEditor::addRefusals()
{
    QFETCH(QString, name);
    QFETCH(int, groups);
    QFETCH(bool, editing);
    QFETCH(QString, message);

    TestDataDir dir;
    QVERIFY(dir.copyShippedData());
    DeviceEditor editor;
    Recorder recorder(editor);
    // For edit rows one group is added and loaded back; takeFirst removes it from the recorder, so
    // the count below sees only what the final add emits.
    if (editing) {
        editor.OnBtnAddDeviceClicked();
        editor.OnEditDeviceItem(1, recorder.groups.takeFirst());
    }
    // The counter is installed after that first add, so only the add under test sees the row's
    // count.
    editor.setGroupCounter([groups] { return qsizetype(groups); });
    QSignalSpy updated(&editor, &DeviceEditor::signalUpdateDevice);
    QSignalSpy refused(&editor, &DeviceEditor::signalAddRefused);
    edit(editor, "m_lineEditChannelName")->setText(name);
    editor.OnBtnAddDeviceClicked();

    const bool taken = message.isEmpty();
    QCOMPARE(refused.count(), taken ? 0 : 1);
    if (!taken)
        QCOMPARE(refused.at(0).at(0).toString(), message);
    // A taken add yields exactly one new group or one update; a refusal yields neither.
    QCOMPARE(recorder.groups.size() + updated.count(), taken ? 1 : 0);
    // A refused add takes no group number: the next one taken gets the first free one.
    if (!taken && !editing) {
        editor.setGroupCounter([] { return qsizetype(0); });
        edit(editor, "m_lineEditChannelName")->setText(QStringLiteral("Gate"));
        editor.OnBtnAddDeviceClicked();
        QCOMPARE(recorder.groups.last().iChannelGroupNumber, 1);
    }
}

// Checking the spread box collapses the editor to a 60-pixel strip; unchecking it restores the
// form at 390 pixels, not the 400 a fresh editor has.
void TestDeviceEditor::collapsing()
{
    TestDataDir dir;
    writeFixture(dir);
    DeviceEditor editor;
    auto* spread = child<QCheckBox>(editor, "m_checkBoxSpread");
    const QWidget* form = child<QWidget>(editor, "m_verticalWidgetAddBorder");
    const QWidget* strip = child<QWidget>(editor, "verticalFrame");

    spread->setChecked(true);
    QCOMPARE(editor.minimumWidth(), 60);
    QCOMPARE(editor.maximumWidth(), 60);
    QVERIFY(form->isHidden());
    QVERIFY(!strip->isHidden());

    spread->setChecked(false);
    QCOMPARE(editor.minimumWidth(), 390);
    QCOMPARE(editor.maximumWidth(), 390);
    QVERIFY(!form->isHidden());
    QVERIFY(strip->isHidden());
}

// Generates main, which creates the application object and runs the test functions; the moc output
// included below supplies the meta-objects of both Q_OBJECT classes declared in this file.
QTEST_MAIN(TestDeviceEditor)
#include "tst_deviceeditor.moc"
