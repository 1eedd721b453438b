// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "calc/datacalculatorpage.h"
#include "core/calculatorresults.h"
#include "core/result.h"

#include "testdatadir.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace
{
// These are the exact style sheets a selected or unselected mode button carries; they are compared
// as whole strings, so spacing and case must match.
const char* const kSelected = "border-bottom: 2px solid red; color:#666666;";
const char* const kUnselected = "border-bottom: 1px solid #DADADA; color:#BABABA;";
} // namespace

class TestDataCalculatorPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsOnBandwidthWithoutCalculating();
    void showsWhatTheCoreComputes_data();
    void showsWhatTheCoreComputes();
    void fieldsRefuseWhatTheyCannotHold_data();
    void fieldsRefuseWhatTheyCannotHold();
    void modeButtons();
    void sliderAndSpinBoxCalculateOncePerChange_data();
    void sliderAndSpinBoxCalculateOncePerChange();
    void resultCarriesAllFields();

private:
    // A missing child stops the whole run through qFatal, which avoids a later null dereference on
    // the returned widget.
    template <typename T> T* child(const char* name) const
    {
        T* widget = m_page->findChild<T*>(QLatin1String(name));
        if (!widget)
            qFatal("no child %s", name);
        return widget;
    }
    void click(const char* name) const;
    // Replaces the text the way a user does: select all, erase, type key by key.
    void typeInto(QWidget* field, const QString& text) const;
    // Each call fills a fresh Result through getCalResults, so nothing carries over between calls.
    Result result() const;

    // These are rebuilt for every test function by init and torn down by cleanup.
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<DataCalculatorPage> m_page;
    std::unique_ptr<QSignalSpy> m_timeSpy;
    std::unique_ptr<QSignalSpy> m_diskSpy;
};

void TestDataCalculatorPage::init()
{
    m_data = std::make_unique<TestDataDir>();
    m_page = std::make_unique<DataCalculatorPage>();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // The spies are attached only after the page is shown and exposed, so nothing emitted during
    // construction is counted.
    m_timeSpy = std::make_unique<QSignalSpy>(m_page.get(), &DataCalculatorPage::setTime);
    m_diskSpy = std::make_unique<QSignalSpy>(m_page.get(), &DataCalculatorPage::setDiskSize);
}

void TestDataCalculatorPage::cleanup()
{
    // The spies watch the page, so they are destroyed before the page. The data directory outlives
    // the page.
    m_timeSpy.reset();
    m_diskSpy.reset();
    m_page.reset();
    m_data.reset();
}

void TestDataCalculatorPage::click(const char* name) const
{
    QTest::mouseClick(child<QAbstractButton>(name), Qt::LeftButton);
}

