// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/cataloguefiles.h"
#include "catalogue/cataloguereader.h"
#include "catalogue/csvfile.h"
#include "catalogue/xmlnode.h"
#include "tests/common/testdatadir.h"

#include <QtTest>

class TestReaders : public QObject
{
    Q_OBJECT

private slots:
    void csvKeepsFieldsAsWritten();
    void frameRateTableDropsLinesOfTheWrongLength();
    void simpleTableTakesEveryLineWithTwoFields();
    void foldersListFilesInNameOrderIgnoringCase();
    void xmlTableRows_data();
    void xmlTableRows();
    void malformedXmlTableIsEmpty();
    void frameRatesNeedBothXmlTables_data();
    void frameRatesNeedBothXmlTables();
    void encodingsAreTheCameraTableFiles();
    void csvToXmlRewritesTheTable();
    void csvToXmlFailures();
};

// read splits on commas without trimming and accepts CRLF endings. It drops blank lines after the
// first, keeps an empty first line as one empty field, and returns false for a missing file.
void TestReaders::csvKeepsFieldsAsWritten()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("t.csv"), "\r\nA, b ,,c\r\n\r\nlast\r\n"));
    QList<QStringList> lines;
    QVERIFY(CsvFile::read(dir.filePath(QStringLiteral("t.csv")), lines));
    // The first line stays even when empty: it is the header wherever there is one.
    const QList<QStringList> expected = {
        {QString()},
        {QStringLiteral("A"), QStringLiteral(" b "), QString(), QStringLiteral("c")},
        {QStringLiteral("last")}};
    QCOMPARE(lines, expected);
    QVERIFY(!CsvFile::read(dir.filePath(QStringLiteral("missing.csv")), lines));
}

// A row must have as many fields as the header, eight here. 720P, the blank line and CIF (nine
// fields) are dropped, while D1 is kept despite abc.
void TestReaders::frameRateTableDropsLinesOfTheWrongLength()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("H.264.csv"), "Resolution,30,25,20,15,10,5,1\n"
                                                       "1080P,4096,3584,3072,2560,2048,1024,512\n"
                                                       "720P,2048,1792\n"
                                                       "\n"
                                                       "D1,abc,960,832,704,512,320,128\n"
                                                       "CIF,512,480,416,352,256,160,64,32\n"));
    QVector<double> header;
    QVector<BitrateRow> rows;
    QVERIFY(CatalogueReader::readFrameRateTable(dir.filePath(QStringLiteral("H.264.csv")), header,
                                                rows));
    // The header's first field is a label, and the rest become the frame-rate keys as doubles.
    QCOMPARE(header, QVector<double>({30, 25, 20, 15, 10, 5, 1}));
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).strResolution, QStringLiteral("1080P"));
    QCOMPARE(rows.at(0).mapBitrates.size(), 7);
    // mapBitrates is keyed by the header's rates: 25 is the second column, giving 3584.
    QCOMPARE(rows.at(0).mapBitrates.value(25), 3584);
    QCOMPARE(rows.at(0).mapBitrates.value(1), 512);
    QCOMPARE(rows.at(1).strResolution, QStringLiteral("D1"));
    // A non-numeric cell does not drop its row; it reads as 0.
    QCOMPARE(rows.at(1).mapBitrates.value(30), 0);

    QVERIFY(!CatalogueReader::readFrameRateTable(dir.filePath(QStringLiteral("none.csv")), header,
                                                 rows));
}

// readSimpleTable treats no line as a header. Each line with two or more fields gives a row from
// its first two fields, so the header becomes a row, lonely and the blank line are skipped, and
// abc reads as 0.
void TestReaders::simpleTableTakesEveryLineWithTwoFields()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("t.csv"),
                          "Resolution,30,25\n1080P,4096,3584\nlonely\n\n720P,abc\n"));
    QVector<ResolutionBitrate> rows;
    QVERIFY(CatalogueReader::readSimpleTable(dir.filePath(QStringLiteral("t.csv")), rows));
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows.at(0).strResolution, QStringLiteral("Resolution"));
    QCOMPARE(rows.at(0).iBitrate, 30);
    QCOMPARE(rows.at(1).iBitrate, 4096);
    QCOMPARE(rows.at(2).strResolution, QStringLiteral("720P"));
    QCOMPARE(rows.at(2).iBitrate, 0);
}

// Only files directly in the folder are listed, so the subfolder and its file are left out. Names
// sort ignoring case (A, b, C), and a folder that does not exist gives an empty list.
void TestReaders::foldersListFilesInNameOrderIgnoringCase()
{
    TestDataDir dir;
    for (const char* name : {"IPCBitrate/b.csv", "IPCBitrate/C.csv", "IPCBitrate/A.csv",
                             "IPCBitrate/a-folder/inner.csv"})
        QVERIFY(dir.writeFile(QString::fromLatin1(name), "x\n"));
    QStringList names;
    const QFileInfoList files = CatalogueReader::tableFiles(QStringLiteral("IPCBitrate"));
    for (const QFileInfo& file : files)
        names << file.fileName();
    QCOMPARE(names, QStringList({"A.csv", "b.csv", "C.csv"}));
    QVERIFY(CatalogueReader::tableFiles(QStringLiteral("DVRBitrate")).isEmpty());
}

