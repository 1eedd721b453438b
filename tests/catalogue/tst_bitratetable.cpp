// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/bitratetable.h"
#include "catalogue/cataloguefiles.h"
#include "tests/common/testdatadir.h"

#include <QtTest>

class TestBitrateTable : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lookup_data();
    void lookup();
    void lookupTakesTheKindsTable();
    void lookupFindsNothing();
    void lookupNeedsSevenFrameRates();
    void headerReachingTheDoubleRateGivesNoFigureAboveIt();
    void resolutionsFollowTheEncoding();
    void eachTableHasItsOwnHeader_data();
    void eachTableHasItsOwnHeader();
    void strayFilesAreNoTables();

private:
    std::unique_ptr<TestDataDir> m_dir;
};

namespace
{
// These are the standard codes passed to setStandard. Under NTSC the doubled bitrate is reached at
// 60 frames per second, under PAL at 50, as the lookup rows show.
const int kPal = 0;
const int kNtsc = 1;
} // namespace

// Every test gets a fresh directory holding three tables, and cleanup() discards it so files
// written by one test never reach the next. The second 1080P row of 1s is never used, because
// every 1080P lookup below returns values from the first row. The Odd row goes negative so that
// the rounding direction can be seen.
void TestBitrateTable::init()
{
    m_dir = std::make_unique<TestDataDir>();
    QVERIFY(m_dir->writeFile(QStringLiteral("IPCBitrate/H.264.csv"),
                             "Resolution,30,25,20,15,10,5,1\n"
                             "720P,2048,1792,1536,1280,1024,512,256\n"
                             "1080P,4096,3400,3072,2560,2048,1024,512\n"
                             "1080P,1,1,1,1,1,1,1\n"
                             "Odd,0,0,0,0,0,0,-3\n"));
    QVERIFY(m_dir->writeFile(QStringLiteral("IPCBitrate/H.265.csv"),
                             "Resolution,30,25,20,15,10,5,1\n"
                             "4MP,3072,2880,2496,2112,1536,960,384\n"));
    QVERIFY(m_dir->writeFile(QStringLiteral("DVRBitrate/H.264.csv"),
                             "Resolution,30,25,20,15,10,5,1\n"
                             "1080P,3000,2500,2000,1500,1000,500,100\n"
                             "960H,1536,1440,1248,1056,768,480,192\n"));
}

void TestBitrateTable::cleanup()
{
    m_dir.reset();
}

void TestBitrateTable::lookup_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<int>("expected");

    // Every row uses the first H.264 camera table, where 1080P reads 4096, 3400, 3072, 2560, 2048,
    // 1024 and 512 at 30, 25, 20, 15, 10, 5 and 1 frames per second.
    const QString hd = QStringLiteral("1080P");
    // Above the top column the bitrate doubles at the double rate, from the first column's
    // bitrate under NTSC and from the second column's under PAL.
    QTest::newRow("NTSC double rate") << kNtsc << hd << 60.0 << 8192;
    // 4096 + (45 − 30) · (8192 − 4096) / (60 − 30) = 6144.
    QTest::newRow("NTSC between top and double") << kNtsc << hd << 45.0 << 6144;
    QTest::newRow("PAL double rate") << kPal << hd << 50.0 << 6800;
    // Under PAL the rise starts from 3400 at the top column: 3400 + (40 − 30) · (6800 − 3400) /
    // (50 − 30) = 5100. At exactly 30, though, PAL still reads the column itself, 4096.
    QTest::newRow("PAL between top and double") << kPal << hd << 40.0 << 5100;
    QTest::newRow("NTSC top column") << kNtsc << hd << 30.0 << 4096;
    QTest::newRow("PAL top column") << kPal << hd << 30.0 << 4096;
    // 3400 + (27 − 25) · (4096 − 3400) / 5 = 3678.4, truncated to 3678. NTSC and PAL agree here.
    QTest::newRow("NTSC first gap") << kNtsc << hd << 27.0 << 3678;
    QTest::newRow("PAL first gap") << kPal << hd << 27.0 << 3678;
    QTest::newRow("PAL full rate") << kPal << hd << 25.0 << 3400;
    // Between the second and third columns NTSC interpolates from the first column.
    QTest::newRow("NTSC second gap") << kNtsc << hd << 22.0 << 3276;
    QTest::newRow("PAL second gap") << kPal << hd << 22.0 << 3203;
    // The remaining gaps behave the same under either standard, for example 2560 + 2.5 · 512 / 5 =
    // 2816 and 512 + (3 − 1) · 512 / 4 = 768.
    QTest::newRow("third gap") << kNtsc << hd << 17.5 << 2816;
    QTest::newRow("fourth gap") << kPal << hd << 12.0 << 2252;
    QTest::newRow("fifth gap") << kNtsc << hd << 7.0 << 1433;
    QTest::newRow("last gap") << kPal << hd << 3.0 << 768;
    QTest::newRow("NTSC last column") << kNtsc << hd << 1.0 << 512;
    // Frame rates below the last column are clamped to its value instead of being extrapolated.
    QTest::newRow("PAL below the last column") << kPal << hd << 0.0625 << 512;
    QTest::newRow("first matching row wins") << kNtsc << QStringLiteral("720P") << 30.0 << 2048;
    // -2.25 truncates toward zero, not down to -3.
    QTest::newRow("truncation toward zero") << kPal << QStringLiteral("Odd") << 2.0 << -2;
}

