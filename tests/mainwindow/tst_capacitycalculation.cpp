// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "calc/datacalculatorpage.h"
#include "calc/datadisplaypage.h"
#include "calc/sizedisplaypage.h"
#include "core/result.h"
#include "devices/deviceaddpage.h"
#include "devices/deviceeditor.h"
#include "mainwindow/capacitycalculation.h"
#include "mainwindow/widgetdevicelistborder.h"

#include "nextmodal.h"
#include "testdatadir.h"

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace
{

template <typename T> T* child(const QObject* parent, const char* name)
{
    // A missing child stops the run with its name, instead of handing a null pointer to the
    // caller.
    T* widget = parent->findChild<T*>(QLatin1String(name));
    if (!widget)
        qFatal("no child %s", name);
    return widget;
}

void click(const QObject* parent, const char* name)
{
    // A real mouse press and release on the button's centre, so the click passes through the
    // button's own event handling.
    QTest::mouseClick(child<QAbstractButton>(parent, name), Qt::LeftButton);
}

void typeInto(QWidget* field, const QString& text)
{
    // Ctrl+A selects everything and Backspace removes it, so the field ends up holding exactly
    // text, whatever it held before.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

// The number a result label shows in its big span, "" when there is none.
QString shownNumber(const QObject* parent, const char* label)
{
    // Captures the text of the span coloured #467dd3 up to the next '<'; when nothing matches,
    // captured gives an empty string.
    static const QRegularExpression number(QStringLiteral("color:#467dd3;\">([^<]+)</span>"));
    return number.match(child<QLabel>(parent, label)->text()).captured(1);
}

QString shownUnit(const QObject* parent)
{
    // The unit span also carries the 20pt font size, and [^<]* lets an empty unit match too.
    static const QRegularExpression unit(
        QStringLiteral("font-size:20pt; color:#467dd3;\">([^<]*)</span>"));
    return unit.match(child<QLabel>(parent, "m_labelDisplaySize")->text()).captured(1);
}

} // namespace

class TestCapacityCalculation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWithThePlaceholder();
    void layoutHoldsExactlyThePageShown();
    void buttonsEmitOncePerClick();
    void accessorsHandOnTheInnerPages();
    void editorListAndPanelTogether();

private:
    std::unique_ptr<TestDataDir> m_data;
};

void TestCapacityCalculation::initTestCase()
{
    // Every catalogue read and result refresh prints a line; keep the log readable.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
}

void TestCapacityCalculation::init()
{
    m_data = std::make_unique<TestDataDir>();
    // Each test reads the catalogues from its own copy of the shipped data.
    QVERIFY(m_data->copyShippedData());
}

void TestCapacityCalculation::cleanup()
{
    m_data.reset();
}

void TestCapacityCalculation::startsWithThePlaceholder()
{
    CapacityCalculation panel;
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));

    // The placeholder widget is the one shown until a device group is added.
    auto* placeholder = panel.findChild<WidgetDeviceListBorder*>();
    QVERIFY(placeholder);
    QVERIFY(placeholder->isVisible());
    QVERIFY(child<QLabel>(placeholder, "m_labeNullTip")->text().contains("Please Add Device!"));
    QVERIFY(!child<QWidget>(&panel, "m_CapacityWidget")->isVisible());
    QVERIFY(!child<QWidget>(&panel, "exportBtn")->isVisible());
    QVERIFY(!child<QWidget>(&panel, "m_btnClear")->isVisible());
    QCOMPARE(child<QWidget>(&panel, "exportBtn")->toolTip(), QStringLiteral("Export"));
    QCOMPARE(child<QWidget>(&panel, "m_btnClear")->toolTip(), QStringLiteral("Clear"));
}

void TestCapacityCalculation::layoutHoldsExactlyThePageShown()
{
    CapacityCalculation panel;
    panel.show();
    auto* layout = child<QHBoxLayout>(&panel, "m_borderLayout");
    auto* normal = child<QWidget>(&panel, "m_CapacityWidget");
    auto* placeholder = panel.findChild<WidgetDeviceListBorder*>();

    // Repeated calls and repeated switching, twice over, must leave the layout holding exactly one
    // item, the page being shown.
    for (int round = 0; round < 2; ++round) {
        panel.showNormalPage();
        panel.showNormalPage();
        QCOMPARE(layout->count(), 1);
        QCOMPARE(layout->itemAt(0)->widget(), normal);
        QVERIFY(normal->isVisible());
        QVERIFY(!placeholder->isVisible());

        panel.showNullPage();
        panel.showNullPage();
        QCOMPARE(layout->count(), 1);
        QCOMPARE(layout->itemAt(0)->widget(), placeholder);
        QVERIFY(!normal->isVisible());
        QVERIFY(placeholder->isVisible());
    }
}

