// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/calculatorresults.h"
#include "core/storageformulas.h"

#include <QtTest>

using PeriodUnit = CalculatorResults::PeriodUnit;
// Registers the enum with the meta-type system so that it can be a column type in the data-driven
// rows.
Q_DECLARE_METATYPE(PeriodUnit)

class TestCalculatorResults : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs each slot with the _data slot of the same name and runs it once for each row.
    void timeMode_data();
    void timeMode();
    void diskMode_data();
    void diskMode();
    void zeroBitrate_data();
    void zeroBitrate();
    void zeroResultsKeepTheInputs();
};

void TestCalculatorResults::timeMode_data()
{
    QTest::addColumn<double>("kbps");
    QTest::addColumn<QString>("disk");
    QTest::addColumn<bool>("inGB");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QStringList>("shown"); // day, week, month

    // Zero hours, an empty disk size and a bitrate too small to count all show zeros in every
    // column.
    const QStringList zero{"0", "0", "0"};
    QTest::newRow("4 TB at 4096 kbps")
        << 4096.0 << "4" << false << 24 << QStringList{"88", "12", "2"};
    // The 4 TB and 4000 GB rows expect identical times, so a terabyte of input counts as 1000 GB
    // here.
    QTest::newRow("4000 GB") << 4096.0 << "4000" << true << 24 << QStringList{"88", "12", "2"};
    // Halving the daily hours to 12 doubles the days, from 88 to 176.
    QTest::newRow("12 hours a day")
        << 4096.0 << "4" << false << 12 << QStringList{"176", "25", "5"};
    // 4401 days is still shown in plain digits.
    QTest::newRow("beyond ten years")
        << 4096.0 << "200" << false << 24 << QStringList{"4401", "628", "146"};
    QTest::newRow("no hours") << 4096.0 << "4" << false << 0 << zero;
    QTest::newRow("empty disk size") << 4096.0 << "" << false << 24 << zero;
    // This row and the next pin the same zero threshold that zeroBitrate checks; the smallest
    // bitrate that counts gives huge times in exponent form, 9e+07 days.
    QTest::newRow("bitrate counted as zero") << 0.0000005 << "1" << true << 24 << zero;
    QTest::newRow("smallest bitrate counted")
        << 0.000001 << "1" << true << 24 << QStringList{"9e+07", "1e+07", "3e+06"};
    // Past 999999 days the rows expect exponent notation with one significant digit, e.g. 5e+11.
    QTest::newRow("beyond 999999 days")
        << 0.01 << "50000" << false << 24 << QStringList{"5e+11", "6e+10", "2e+10"};
}

void TestCalculatorResults::timeMode()
{
    QFETCH(double, kbps);
    QFETCH(QString, disk);
    QFETCH(bool, inGB);
    QFETCH(int, hours);
    QFETCH(QStringList, shown);

    Result r;
    // The middle field of the inputs is true for terabytes, hence !inGB; disk is the text as
    // typed, so an empty string is a valid case.
    const CalculatorResults::RecordingTime time =
        CalculatorResults::timeMode(kbps, {disk, !inGB, hours}, r);
    QCOMPARE((QStringList{time.day, time.week, time.month}), shown);

    // The report holds what the display shows.
    QCOMPARE(r.strDiskSpace, disk + (inGB ? "GB" : "TB"));
    QCOMPARE(r.iDiskRecordHours, hours);
    // Recording times carry a space before the unit, as in "88 Day(s)", unlike the save time
    // checked in diskMode.
    QCOMPARE(r.strTimeByDay, shown[0] + " Day(s)");
    QCOMPARE(r.strTimeByWeek, shown[1] + " Week(s)");
    QCOMPARE(r.strTimeByMonth, shown[2] + " Month(s)");
}

// The rows expect sizes up to exactly 1000 GB in GB and anything above in whole terabytes rounded
// up, so 1000.01 GB shows as 2 TB.
void TestCalculatorResults::diskMode_data()
{
    QTest::addColumn<double>("kbps");
    QTest::addColumn<int>("period");
    QTest::addColumn<PeriodUnit>("periodUnit");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("saveTime");

    QTest::newRow("a day") << 4096.0 << 1 << PeriodUnit::Day << 24 << "46"
                           << "GB"
                           << "1Day(s)";
    QTest::newRow("a week") << 4096.0 << 1 << PeriodUnit::Week << 24 << "319"
                            << "GB"
                            << "1Week(s)";
    QTest::newRow("a month, 1364 GB") << 4096.0 << 1 << PeriodUnit::Month << 24 << "2"
                                      << "TB"
                                      << "1Months(s)";
    QTest::newRow("exactly 1000 GB") << 90151.18634259258 << 1 << PeriodUnit::Day << 24 << "1000"
                                     << "GB"
                                     << "1Day(s)";
    QTest::newRow("1000.01 GB") << 90152.0 << 1 << PeriodUnit::Day << 24 << "2"
                                << "TB"
                                << "1Day(s)";
    // A zero period or zero hours needs no disk but keeps its period text, such as "0Week(s)".
    QTest::newRow("save period 0") << 4096.0 << 0 << PeriodUnit::Week << 24 << "0"
                                   << "GB"
                                   << "0Week(s)";
    QTest::newRow("no hours") << 4096.0 << 1 << PeriodUnit::Month << 0 << "0"
                              << "GB"
                              << "1Months(s)";
    QTest::newRow("no bitrate") << 0.0 << 365 << PeriodUnit::Month << 24 << "0"
                                << "GB"
                                << "365Months(s)";
    // Terabyte figures stay in plain digits even at 121462628; only a value past the 64-bit range,
    // from 1e20 kbps, is expected as 1e+19.
    QTest::newRow("above 50000 TB") << 1e9 << 365 << PeriodUnit::Month << 24 << "121462628"
                                    << "TB"
                                    << "365Months(s)";
    QTest::newRow("beyond 64 bits") << 1e20 << 365 << PeriodUnit::Month << 24 << "1e+19"
                                    << "TB"
                                    << "365Months(s)";
}