void TestBitrateTable::lookup()
{
    QFETCH(int, standard);
    QFETCH(QString, resolution);
    QFETCH(double, frameRate);
    QFETCH(int, expected);
    BitrateTable table;
    table.setStandard(standard);
    QCOMPARE(table.lookup(resolution, 1, frameRate), expected);
}

// Without setEncoding the table reads H.264. Kind 1 reads the camera folder; kind 2, and kind 7 as
// well, read the recorder folder. That is why 960H, listed only for recorders, gives 0 for kind 1.
void TestBitrateTable::lookupTakesTheKindsTable()
{
    BitrateTable table;
    QCOMPARE(table.lookup(QStringLiteral("1080P"), 2, 25), 2500);
    QCOMPARE(table.lookup(QStringLiteral("1080P"), 7, 25), 2500);
    QCOMPARE(table.lookup(QStringLiteral("960H"), 1, 25), 0);
    table.setEncoding(QStringLiteral("H.265"));
    QCOMPARE(table.lookup(QStringLiteral("4MP"), 1, 30), 3072);
    // After switching to H.265, the recorder kind gives 0 because only a camera table exists for
    // that encoding.
    QCOMPARE(table.lookup(QStringLiteral("1080P"), 2, 25), 0);
}

void TestBitrateTable::lookupFindsNothing()
{
    // Resolution names match case-sensitively, and an unknown resolution or encoding both give 0
    // rather than an error.
    BitrateTable table;
    QCOMPARE(table.lookup(QStringLiteral("1080p"), 1, 25), 0);
    QCOMPARE(table.lookup(QStringLiteral("8MP"), 1, 25), 0);
    table.setEncoding(QStringLiteral("V.264 Iriza"));
    QCOMPARE(table.lookup(QStringLiteral("1080P"), 1, 25), 0);
}

void TestBitrateTable::lookupNeedsSevenFrameRates()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("IPCBitrate/H.264.csv"),
                          "Resolution,30,25,20,15,10,5\n1080P,4096,3400,3072,2560,2048,1024\n"));
    // A table with only six frame-rate columns still lists its resolutions, but every lookup in it
    // gives 0, whatever the frame rate.
    BitrateTable table;
    QStringList resolutions;
    QVERIFY(table.resolutions(resolutions, 1));
    QCOMPARE(resolutions, QStringList({"1080P"}));
    for (double f : {60.0, 25.0, 12.0, 1.0})
        QCOMPARE(table.lookup(QStringLiteral("1080P"), 1, f), 0);
}

// The slope above the top column would divide by zero.
void TestBitrateTable::headerReachingTheDoubleRateGivesNoFigureAboveIt()
{
    TestDataDir dir;
    QVERIFY(
        dir.writeFile(QStringLiteral("IPCBitrate/H.264.csv"),
                      "Resolution,60,50,40,30,20,10,1\n4K,9000,8000,7000,6000,5000,4000,1000\n"));
    // Under NTSC the double rate is 60, the same as this header's top column. So 60 is read
    // straight from the column, while 70 would need a slope over a zero-wide span and yields 0.
    BitrateTable table;
    table.setStandard(kNtsc);
    QCOMPARE(table.lookup(QStringLiteral("4K"), 1, 60), 9000);
    QCOMPARE(table.lookup(QStringLiteral("4K"), 1, 70), 0);
}