void TestCapacityCalculation::buttonsEmitOncePerClick()
{
    CapacityCalculation panel;
    panel.show();
    // On the placeholder page the buttons are hidden, so the normal page is shown before they are
    // clicked.
    panel.showNormalPage();
    QSignalSpy clear(&panel, &CapacityCalculation::signalClear);
    QSignalSpy exportSpy(&panel, &CapacityCalculation::signalExport);

    click(&panel, "m_btnClear");
    click(&panel, "m_btnClear");
    click(&panel, "exportBtn");
    QCOMPARE(clear.count(), 2);
    QCOMPARE(exportSpy.count(), 1);
}

void TestCapacityCalculation::accessorsHandOnTheInnerPages()
{
    CapacityCalculation panel;
    QCOMPARE(panel.getDeviceAddPage()->objectName(), QStringLiteral("m_deviceAddPage"));
    QVERIFY(qobject_cast<DeviceAddPage*>(panel.getDeviceAddPage()));
    QVERIFY(qobject_cast<DataCalculatorPage*>(panel.getDataCalculatorPage()));
    QVERIFY(qobject_cast<SizeDisplayPage*>(panel.getDataDisplayPageSize()));
    QCOMPARE(panel.getDataDisplayPageTime()->objectName(), QStringLiteral("m_displayPageTime"));
    QVERIFY(qobject_cast<DataDisplayPage*>(panel.getDataDisplayPageTime()));
}