void TestCalculatorResults::diskMode()
{
    QFETCH(double, kbps);
    QFETCH(int, period);
    QFETCH(PeriodUnit, periodUnit);
    QFETCH(int, hours);
    QFETCH(QString, size);
    QFETCH(QString, unit);
    QFETCH(QString, saveTime);

    // Confirms this row's bitrate lands exactly on 1000 GB, so the row tests the boundary itself
    // and not a value near it.
    if (QTest::currentDataTag() == QLatin1String("exactly 1000 GB"))
        QCOMPARE(StorageFormulas::diskSpaceForHours(kbps, 24), 1000.0);

    Result r;
    const CalculatorResults::DiskSpace space =
        CalculatorResults::diskMode(kbps, {period, periodUnit, hours}, r);
    QCOMPARE(space.size, size);
    // sizeUnit turns the inTB flag into the unit text.
    QCOMPARE(CalculatorResults::sizeUnit(space.inTB), unit);
    // The save time joins count and unit with no space, e.g. "1Day(s)".
    QCOMPARE(r.strSaveTime, saveTime);
    QCOMPARE(r.iSaveRecordHours, hours);
    QCOMPARE(r.strRequiredDiskSpace, size + " " + unit);
}

// The rows put the zero threshold between 0.0000005 and 0.000001 in magnitude, with a negative
// bitrate of the same size also counting as zero.
void TestCalculatorResults::zeroBitrate_data()
{
    QTest::addColumn<double>("kbps");
    QTest::addColumn<bool>("zero");
    QTest::newRow("0") << 0.0 << true;
    QTest::newRow("0.0000005") << 0.0000005 << true;
    QTest::newRow("-0.0000005") << -0.0000005 << true;
    QTest::newRow("0.000001") << 0.000001 << false;
}

void TestCalculatorResults::zeroBitrate()
{
    QFETCH(double, kbps);
    QFETCH(bool, zero);
    QCOMPARE(CalculatorResults::isZeroBitrate(kbps), zero);
    // recordingTime must agree with isZeroBitrate, so a bitrate too small to count yields a zero
    // result rather than an enormous time.
    QCOMPARE(CalculatorResults::recordingTime(kbps, 4000, 24).zero, zero);
    // What records nothing needs no disk; the smallest bitrate that records needs a whole GB.
    const CalculatorResults::DiskSpace space = CalculatorResults::requiredDiskSpace(kbps, 24);
    QCOMPARE(space.size, zero ? QStringLiteral("0") : QStringLiteral("1"));
    QVERIFY(!space.inTB);
}

void TestCalculatorResults::zeroResultsKeepTheInputs()
{
    // r starts with a disk text that zeroResults must leave alone, even though the inputs carry
    // "8".
    Result r;
    r.strDiskSpace = QStringLiteral("4TB");
    CalculatorResults::zeroResults({"8", false, 12}, {1, PeriodUnit::Day, 24}, r);
    QCOMPARE(r.strDiskSpace, QStringLiteral("4TB"));
    QCOMPARE(r.strTimeByDay, QStringLiteral("0 Day(s)"));
    QCOMPARE(r.strTimeByWeek, QStringLiteral("0 Week(s)"));
    QCOMPARE(r.strTimeByMonth, QStringLiteral("0 Month(s)"));
    // The hours and the save period are still taken from the inputs, 12 and 1 Day, even though the
    // results are zero.
    QCOMPARE(r.iDiskRecordHours, 12);
    QCOMPARE(r.strSaveTime, QStringLiteral("1Day(s)"));
    QCOMPARE(r.iSaveRecordHours, 24);
    // With nothing recorded, the required space reads 0 GB, never TB.
    QCOMPARE(r.strRequiredDiskSpace, QStringLiteral("0 GB"));
}

// A main without a GUI: the calculator functions need no widgets.
QTEST_GUILESS_MAIN(TestCalculatorResults)
#include "tst_calculatorresults.moc"
