// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/cataloguereader.h"
#include "catalogue/cataloguereadlog.h"
#include "catalogue/csvfile.h"
#include "catalogue/detailtablereader.h"
#include "tests/common/testdatadir.h"

#include <QtTest>

// Each slot is one QTest case; the _data slots feed rows of CSV text together with the entries
// expected to survive parsing, written as name=value.
class TestDetailTables : public QObject
{
    Q_OBJECT

private slots:
    void widthRows_data();
    void widthRows();
    void levelRows_data();
    void levelRows();
    void missingFilesGiveNoRowsAndAreNoted();
    void shippedTablesCoverEveryResolution();
};

void TestDetailTables::widthRows_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("kept");
    // The expected list is in key order because widths() returns a QMap, which is why 1080P comes
    // before CIF here.
    QTest::newRow("rows as written") << QByteArray("Resolution,Width,Height\n1080P,1920,1080\n"
                                                   "CIF,352,288\n")
                                     << QStringList{"1080P=1920", "CIF=352"};
    // The header is the first line whatever it says: a size in it is no row.
    QTest::newRow("header") << QByteArray("4MP,2560,1440\n720P,1280,720\n")
                            << QStringList{"720P=1280"};
    // Every line but one breaks a rule: too few or too many fields, an empty name, a non-numeric
    // width, a zero width, a negative height or an over-large width. The second 5MP repeats a
    // name, so the first 5MP row is the one kept.
    QTest::newRow("faulty rows left out")
        << QByteArray("Resolution,Width,Height\n1080P,1920\n4MP,2560,1440,x\n,640,480\n"
                      "720P,wide,720\nD1,0,576\n960H,960,-1\n8MP,100001,2160\n"
                      "5MP,2592,1944\n5MP,9999,9999\n")
        << QStringList{"5MP=2592"};
}

void TestDetailTables::widthRows()
{
    QFETCH(QByteArray, content);
    QStringList kept;
    // Walking the QMap gives keys in ascending string order, not file order, so the kept list is
    // sorted by name.
    const QMap<QString, int> widths = DetailTableReader::widths(CsvFile::parse(content));
    for (auto it = widths.cbegin(); it != widths.cend(); ++it)
        kept << it.key() + QLatin1Char('=') + QString::number(it.value());
    QTEST(kept, "kept");
}

void TestDetailTables::levelRows_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("kept");
    // Lowest density first, whatever the file's order.
    QTest::newRow("sorted") << QByteArray("Level,PixelsPerMetre\nHigh,250\nLow,12.5\nMid,62.5\n")
                            << QStringList{"Low=12.5", "Mid=62.5", "High=250"};
    // A density must be a positive finite number, so 0, -3, many and inf are dropped. The name
    // must be non-empty and the line must hold exactly two fields (E has three, F one). For a
    // repeated name the first row wins, so G=7 stays.
    QTest::newRow("faulty rows left out")
        << QByteArray("Level,PixelsPerMetre\nA,0\nB,-3\nC,many\nD,inf\n,5\nE,5,6\nF\nG,7\nG,8\n")
        << QStringList{"G=7"};
}

void TestDetailTables::levelRows()
{
    QFETCH(QByteArray, content);
    QStringList kept;
    // QString::number prints 12.5 and 250 without trailing zeros, which is what the expected
    // strings rely on.
    for (const DetailTables::Level& level : DetailTableReader::levels(CsvFile::parse(content)))
        kept << level.name + QLatin1Char('=') + QString::number(level.pixelsPerMetre);
    QTEST(kept, "kept");
}

void TestDetailTables::missingFilesGiveNoRowsAndAreNoted()
{
    // Nothing is written into this data folder, so read() finds neither CSV file.
    TestDataDir dir;
    // The read log is global, and clearing it first keeps problems noted by earlier tests out of
    // the comparison.
    CatalogueReadLog::clear();
    const DetailTables tables = DetailTableReader::read();
    QVERIFY(tables.widths.isEmpty());
    QVERIFY(tables.levels.isEmpty());
    QStringList noted;
    for (const CatalogueReadLog::Entry& entry : CatalogueReadLog::problems())
        noted << QFileInfo(entry.strPath).fileName();
    // Problems are compared by file name only and in order: DetailLevels.csv is noted before
    // Resolution.csv.
    QCOMPARE(noted, QStringList({"DetailLevels.csv", "Resolution.csv"}));
}

void TestDetailTables::shippedTablesCoverEveryResolution()
{
    TestDataDir dir;
    QVERIFY(dir.copyShippedData());
    const DetailTables tables = DetailTableReader::read();
    // Names come back by ascending density, so the shipped file puts Monitor lowest at 12.5 and
    // Inspect highest at 1000 pixels per metre.
    QCOMPARE(tables.levelNames(),
             QStringList({"Monitor", "Detect", "Observe", "Recognise", "Identify", "Inspect"}));
    QCOMPARE(tables.levels.constFirst().pixelsPerMetre, 12.5);
    QCOMPARE(tables.levels.constLast().pixelsPerMetre, 1000.0);
    for (const QString& folder : {QStringLiteral("IPCBitrate"), QStringLiteral("DVRBitrate")}) {
        for (const QFileInfo& file : CatalogueReader::tableFiles(folder)) {
            QList<QStringList> lines;
            QVERIFY(CsvFile::read(file.filePath(), lines));
            for (int i = 1; i < lines.size(); ++i)
                QVERIFY2(tables.widths.value(lines.at(i).constFirst()) > 0,
                         qPrintable(file.fileName() + ": " + lines.at(i).constFirst()));
        }
    }
    // Two spot checks on shipped widths, one for a common size and one for the largest.
    QCOMPARE(tables.widths.value("1080P"), 1920);
    QCOMPARE(tables.widths.value("12MP"), 4000);
}

QTEST_GUILESS_MAIN(TestDetailTables)
#include "tst_detailtables.moc"