// The editor, the list and the panel wired as the main window wires them, driven only through
// their widgets.
void TestCapacityCalculation::editorListAndPanelTogether()
{
    QWidget window;
    auto* row = new QHBoxLayout(&window);
    auto* editor = new DeviceEditor(&window);
    auto* panel = new CapacityCalculation(&window);
    row->addWidget(editor);
    row->addWidget(panel);

    auto* list = qobject_cast<DeviceAddPage*>(panel->getDeviceAddPage());
    auto* calculator = qobject_cast<DataCalculatorPage*>(panel->getDataCalculatorPage());
    auto* timePage = qobject_cast<DataDisplayPage*>(panel->getDataDisplayPageTime());
    auto* sizePage = qobject_cast<SizeDisplayPage*>(panel->getDataDisplayPageSize());
    // The editor's start shows the normal page and its added groups reach the list; deletions in
    // the list go back to the editor; clearing goes to the list; list changes reach the
    // calculator, which feeds the time and size pages.
    connect(editor, &DeviceEditor::signalAppStart, panel, &CapacityCalculation::showNormalPage);
    connect(editor, &DeviceEditor::signalAddDevice, list,
            qOverload<StructDeviceItem>(&DeviceAddPage::addDeviceTypeItem));
    connect(list, &DeviceAddPage::SianalDeviceDelete, editor,
            &DeviceEditor::OnDeleteChannelGroupNumber);
    connect(panel, &CapacityCalculation::signalClear, list, &DeviceAddPage::onClearDeviceItems);
    connect(list, &DeviceAddPage::SignalDeviceChanged, calculator,
            &DataCalculatorPage::OnDeviceChanged);
    connect(list, &DeviceAddPage::signalDeviceChangedToBandwith, calculator,
            &DataCalculatorPage::onDeviceChangedToBandWidth);
    connect(calculator, &DataCalculatorPage::setTime, timePage, &DataDisplayPage::displayTime);
    connect(calculator, &DataCalculatorPage::setDiskSize, sizePage, &SizeDisplayPage::displaySize);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // Types a channel count and a recommended rate in kbps into the editor, then adds the group.
    auto addGroup = [&](const char* channels, const char* kbps) {
        typeInto(child<QLineEdit>(editor, "m_lineEditChannelCounts"), channels);
        typeInto(child<QLineEdit>(editor, "m_lineEditScenceRecommandRate"), kbps);
        click(editor, "m_btnAddDevice");
    };
    auto clearConfirmed = [&] {
        // Clearing asks for confirmation in a modal dialog, which is accepted so the list is
        // really cleared.
        whileModal([](QDialog* dialog) { dialog->accept(); }, [&] { click(panel, "m_btnClear"); });
    };

    QVERIFY(!child<QWidget>(panel, "exportBtn")->isVisible());
    addGroup("1", "4096");
    QVERIFY(child<QWidget>(panel, "exportBtn")->isVisible());
    // The panel lays out its new content before the user can reach it.
    QTRY_VERIFY(child<QWidget>(calculator, "calTimeBtn")->height() > 0);
    // 4096 kbps is shown as 4.0, that is 4096 / 1024.
    QVERIFY(child<QLabel>(panel, "bandWidthLabel")->text().contains(">4.0</span>"));

    click(calculator, "calTimeBtn");
    // From the figures below, one kbps takes about 0.0110925 GB a day, so 4096 kbps takes 45.435
    // GB; 12 and 2 are the 88 days in whole weeks and in whole 30-day months.
    QCOMPARE(shownNumber(timePage, "m_labelByDay"), QStringLiteral("88"));
    QCOMPARE(shownNumber(timePage, "m_labelByWeek"), QStringLiteral("12"));
    QCOMPARE(shownNumber(timePage, "m_labelByMonth"), QStringLiteral("2"));

    click(calculator, "calDiskBtn");
    click(calculator, "m_radioBtnWeek");
    // One week is 7 × 45.435 = 318.05 GB, rounded up to 319.
    QCOMPARE(shownNumber(sizePage, "m_labelDisplaySize"), QStringLiteral("319"));
    QCOMPARE(shownUnit(sizePage), QStringLiteral("GB"));
    click(calculator, "m_radioMonth");
    // A 30-day month is 1363.05 GB, over 1000 GB, so it is shown in TB, rounded up to 2.
    QCOMPARE(shownNumber(sizePage, "m_labelDisplaySize"), QStringLiteral("2"));
    QCOMPARE(shownUnit(sizePage), QStringLiteral("TB"));

    // A second group doubles the recording: two months of 8192 kbps are 2726.1 GB.
    addGroup("1", "4096");
    // 2726.1 GB is 2.7261 TB, rounded up to 3.
    QCOMPARE(shownNumber(sizePage, "m_labelDisplaySize"), QStringLiteral("3"));

    // 999.998 GB a day stays in GB; 1000.009 GB is rounded up to 1001 and shown as 2 TB.
    clearConfirmed();
    QCOMPARE(shownNumber(sizePage, "m_labelDisplaySize"), QStringLiteral("0"));
    click(calculator, "m_radioBtnDay");
    addGroup("1", "90151");
    // 999.998 GB is rounded up to 1000 and stays below the TB threshold.
    QCOMPARE(shownNumber(sizePage, "m_labelDisplaySize"), QStringLiteral("1000"));
    QCOMPARE(shownUnit(sizePage), QStringLiteral("GB"));
    clearConfirmed();
    addGroup("1", "90152");
    QCOMPARE(shownNumber(sizePage, "m_labelDisplaySize"), QStringLiteral("2"));
    QCOMPARE(shownUnit(sizePage), QStringLiteral("TB"));

    // 50000 TB at 1 kbps: years beyond the display's digits, and the report agrees.
    clearConfirmed();
    addGroup("1", "1");
    click(calculator, "calTimeBtn");
    typeInto(child<QLineEdit>(calculator, "m_lineEditGT"), "50000");
    // 50,000,000 GB at 0.0110925 GB a day is about 4.5e9 days, printed with one significant digit;
    // weeks (6.4e8) and months (1.5e8) follow the same way.
    QCOMPARE(shownNumber(timePage, "m_labelByDay"), QStringLiteral("5e+09"));
    QSignalSpy exportSpy(panel, &CapacityCalculation::signalExport);
    click(panel, "exportBtn");
    QCOMPARE(exportSpy.count(), 1);
    Result result;
    // The report must carry the same rounded figures that the pages show.
    calculator->getCalResults(result);
    QCOMPARE(result.strDiskSpace, QStringLiteral("50000TB"));
    QCOMPARE(result.strTimeByDay, QStringLiteral("5e+09 Day(s)"));
    QCOMPARE(result.strTimeByWeek, QStringLiteral("6e+08 Week(s)"));
    QCOMPARE(result.strTimeByMonth, QStringLiteral("2e+08 Month(s)"));
    QCOMPARE(result.strSaveTime, QStringLiteral("1Day(s)"));
    // The one-day requirement at 1 kbps, about 0.011 GB, is rounded up to 1 GB.
    QCOMPARE(result.strRequiredDiskSpace, QStringLiteral("1 GB"));
    QCOMPARE(result.strChannelCount, QStringLiteral("1"));
    QCOMPARE(result.strIPCCount, QStringLiteral("1"));
    QCOMPARE(result.strDVRCount, QStringLiteral("0"));
    QCOMPARE(result.strBandWidth, QStringLiteral("1.0Kpbs"));

    // With the list empty nothing is recorded: zeros on the page and in the report.
    clearConfirmed();
    QCOMPARE(shownNumber(timePage, "m_labelByDay"), QStringLiteral("0"));
    calculator->getCalResults(result);
    QCOMPARE(result.strTimeByDay, QStringLiteral("0 Day(s)"));
    QCOMPARE(result.strBandWidth, QStringLiteral("0.0Kpbs"));
    // The export button stays visible after the list is cleared.
    QVERIFY(child<QWidget>(panel, "exportBtn")->isVisible());
}

QTEST_MAIN(TestCapacityCalculation)
#include "tst_capacitycalculation.moc"