void TestDataCalculatorPage::typeInto(QWidget* field, const QString& text) const
{
    // Ctrl+A selects all and Backspace erases it, so the field is briefly empty. keyClicks then
    // types one key at a time, so validators and per-change signals run as they do for a user.
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

Result TestDataCalculatorPage::result() const
{
    Result r;
    m_page->getCalResults(r);
    return r;
}

void TestDataCalculatorPage::startsOnBandwidthWithoutCalculating()
{
    // The page opens on stack index 2, the bandwidth page; as modeButtons shows, the time page is
    // index 0 and the disk page is index 1.
    QCOMPARE(child<QStackedWidget>("m_tabWidgetSections")->currentIndex(), 2);
    QCOMPARE(child<QWidget>("calBandWithBtn")->styleSheet(), QLatin1String(kSelected));
    QCOMPARE(child<QWidget>("calTimeBtn")->styleSheet(), QLatin1String(kUnselected));
    QCOMPARE(child<QLineEdit>("m_lineEditGT")->text(), QStringLiteral("4"));
    QCOMPARE(child<QLineEdit>("m_lineEditGT")->toolTip(), QStringLiteral("4"));
    QCOMPARE(child<QSlider>("m_hSliderDailyTime")->value(), 24);
    QCOMPARE(m_page->minimumWidth(), 330);
    QCOMPARE(result().strTimeByDay, QString());

    // A bitrate change while on the bandwidth page emits neither setTime nor setDiskSize.
    m_page->OnDeviceChanged(4096);
    QCOMPARE(m_timeSpy->count(), 0);
    QCOMPARE(m_diskSpy->count(), 0);
}

// The figures of both modes are the core's (tests/core/tst_calculatorresults.cpp); these show that
// the page passes its inputs, units included, and shows and keeps what the core works out, also
// once the bitrate falls to what counts as none.
void TestDataCalculatorPage::showsWhatTheCoreComputes_data()
{
    QTest::addColumn<double>("kbps");
    QTest::addColumn<bool>("timeMode");
    QTest::addColumn<QString>("typed"); // the disk size or the save period
    QTest::addColumn<QString>("unitButton");
    QTest::addColumn<int>("hours");

    QTest::newRow("time, TB") << 4096.0 << true << "4"
                              << "m_radioBtnTB" << 24;
    QTest::newRow("time, GB") << 4096.0 << true << "4000"
                              << "m_radioBtnGB" << 12;
    QTest::newRow("time, no hours") << 4096.0 << true << "4"
                                    << "m_radioBtnTB" << 0;
    QTest::newRow("time, empty disk size") << 4096.0 << true << ""
                                           << "m_radioBtnTB" << 24;
    // The bitrates 0.0000005 and -0.0000005 are tiny but not exactly zero; the expected branch
    // treats them as none only because isZeroBitrate says so.
    QTest::newRow("time, no bitrate") << 0.0000005 << true << "4"
                                      << "m_radioBtnTB" << 24;
    QTest::newRow("disk, days") << 4096.0 << false << "1"
                                << "m_radioBtnDay" << 24;
    QTest::newRow("disk, weeks") << 4096.0 << false << "2"
                                 << "m_radioBtnWeek" << 12;
    QTest::newRow("disk, months") << 4096.0 << false << "1"
                                  << "m_radioMonth" << 24;
    QTest::newRow("disk, empty save period") << 4096.0 << false << ""
                                             << "m_radioBtnDay" << 24;
    QTest::newRow("disk, no bitrate") << -0.0000005 << false << "1"
                                      << "m_radioBtnDay" << 24;
}

void TestDataCalculatorPage::showsWhatTheCoreComputes()
{
    QFETCH(double, kbps);
    QFETCH(bool, timeMode);
    QFETCH(QString, typed);
    QFETCH(QString, unitButton);
    QFETCH(int, hours);

    // The mode is picked and the bitrate set to 4096 before typing, so every input change computes
    // at a real rate. The row's own bitrate is applied last.
    click(timeMode ? "calTimeBtn" : "calDiskBtn");
    m_page->OnDeviceChanged(4096);
    typeInto(child<QLineEdit>(timeMode ? "m_lineEditGT" : "m_lineEditSaveTime"), typed);
    click(qPrintable(unitButton));
    typeInto(child<QSpinBox>(timeMode ? "m_spinBoxTime" : "m_spinBoxDailyTime"),
             QString::number(hours));
    m_page->OnDeviceChanged(kbps);

    using Calc = CalculatorResults;
    // The TB flag is true only for the TB button, so the GB row passes false with "4000".
    const Calc::TimeInputs time{typed, unitButton == "m_radioBtnTB", hours};
    const QHash<QString, Calc::PeriodUnit> periodUnits = {
        {"m_radioBtnDay", Calc::PeriodUnit::Day},
        {"m_radioBtnWeek", Calc::PeriodUnit::Week},
        {"m_radioMonth", Calc::PeriodUnit::Month}};
    // QString::toInt gives 0 for an empty string, so the empty save period becomes 0 days.
    const Calc::DiskInputs disk{typed.toInt(), periodUnits.value(unitButton), hours};
    Result expected;
    QVariantList shown;
    // For a zero bitrate, expected is first computed at 4096, as the page last did, and then
    // zeroResults overwrites its fields. The emitted values are plain zeros with the size unit for
    // GB.
    if (Calc::isZeroBitrate(kbps)) {
        // What the inputs gave at the bitrate before stays where the zeros do not reach.
        if (timeMode)
            Calc::timeMode(4096, time, expected);
        else
            Calc::diskMode(4096, disk, expected);
        Calc::zeroResults(time, disk, expected);
        shown = timeMode ? QVariantList{"0", "0", "0"} : QVariantList{"0", Calc::sizeUnit(false)};
    } else if (timeMode) {
        const Calc::RecordingTime figures = Calc::timeMode(kbps, time, expected);
        shown = {figures.day, figures.week, figures.month};
    } else {
        const Calc::DiskSpace space = Calc::diskMode(kbps, disk, expected);
        shown = {space.size, Calc::sizeUnit(space.inTB)};
    }
    // Only the last emission is compared. Time mode emits day, week and month, and disk mode emits
    // the size and its unit.
    QCOMPARE((timeMode ? m_timeSpy : m_diskSpy)->last(), shown);
    if (timeMode)
        QCOMPARE(child<QLineEdit>("m_lineEditGT")->toolTip(), typed);

    // The report holds what the display shows, also after a later refresh.
    for (int refresh = 0; refresh < 2; ++refresh) {
        const Result r = result();
        if (timeMode) {
            QCOMPARE(r.strDiskSpace, expected.strDiskSpace);
            QCOMPARE(r.iDiskRecordHours, expected.iDiskRecordHours);
            QCOMPARE(r.strTimeByDay, expected.strTimeByDay);
            QCOMPARE(r.strTimeByWeek, expected.strTimeByWeek);
            QCOMPARE(r.strTimeByMonth, expected.strTimeByMonth);
        } else {
            QCOMPARE(r.strSaveTime, expected.strSaveTime);
            QCOMPARE(r.iSaveRecordHours, expected.iSaveRecordHours);
            QCOMPARE(r.strRequiredDiskSpace, expected.strRequiredDiskSpace);
        }
        // setResults refreshes the display, and the second pass checks that the report still
        // matches afterward.
        m_page->setResults();
    }
}

void TestDataCalculatorPage::fieldsRefuseWhatTheyCannotHold_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("365 days") << "m_lineEditSaveTime"
                              << "365"
                              << "365";
    // Typing "366" keeps "36", so the save period stops at 365 days. The "05" row keeps only "0",
    // and the sign rows drop "+" and "-".
    QTest::newRow("366 days") << "m_lineEditSaveTime"
                              << "366"
                              << "36";
    QTest::newRow("leading zero") << "m_lineEditSaveTime"
                                  << "05"
                                  << "0";
    QTest::newRow("sign") << "m_lineEditSaveTime"
                          << "+7"
                          << "7";
    QTest::newRow("50000 TB") << "m_lineEditGT"
                              << "50000"
                              << "50000";
    QTest::newRow("50001 TB") << "m_lineEditGT"
                              << "50001"
                              << "5000";
    // Typing "50001" keeps "5000", so the disk size stops at 50000 TB, and a sixth character is
    // refused even when it is a zero.
    QTest::newRow("sixth character") << "m_lineEditGT"
                                     << "100000"
                                     << "10000";
    QTest::newRow("minus and blank") << "m_lineEditGT"
                                     << "- 12"
                                     << "12";
}

