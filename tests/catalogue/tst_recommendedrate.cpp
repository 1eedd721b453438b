// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The rate the device editor recommends: the core's recommendation over the catalogue's bitrate
// tables and frame-rate lists, without the editor.
#include "catalogue/bitratetable.h"
#include "catalogue/cataloguefiles.h"
#include "core/raterecommendation.h"
#include "ratefixture.h"
#include "testdatadir.h"

#include <QtTest>

// Each data row picks the shipped catalogue or the small fixture and one frame-rate position, and
// expects the integer recommended.
class TestRecommendedRate : public QObject
{
    Q_OBJECT

private slots:
    void recommendation_data();
    void recommendation();
};

void TestRecommendedRate::recommendation_data()
{
    QTest::addColumn<bool>("shipped");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<VideoStandard>("standard");
    QTest::addColumn<int>("position");
    QTest::addColumn<SceneComplexity>("complexity");
    QTest::addColumn<int>("expected");

    const QString hd = QStringLiteral("1080P");
    const QString h264 = QStringLiteral("H.264");
    const VideoStandard pal = VideoStandard::Pal;
    const VideoStandard ntsc = VideoStandard::Ntsc;
    const SceneComplexity low = SceneComplexity::Low;
    const SceneComplexity medium = SceneComplexity::Medium;
    const SceneComplexity high = SceneComplexity::High;
    // Fixture, header 16 8 4 1 0.5 0.25 0.0625, 1080P 1600 1000 400 100 50 25 7.
    // Above the top column the rate doubles at 60 from the first column under NTSC
    // ((38 - 16) x 1600 / 44 + 1600) and at 50 from the second under PAL ((33 - 16) x 1000 / 34
    // + 1000).
    QTest::newRow("NTSC above the table") << false << hd << h264 << ntsc << 0 << medium << 2400;
    QTest::newRow("PAL above the table") << false << hd << h264 << pal << 0 << medium << 1500;
    QTest::newRow("NTSC top column") << false << hd << h264 << ntsc << 1 << medium << 1600;
    QTest::newRow("PAL second column") << false << hd << h264 << pal << 1 << medium << 1000;
    // Rate 6: NTSC (6 - 4) x (1600 - 400) / 12 + 400, PAL (6 - 4) x (1000 - 400) / 4 + 400.
    QTest::newRow("NTSC between 8 and 4") << false << hd << h264 << ntsc << 3 << medium << 600;
    QTest::newRow("PAL between 8 and 4") << false << hd << h264 << pal << 3 << medium << 700;
    // Positions 18 to 21 are 1/2, 1/4, 1/8 and 1/16 whatever the list says ("9" here).
    QTest::newRow("position 18") << false << hd << h264 << ntsc << 18 << medium << 50;
    QTest::newRow("position 19") << false << hd << h264 << pal << 19 << medium << 25;
    QTest::newRow("position 20") << false << hd << h264 << ntsc << 20 << medium << 13;
    QTest::newRow("position 21") << false << hd << h264 << ntsc << 21 << medium << 7;
    // Beyond them the text counts when it is a number: (3 - 1) x (400 - 100) / 3 + 100.
    QTest::newRow("position 22 by its text") << false << hd << h264 << ntsc << 22 << medium << 300;
    // Position 23's text is x, so there is no rate and the result is 0; even High's doubling keeps
    // it 0.
    QTest::newRow("text that is no rate") << false << hd << h264 << ntsc << 23 << high << 0;
    QTest::newRow("Low truncates") << false << "Odd" << h264 << ntsc << 1 << low << 511;
    // High doubles the NTSC top column: 1600 x 2 = 3200.
    QTest::newRow("High doubles") << false << hd << h264 << ntsc << 1 << high << 3200;
    // An encoding with its own table gives its own figures at the same position, 160 against
    // H.264's 1600.
    QTest::newRow("other encoding") << false << hd << "V.264 Iriza" << ntsc << 1 << medium << 160;
    QTest::newRow("other resolution") << false << "720P" << h264 << pal << 2 << low << 325;

    // With the shipped lists, position 1 is 30 under NTSC and 25 under PAL, and position 0 is 60
    // and 50.
    QTest::newRow("shipped NTSC 30") << true << "12MP" << h264 << ntsc << 1 << medium << 16384;
    QTest::newRow("shipped PAL 25") << true << "12MP" << h264 << pal << 1 << medium << 15360;
    QTest::newRow("shipped NTSC 60") << true << hd << h264 << ntsc << 0 << medium << 8192;
    QTest::newRow("shipped PAL 50") << true << hd << h264 << pal << 0 << medium << 7680;
    QTest::newRow("shipped 1/2") << true << "720P"
                                 << "H.265" << ntsc << 18 << medium << 128;
    // NTSC 22: (22 - 20) x (3072 - 2496) / 10 + 2496.
    QTest::newRow("shipped NTSC 22") << true << "4MP"
                                     << "V.264 Iriza" << ntsc << 4 << medium << 2611;
    // PAL 22: (22 - 20) x (15360 - 13312) / 5 + 13312 = 14131, doubled.
    QTest::newRow("shipped PAL 22 High") << true << "12MP" << h264 << pal << 3 << high << 28262;
    QTest::newRow("shipped 1/16 Low") << true << "CIF" << h264 << ntsc << 21 << low << 32;
}

void TestRecommendedRate::recommendation()
{
    QFETCH(bool, shipped);
    QFETCH(QString, resolution);
    QFETCH(QString, encoding);
    QFETCH(VideoStandard, standard);
    QFETCH(int, position);
    QFETCH(SceneComplexity, complexity);
    QFETCH(int, expected);

    TestDataDir dir;
    // Each row gets a fresh data folder, filled with either the shipped copy or the fixture.
    QVERIFY(shipped ? dir.copyShippedData() : writeRateFixture(dir));
    QStringList frameRates;
    CatalogueFiles().frameRates(frameRates, standard == VideoStandard::Ntsc);
    // The position must exist in the list read back, because its text is taken from there.
    QVERIFY(position < frameRates.size());

    RateRecommendation::Query query;
    query.encoding = encoding;
    query.standard = standard;
    query.resolution = resolution;
    // Only camera tables are queried in these rows.
    query.kind = DeviceKind::Camera;
    query.frameRatePosition = position;
    query.frameRateText = frameRates.at(position);
    BitrateTable tables;
    // recommended() looks rates up only through the table's rateLookup, then applies the
    // complexity to the rate it finds.
    QCOMPARE(RateRecommendation::recommended(query, complexity, tables.rateLookup()), expected);
}

QTEST_GUILESS_MAIN(TestRecommendedRate)
#include "tst_recommendedrate.moc"