void TestReaders::xmlTableRows_data()
{
    QTest::addColumn<bool>("keepEmpty");
    QTest::addColumn<QStringList>("resolutions");
    QTest::addColumn<QList<int>>("bitrates");
    // Without keepEmpty, the second and fourth items are dropped, one having an empty Resolution
    // and the other none.
    QTest::newRow("camera skips rows without resolution")
        << false << QStringList({"1080P", "720P"}) << QList<int>({4096, 0});
    QTest::newRow("recorder keeps every row")
        << true << QStringList({"1080P", "", "720P", ""}) << QList<int>({4096, 512, 0, 64});
}

void TestReaders::xmlTableRows()
{
    QFETCH(bool, keepEmpty);
    QFETCH(QStringList, resolutions);
    QFETCH(QList<int>, bitrates);
    TestDataDir dir;
    // Each child of the root is a row whatever its name. Resolution is found even inside the
    // nested Wrap, a non-numeric Bitrate reads as 0, and the GB2312 declaration still loads.
    QVERIFY(
        dir.writeFile(QStringLiteral("t.xml"),
                      "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<List>"
                      "<Item><Resolution>1080P</Resolution><Bitrate>4096</Bitrate></Item>"
                      "<Item><Resolution></Resolution><Bitrate>512</Bitrate></Item>"
                      "<Row><Wrap><Resolution>720P</Resolution></Wrap><Bitrate>fast</Bitrate></Row>"
                      "<Item><Bitrate>64</Bitrate></Item></List>"));
    XmlNode root;
    QVERIFY(root.load(dir.filePath(QStringLiteral("t.xml"))));
    const QVector<ResolutionBitrate> rows = CatalogueReader::readXmlTable(root, keepEmpty);
    QStringList gotResolutions;
    QList<int> gotBitrates;
    for (const ResolutionBitrate& row : rows) {
        gotResolutions << row.strResolution;
        gotBitrates << row.iBitrate;
    }
    QCOMPARE(gotResolutions, resolutions);
    QCOMPARE(gotBitrates, bitrates);
}

void TestReaders::malformedXmlTableIsEmpty()
{
    TestDataDir dir;
    // Item is never closed, yet load still succeeds, while readXmlTable returns no rows even with
    // keepEmpty.
    QVERIFY(dir.writeFile(QStringLiteral("t.xml"),
                          "<List><Item><Resolution>1080P</Resolution></List>"));
    XmlNode root;
    QVERIFY(root.load(dir.filePath(QStringLiteral("t.xml"))));
    QVERIFY(CatalogueReader::readXmlTable(root, true).isEmpty());
}

namespace
{
// kTable is a one-row table used for either kind. kFrames lists NTSC then PAL, and 1/2 is kept as
// text.
const QByteArray kTable = "<ConfigList><ConfigItem><Resolution>1080P</Resolution>"
                          "<Bitrate>4096</Bitrate></ConfigItem></ConfigList>";
const QByteArray kFrames = "<FrameRateList><NTSC><F>60</F><F>30</F><F>1/2</F></NTSC>"
                           "<PAL><F>50</F><F>25</F></PAL></FrameRateList>";
} // namespace

// Frame.xml is read only when both config XML files exist. A malformed camera table still counts,
// and a standard absent from Frame.xml gives an empty list.
void TestReaders::frameRatesNeedBothXmlTables_data()
{
    QTest::addColumn<QByteArray>("cameraTable");
    QTest::addColumn<QByteArray>("recorderTable");
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<QStringList>("ntsc");
    QTest::addColumn<QStringList>("pal");
    const QStringList ntsc = {"60", "30", "1/2"};
    const QStringList pal = {"50", "25"};
    QTest::newRow("all there") << kTable << kTable << kFrames << ntsc << pal;
    QTest::newRow("no PAL") << kTable << kTable
                            << QByteArray("<L><NTSC><F>60</F><F>30</F><F>1/2</F></NTSC></L>")
                            << ntsc << QStringList();
    QTest::newRow("malformed camera table still counts")
        << QByteArray("<ConfigList><ConfigItem>") << kTable << kFrames << ntsc << pal;
    QTest::newRow("camera table missing")
        << QByteArray() << kTable << kFrames << QStringList() << QStringList();
    QTest::newRow("recorder table missing")
        << kTable << QByteArray() << kFrames << QStringList() << QStringList();
}