void TestDataCalculatorPage::fieldsRefuseWhatTheyCannotHold()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    auto* edit = child<QLineEdit>(qPrintable(field));
    typeInto(edit, typed);
    QCOMPARE(edit->text(), kept);
}

void TestDataCalculatorPage::modeButtons()
{
    m_page->OnDeviceChanged(4096);
    auto* pages = child<QStackedWidget>("m_tabWidgetSections");

    click("calDiskBtn");
    QCOMPARE(pages->currentIndex(), 1);
    // Entering disk mode computes once at 4096 with the default one day of 24 hours, giving 46 GB.
    QCOMPARE(m_diskSpy->count(), 1);
    QCOMPARE(m_diskSpy->last(), (QVariantList{"46", "GB"}));
    QCOMPARE(child<QWidget>("calDiskBtn")->styleSheet(), QLatin1String(kSelected));
    QCOMPARE(child<QWidget>("calBandWithBtn")->styleSheet(), QLatin1String(kUnselected));

    // Clicking the mode already shown emits nothing.
    click("calDiskBtn"); // already there: nothing to recompute
    QCOMPARE(m_diskSpy->count(), 1);

    click("calTimeBtn");
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(m_timeSpy->count(), 1);
    // Time mode at 4096 with the default 4 TB and 24 hours gives 88 days, 12 weeks and 2 months.
    QCOMPARE(m_timeSpy->last(), (QVariantList{"88", "12", "2"}));
    QCOMPARE(child<QWidget>("calTimeBtn")->styleSheet(), QLatin1String(kSelected));

    click("calBandWithBtn");
    QCOMPARE(pages->currentIndex(), 2);
    QCOMPARE(child<QWidget>("calBandWithBtn")->styleSheet(), QLatin1String(kSelected));
    QCOMPARE(child<QWidget>("calTimeBtn")->styleSheet(), QLatin1String(kUnselected));
    // Going back to the bandwidth page recomputes nothing.
    QCOMPARE(m_timeSpy->count(), 1);
    QCOMPARE(m_diskSpy->count(), 1);

    // A time-mode input brings its page back, calculating once.
    typeInto(child<QLineEdit>("m_lineEditGT"), "8");
    QCOMPARE(pages->currentIndex(), 0);
    // Doubling the disk size to 8 TB doubles the days from 88 to 176.
    QCOMPARE(m_timeSpy->last(), (QVariantList{"176", "25", "5"}));
}