void TestBitrateTable::resolutionsFollowTheEncoding()
{
    BitrateTable table;
    QStringList list = {"kept"};
    // resolutions() appends to the list instead of replacing it, keeps duplicate names in file
    // order, and still returns true when nothing is appended.
    QVERIFY(table.resolutions(list, 1));
    QCOMPARE(list, QStringList({"kept", "720P", "1080P", "1080P", "Odd"}));

    list.clear();
    // Passing an encoding also switches the table to it. The calls that follow, both resolutions()
    // and lookup(), use H.265 without naming it again.
    QVERIFY(table.resolutions(list, 2, QStringLiteral("H.265")));
    QVERIFY(list.isEmpty());
    QVERIFY(table.resolutions(list, 1));
    QCOMPARE(list, QStringList({"4MP"}));
    // The encoding chosen here is the lookup's as well.
    QCOMPARE(table.lookup(QStringLiteral("4MP"), 1, 30), 3072);

    list.clear();
    QVERIFY(table.resolutions(list, 2, QStringLiteral("H.264")));
    QCOMPARE(list, QStringList({"1080P", "960H"}));

    // setEncoding alone leaves the current rows as they were.
    table.setEncoding(QStringLiteral("H.265"));
    list.clear();
    QVERIFY(table.resolutions(list, 2));
    QCOMPARE(list, QStringList({"1080P", "960H"}));
}

void TestBitrateTable::eachTableHasItsOwnHeader_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("frameRate");
    QTest::addColumn<int>("expected");

    // The extra tables must not change the H.264 results: 27 still interpolates to 3678 and 25
    // still reads 2500.
    QTest::newRow("camera table beside them") << "H.264" << 1 << 27.0 << 3678;
    QTest::newRow("recorder table beside them") << "H.264" << 2 << 25.0 << 2500;
    // Wide's own header puts 6000 at 60 and 3000 at 30, and 45 falls between 5000 at 50 and 4000
    // at 40, giving 4500.
    QTest::newRow("own header, top column") << "Wide" << 1 << 60.0 << 6000;
    QTest::newRow("own header, column") << "Wide" << 1 << 30.0 << 3000;
    QTest::newRow("own header, between columns") << "Wide" << 1 << 45.0 << 4500;
    // With three frame-rate columns, Zshort gives 0 at a frame rate that one of its own columns
    // names.
    QTest::newRow("own header too short") << "Zshort" << 2 << 25.0 << 0;
}

// Tables read after the others, one with other frame rates and one with too few, must not change
// what the others give.
void TestBitrateTable::eachTableHasItsOwnHeader()
{
    QFETCH(QString, encoding);
    QFETCH(int, kind);
    QFETCH(double, frameRate);
    QFETCH(int, expected);
    QVERIFY(m_dir->writeFile(QStringLiteral("IPCBitrate/Wide.csv"),
                             "Resolution,60,50,40,30,20,10,2\n"
                             "1080P,6000,5000,4000,3000,2000,1000,200\n"));
    QVERIFY(m_dir->writeFile(QStringLiteral("DVRBitrate/Zshort.csv"),
                             "Resolution,30,25,20\n1080P,9,8,7\n"));
    BitrateTable table;
    table.setEncoding(encoding);
    table.setStandard(kPal);
    QCOMPARE(table.lookup(QStringLiteral("1080P"), kind, frameRate), expected);
}

void TestBitrateTable::strayFilesAreNoTables()
{
    const QByteArray oneColumn = "Resolution,1\n1080P,5\n";
    QVERIFY(m_dir->writeFile(QStringLiteral("IPCBitrate/H.264.csv.bak"), oneColumn));
    QVERIFY(m_dir->writeFile(QStringLiteral("IPCBitrate/notes.txt"), oneColumn));
    QVERIFY(m_dir->writeFile(QStringLiteral("DVRBitrate/notes.txt"), oneColumn));
    QVERIFY(m_dir->writeFile(QStringLiteral("IPCBitrate/Folder.csv/inner.csv"), oneColumn));
    QVERIFY(m_dir->writeFile(
        QStringLiteral("IPCBitrate/Upper.CSV"),
        "Resolution,30,25,20,15,10,5,1\n8MP,8000,7000,6000,5000,4000,3000,1000\n"));

    QStringList encodings;
    CatalogueFiles().encodings(encodings);
    QCOMPARE(encodings, QStringList({"H.264", "H.265", "Upper"}));
    BitrateTable table;
    QCOMPARE(table.lookup(QStringLiteral("1080P"), 1, 30), 4096);
    QCOMPARE(table.lookup(QStringLiteral("1080P"), 2, 30), 3000);
    table.setEncoding(QStringLiteral("Upper"));
    QCOMPARE(table.lookup(QStringLiteral("8MP"), 1, 25), 7000);
}

QTEST_GUILESS_MAIN(TestBitrateTable)
#include "tst_bitratetable.moc"