void TestReaders::frameRatesNeedBothXmlTables()
{
    QFETCH(QByteArray, cameraTable);
    QFETCH(QByteArray, recorderTable);
    QFETCH(QByteArray, frames);
    QFETCH(QStringList, ntsc);
    QFETCH(QStringList, pal);
    TestDataDir dir;
    // A null QByteArray in the data means the file is not written at all, unlike an empty one.
    if (!cameraTable.isNull())
        QVERIFY(dir.writeFile(QStringLiteral("IPCBitrateConfig.xml"), cameraTable));
    if (!recorderTable.isNull())
        QVERIFY(dir.writeFile(QStringLiteral("DVRBitrateConfig.xml"), recorderTable));
    QVERIFY(dir.writeFile(QStringLiteral("Frame.xml"), frames));

    const CatalogueFiles files;
    // The stale entry checks that frameRates replaces the list rather than appending to it.
    QStringList list = {"stale"};
    files.frameRates(list, true);
    QCOMPARE(list, ntsc);
    files.frameRates(list, false);
    QCOMPARE(list, pal);
}

// encodings lists the camera folder's CSV names without the .csv ending, ordered ignoring case
// (Brisk H.264, H.264, h.265). The recorder-only file does not appear, and the stale entry is
// replaced.
void TestReaders::encodingsAreTheCameraTableFiles()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("IPCBitrate/h.265.csv"), "Resolution,30\n"));
    QVERIFY(dir.writeFile(QStringLiteral("IPCBitrate/Brisk H.264.csv"), "Resolution,30\n"));
    QVERIFY(dir.writeFile(QStringLiteral("IPCBitrate/H.264.csv"), "Resolution,30\n"));
    QVERIFY(dir.writeFile(QStringLiteral("DVRBitrate/Only DVR.csv"), "Resolution,30\n"));
    const CatalogueFiles files;
    QStringList list = {"stale"};
    files.encodings(list);
    QCOMPARE(list, QStringList({"Brisk H.264", "H.264", "h.265"}));
}

// Kind 2 rewrites DVRBitrateConfig.xml as a ConfigList of ConfigItems, reading the CSV without a
// header. 8MP keeps 12288 and drops the extra field, single and ,999 are dropped, the blank line
// is skipped, and 5MP stays, giving two items.
void TestReaders::csvToXmlRewritesTheTable()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("IPCBitrateConfig.xml"), kTable));
    QVERIFY(dir.writeFile(QStringLiteral("DVRBitrateConfig.xml"), kTable));
    QVERIFY(
        dir.writeFile(QStringLiteral("source.csv"), "8MP,12288,extra\nsingle\n,999\n\n5MP,fast\n"));
    QVERIFY(CatalogueFiles::csvToXml(dir.filePath(QStringLiteral("source.csv")), 2));

    XmlNode root;
    QVERIFY(root.load(dir.filePath(QStringLiteral("DVRBitrateConfig.xml"))));
    QCOMPARE(root.name(), QStringLiteral("ConfigList"));
    QCOMPARE(root.childCount(), 2);
    QCOMPARE(root.childAt(0).name(), QStringLiteral("ConfigItem"));
    QCOMPARE(root.childAt(0).child(QStringLiteral("Resolution")).text(), QStringLiteral("8MP"));
    QCOMPARE(root.childAt(0).child(QStringLiteral("Bitrate")).text(), QStringLiteral("12288"));
    // The bitrate is copied as written; reading it later makes it 0.
    QCOMPARE(root.childAt(1).child(QStringLiteral("Bitrate")).text(), QStringLiteral("fast"));

    // The camera table is left exactly as written.
    QVERIFY(root.load(dir.filePath(QStringLiteral("IPCBitrateConfig.xml"))));
    QCOMPARE(root.childAt(0).child(QStringLiteral("Bitrate")).text(), QStringLiteral("4096"));
}

void TestReaders::csvToXmlFailures()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("DVRBitrateConfig.xml"), kTable));
    QVERIFY(dir.writeFile(QStringLiteral("source.csv"), "8MP,12288\n"));
    QVERIFY(dir.writeFile(QStringLiteral("short.csv"), "8MP\n\nonly one\n"));
    // csvToXml fails for a missing source and for a source with no line of two fields.
    QVERIFY(!CatalogueFiles::csvToXml(dir.filePath(QStringLiteral("missing.csv")), 2));
    QVERIFY(!CatalogueFiles::csvToXml(dir.filePath(QStringLiteral("short.csv")), 2));
    // The camera table must exist to be replaced.
    QVERIFY(!CatalogueFiles::csvToXml(dir.filePath(QStringLiteral("source.csv")), 1));
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("IPCBitrateConfig.xml"))));

    // The recorder table still holds 4096, so none of the failing calls touched it.
    XmlNode root;
    QVERIFY(root.load(dir.filePath(QStringLiteral("DVRBitrateConfig.xml"))));
    QCOMPARE(root.childAt(0).child(QStringLiteral("Bitrate")).text(), QStringLiteral("4096"));
}

QTEST_GUILESS_MAIN(TestReaders)
#include "tst_readers.moc"
