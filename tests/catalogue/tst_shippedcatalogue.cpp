// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/bitratetable.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/cataloguereader.h"
#include "catalogue/csvfile.h"
#include "catalogue/xmlnode.h"
#include "tests/common/testdatadir.h"

#include <QtTest>

// Checks the catalogue that ships with the program, on a copy of it.
class TestShippedCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tablesParseCompletely_data();
    void tablesParseCompletely();
    void everyEncodingHasBothTables();
    void lookupReturnsTheTableAtItsColumns();
    void simpleTablesMatchTheH264Tables_data();
    void simpleTablesMatchTheH264Tables();
    void frameRateLists();
    void everySceneRowIsCompleteWithAPicture();

private:
    // One copy of the shipped data serves every test function: initTestCase makes it and
    // cleanupTestCase frees it, so a file changed by one test would be seen by the ones after it.
    std::unique_ptr<TestDataDir> m_dir;
};

namespace
{
// The frame-rate columns that each table header must list after Resolution, highest first.
const QVector<double> kFrameRates = {30, 25, 20, 15, 10, 5, 1};
// The table base names expected in each folder, in the order tableFiles lists them.
const QStringList kEncodings = {"Brisk H.264", "H.264", "H.265", "V.264 Iriza"};
// Indexed by kind - 1 below: kind 1 reads IPCBitrate, and kind 2 reads DVRBitrate.
const QStringList kFolders = {"IPCBitrate", "DVRBitrate"};
} // namespace

void TestShippedCatalogue::initTestCase()
{
    m_dir = std::make_unique<TestDataDir>();
    // A failed copy in initTestCase stops the whole test case before any test function runs.
    QVERIFY(m_dir->copyShippedData());
}

void TestShippedCatalogue::cleanupTestCase()
{
    m_dir.reset();
}

void TestShippedCatalogue::tablesParseCompletely_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& folder : kFolders) {
        // One data row per table file, named folder/file so that a failure names the file.
        const QFileInfoList files = CatalogueReader::tableFiles(folder);
        for (const QFileInfo& file : files)
            QTest::newRow(qPrintable(folder + QLatin1Char('/') + file.fileName()))
                << file.filePath();
    }
}

void TestShippedCatalogue::tablesParseCompletely()
{
    QFETCH(QString, path);
    QList<QStringList> lines;
    QVERIFY(CsvFile::read(path, lines));
    QCOMPARE(lines.first().join(QLatin1Char(',')), QStringLiteral("Resolution,30,25,20,15,10,5,1"));

    QVector<double> header;
    QVector<BitrateRow> rows;
    QVERIFY(CatalogueReader::readFrameRateTable(path, header, rows));
    QCOMPARE(header, kFrameRates);
    // The reader must turn every line after the header into a row, so no line is dropped.
    QCOMPARE(rows.size(), lines.size() - 1);
    QVERIFY(rows.size() >= 8);
    // Within a row, each rate's bitrate must be positive and below the bitrate of the next higher
    // rate. A missing column reads as 0 through value() and fails the check.
    for (const BitrateRow& row : std::as_const(rows)) {
        for (int i = 1; i < kFrameRates.size(); ++i) {
            const int higher = row.mapBitrates.value(kFrameRates.at(i - 1));
            const int lower = row.mapBitrates.value(kFrameRates.at(i));
            QVERIFY2(lower > 0 && lower < higher, qPrintable(row.strResolution));
        }
    }
}

void TestShippedCatalogue::everyEncodingHasBothTables()
{
    for (const QString& folder : kFolders) {
        QStringList encodings;
        const QFileInfoList files = CatalogueReader::tableFiles(folder);
        for (const QFileInfo& file : files)
            encodings << file.completeBaseName();
        QCOMPARE(encodings, kEncodings);
    }
}

// At a column's own rate the recommendation is the table's figure, not one off by rounding.
// NTSC passes over the second column.
void TestShippedCatalogue::lookupReturnsTheTableAtItsColumns()
{
    BitrateTable table;
    for (const QString& encoding : kEncodings) {
        for (int kind : {1, 2}) {
            QStringList resolutions;
            QVERIFY(table.resolutions(resolutions, kind, encoding));
            QVector<double> header;
            QVector<BitrateRow> rows;
            QVERIFY(CatalogueReader::readFrameRateTable(
                m_dir->filePath(kFolders.at(kind - 1) + QLatin1Char('/') + encoding +
                                QStringLiteral(".csv")),
                header, rows));
            for (const BitrateRow& row : std::as_const(rows)) {
                // Both standards are set in turn on the same table, and at every compared column
                // rate the lookup must return the table's exact figure.
                for (int standard : {0, 1}) {
                    table.setStandard(standard);
                    for (int i = 0; i < kFrameRates.size(); ++i) {
                        if (standard == 1 && i == 1)
                            continue;
                        const double rate = kFrameRates.at(i);
                        QCOMPARE(table.lookup(row.strResolution, kind, rate),
                                 row.mapBitrates.value(rate));
                    }
                }
            }
        }
    }
    // A fixed spot check with an explicit encoding: under standard 1, kind 1's 1080P at 30 must
    // give 4096.
    table.setEncoding(QStringLiteral("H.264"));
    table.setStandard(1);
    QCOMPARE(table.lookup(QStringLiteral("1080P"), 1, 30), 4096);
}