void TestDataCalculatorPage::sliderAndSpinBoxCalculateOncePerChange_data()
{
    QTest::addColumn<QString>("modeButton");
    QTest::addColumn<QString>("slider");
    QTest::addColumn<QString>("spinBox");
    QTest::addColumn<bool>("timeMode");
    QTest::addColumn<QVariantList>("atEightHours");

    QTest::newRow("time") << "calTimeBtn"
                          << "m_horizontalSliderTime"
                          << "m_spinBoxTime" << true << QVariantList{"264", "37", "8"};
    QTest::newRow("disk") << "calDiskBtn"
                          << "m_hSliderDailyTime"
                          << "m_spinBoxDailyTime" << false << QVariantList{"16", "GB"};
}

void TestDataCalculatorPage::sliderAndSpinBoxCalculateOncePerChange()
{
    QFETCH(QString, modeButton);
    QFETCH(QString, slider);
    QFETCH(QString, spinBox);
    QFETCH(bool, timeMode);
    QFETCH(QVariantList, atEightHours);

    click(qPrintable(modeButton));
    m_page->OnDeviceChanged(4096);
    QSignalSpy* spy = timeMode ? m_timeSpy.get() : m_diskSpy.get();
    // The spy is cleared after the setup emissions, so the counts below cover only the slider and
    // spin box.
    spy->clear();
    auto* hoursSlider = child<QSlider>(qPrintable(slider));
    auto* hoursBox = child<QSpinBox>(qPrintable(spinBox));

    QTest::keyClick(hoursSlider, Qt::Key_PageDown);
    // PageDown moves the slider from 24 to 22, and the spin box follows with a single calculation,
    // not one per widget.
    QCOMPARE(hoursSlider->value(), 22);
    QCOMPARE(hoursBox->value(), 22);
    QCOMPARE(spy->count(), 1);

    typeInto(hoursBox, "8"); // the erased text is not a value and calculates nothing
    QCOMPARE(hoursSlider->value(), 8);
    QCOMPARE(spy->count(), 2);
    QCOMPARE(spy->last(), atEightHours);
    // The spin box's tool tip follows its value.
    QCOMPARE(hoursBox->toolTip(), QStringLiteral("8"));
}

void TestDataCalculatorPage::resultCarriesAllFields()
{
    m_page->OnDeviceChanged(4096);
    QString channels = "4", ipc = "4", dvr = "0", bandwidth = "8.0", unit = "Mpbs";
    // All five texts are passed as variables, and the test later changes them and passes them
    // again.
    m_page->onDeviceChangedToBandWidth(channels, ipc, dvr, bandwidth, unit);

    const Result r = result();
    QCOMPARE(r.strDiskSpace, QStringLiteral("4TB"));
    QCOMPARE(r.iDiskRecordHours, 24);
    QCOMPARE(r.strTimeByDay, QStringLiteral("88 Day(s)"));
    QCOMPARE(r.strTimeByWeek, QStringLiteral("12 Week(s)"));
    QCOMPARE(r.strTimeByMonth, QStringLiteral("2 Month(s)"));
    // The save time has no space before "Day(s)", unlike the recording-time texts, and "46 GB"
    // keeps one; the strings are compared exactly.
    QCOMPARE(r.strSaveTime, QStringLiteral("1Day(s)"));
    QCOMPARE(r.iSaveRecordHours, 24);
    QCOMPARE(r.strRequiredDiskSpace, QStringLiteral("46 GB"));
    QCOMPARE(r.strChannelCount, QStringLiteral("4"));
    QCOMPARE(r.strIPCCount, QStringLiteral("4"));
    QCOMPARE(r.strDVRCount, QStringLiteral("0"));
    // The bandwidth text and its unit are joined unchanged, so the unit "Mpbs" stays as given.
    QCOMPARE(r.strBandWidth, QStringLiteral("8.0Mpbs"));

    // The bandwidth texts pass through untouched, whatever they hold.
    channels = "12";
    bandwidth = "999.9";
    unit = "";
    m_page->onDeviceChangedToBandWidth(channels, ipc, dvr, bandwidth, unit);
    QCOMPARE(result().strChannelCount, QStringLiteral("12"));
    QCOMPARE(result().strBandWidth, QStringLiteral("999.9"));
    const QString shown = child<QLabel>("bandWidthLabel")->text();
    // With an empty unit, the label still shows the value between tags and empty parentheses after
    // "Total Band Width".
    QVERIFY2(shown.contains(">999.9<") && shown.contains("Total Band Width()"), qPrintable(shown));
    QVERIFY(child<QLabel>("channelLabel")->text().contains(">12<"));
}

QTEST_MAIN(TestDataCalculatorPage)
#include "tst_datacalculatorpage.moc"