void TestShippedCatalogue::simpleTablesMatchTheH264Tables_data()
{
    QTest::addColumn<QString>("xmlFile");
    QTest::addColumn<QString>("csvFile");
    QTest::addColumn<bool>("camera");
    QTest::newRow("cameras") << "IPCBitrateConfig.xml"
                             << "IPCBitrate/H.264.csv" << true;
    QTest::newRow("recorders") << "DVRBitrateConfig.xml"
                               << "DVRBitrate/H.264.csv" << false;
}

void TestShippedCatalogue::simpleTablesMatchTheH264Tables()
{
    QFETCH(QString, xmlFile);
    QFETCH(QString, csvFile);
    QFETCH(bool, camera);
    QFile raw(m_dir->filePath(xmlFile));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    // The raw first line must declare GB2312, and this is checked before XmlNode parses the file.
    QVERIFY(raw.readLine().startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));

    XmlNode root;
    QVERIFY(root.load(m_dir->filePath(xmlFile)));
    QVERIFY(!root.isNull());
    // The second argument is true for the recorder file and false for the camera file.
    const QVector<ResolutionBitrate> simple = CatalogueReader::readXmlTable(root, !camera);
    QVector<double> header;
    QVector<BitrateRow> rows;
    QVERIFY(CatalogueReader::readFrameRateTable(m_dir->filePath(csvFile), header, rows));
    // Both tables must list the same resolutions in the same order, and each simple bitrate must
    // equal the H.264 table's 30 column.
    QCOMPARE(simple.size(), rows.size());
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(simple.at(i).strResolution, rows.at(i).strResolution);
        QCOMPARE(simple.at(i).iBitrate, rows.at(i).mapBitrates.value(30));
    }
}

void TestShippedCatalogue::frameRateLists()
{
    const CatalogueFiles files;
    const QStringList fractions = {"1/2", "1/4", "1/8", "1/16"};
    QStringList ntsc;
    files.frameRates(ntsc, true);
    QStringList pal;
    files.frameRates(pal, false);
    // The NTSC (true) and PAL (false) lists share one shape: 22 entries, 18 whole rates that
    // strictly fall and stay above zero, then the four fractions.
    for (const QStringList& list : {ntsc, pal}) {
        QCOMPARE(list.size(), 22);
        QCOMPARE(list.mid(18), fractions);
        for (int i = 1; i < 18; ++i)
            QVERIFY(list.at(i).toInt() < list.at(i - 1).toInt() && list.at(i).toInt() > 0);
    }
    // Only the leading rates differ between the two standards.
    QCOMPARE(ntsc.mid(0, 2), QStringList({"60", "30"}));
    QCOMPARE(pal.mid(0, 2), QStringList({"50", "25"}));
}

void TestShippedCatalogue::everySceneRowIsCompleteWithAPicture()
{
    QList<QStringList> lines;
    QVERIFY(CsvFile::read(m_dir->filePath(QStringLiteral("Scene.csv")), lines));
    QCOMPARE(lines.first().join(QLatin1Char(',')),
             QStringLiteral("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path"));
    const CatalogueFiles files;
    QStringList scenes;
    QVERIFY(files.sceneNames(scenes));
    QVERIFY(scenes.size() >= 6);
    QStringList encodings;
    files.encodings(encodings);

    // Each data row needs exactly five fields, a known encoding, a positive bitrate and a picture
    // that loads. The resolved path must end with the cell's name after its last slash.
    for (const QStringList& row : lines.mid(1)) {
        const QString text = row.join(QLatin1Char(','));
        QVERIFY2(row.size() == 5, qPrintable(text));
        QVERIFY2(encodings.contains(row.at(1)), qPrintable(text));
        QVERIFY2(files.sceneBitrate(row.at(0), row.at(1), row.at(2)) > 0, qPrintable(text));
        const QString picture = files.scenePicture(row.at(0), row.at(1), row.at(2));
        QVERIFY2(picture.endsWith(row.at(4).section(QLatin1Char('/'), -1)), qPrintable(text));
        QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));
    }
    // Every scene must have rows for both H.264 and H.265.
    for (const QString& scene : std::as_const(scenes)) {
        SceneRecord record;
        QVERIFY(files.sceneRecord(scene, record));
        QVERIFY2(record.listEncodings.contains(QStringLiteral("H.264")), qPrintable(scene));
        QVERIFY2(record.listEncodings.contains(QStringLiteral("H.265")), qPrintable(scene));
    }
}

QTEST_GUILESS_MAIN(TestShippedCatalogue)
#include "tst_shippedcatalogue.moc"
