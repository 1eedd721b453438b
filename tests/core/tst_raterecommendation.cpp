// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/raterecommendation.h"

#include <QtTest>

class TestRateRecommendation : public QObject
{
    Q_OBJECT

private slots:
    void frameRateChoice_data();
    void frameRateChoice();
    void recommended_data();
    void recommended();
    void complexityRescales_data();
    void complexityRescales();
};

// Each row gives a list position, its text, whether a rate is chosen, and that rate. Position -1
// means nothing is chosen. Otherwise the text is parsed as a number, so "1/32" is no rate and
// "inf" is refused as not finite.
void TestRateRecommendation::frameRateChoice_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<double>("frameRate");

    QTest::newRow("nothing chosen") << -1 << "30" << false << 0.0;
    QTest::newRow("by its text") << 1 << "30" << true << 30.0;
    QTest::newRow("fraction by text before 18") << 17 << "0.5" << true << 0.5;
    // Positions 18 to 21 are 1/2, 1/4, 1/8 and 1/16 whatever the list says.
    QTest::newRow("position 18") << 18 << "9" << true << 0.5;
    QTest::newRow("position 19") << 19 << "9" << true << 0.25;
    QTest::newRow("position 20") << 20 << "9" << true << 0.125;
    QTest::newRow("position 21") << 21 << "9" << true << 0.0625;
    QTest::newRow("position 22 by its text") << 22 << "3" << true << 3.0;
    QTest::newRow("text that is no rate") << 23 << "1/32" << false << 0.0;
    QTest::newRow("infinite text") << 2 << "inf" << false << 0.0;
}

void TestRateRecommendation::frameRateChoice()
{
    QFETCH(int, position);
    QFETCH(QString, text);
    QFETCH(bool, chosen);
    QFETCH(double, frameRate);
    double rate = 0;
    QCOMPARE(RateRecommendation::frameRateAt(position, text, rate), chosen);
    if (chosen)
        QCOMPARE(rate, frameRate);
}

// The lookup returns tableRate. Low halves it and truncates (1023 becomes 511), High doubles it,
// and a complexity outside the levels keeps it. Without a frame rate the result is 0 and the
// lookup is never called.
void TestRateRecommendation::recommended_data()
{
    QTest::addColumn<int>("tableRate");
    QTest::addColumn<int>("position");
    QTest::addColumn<SceneComplexity>("complexity");
    QTest::addColumn<int>("expected");

    QTest::newRow("Medium keeps") << 1600 << 1 << SceneComplexity::Medium << 1600;
    QTest::newRow("Low truncates") << 1023 << 1 << SceneComplexity::Low << 511;
    QTest::newRow("High doubles") << 1600 << 1 << SceneComplexity::High << 3200;
    QTest::newRow("no complexity chosen") << 1600 << 1 << SceneComplexity(-1) << 1600;
    QTest::newRow("no frame rate: no lookup") << 1600 << -1 << SceneComplexity::High << 0;
}

void TestRateRecommendation::recommended()
{
    QFETCH(int, tableRate);
    QFETCH(int, position);
    QFETCH(SceneComplexity, complexity);
    QFETCH(int, expected);

    RateRecommendation::Query query;
    query.encoding = QStringLiteral("H.265");
    query.standard = VideoStandard::Ntsc;
    query.resolution = QStringLiteral("1080P");
    query.kind = DeviceKind::Recorder;
    query.frameRatePosition = position;
    query.frameRateText = QStringLiteral("30");
    QStringList asked;
    // Records each call, with the standard and the device kind written as their enum integers.
    const RateLookup lookup = [&](const QString& encoding, VideoStandard standard,
                                  const QString& resolution, DeviceKind kind, double frameRate) {
        asked << QStringLiteral("%1 %2 %3 %4 %5")
                     .arg(encoding)
                     .arg(int(standard))
                     .arg(resolution)
                     .arg(int(kind))
                     .arg(frameRate);
        return tableRate;
    };
    QCOMPARE(RateRecommendation::recommended(query, complexity, lookup), expected);
    // A chosen frame rate leads to exactly one lookup, with the rate parsed from the position and
    // its text.
    QCOMPARE(asked, position < 0 ? QStringList() : QStringList{"H.265 1 1080P 2 30"});
}

// The levels are 0 Low, 1 Medium and 2 High. rescaled truncates its result, and the loss is never
// won back: 1001 goes to 500 at Low and returns only to 1000. 7 goes to 3, then to 12 at High, and
// 2002 / 4 = 500.5 becomes 500.
void TestRateRecommendation::complexityRescales_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QList<int>>("levels"); // from the first level through the others
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("Medium to Low") << 1023.0 << QList<int>{1, 0} << QStringList{"511"};
    QTest::newRow("Low and back") << 1001.0 << QList<int>{1, 0, 1} << QStringList{"500", "1000"};
    QTest::newRow("High then Low") << 1001.0 << QList<int>{1, 2, 0} << QStringList{"2002", "500"};
    QTest::newRow("Low then High") << 7.0 << QList<int>{1, 0, 2} << QStringList{"3", "12"};
}

void TestRateRecommendation::complexityRescales()
{
    QFETCH(double, rate);
    QFETCH(QList<int>, levels);
    QFETCH(QStringList, shown);
    // Each step scales the figure shown after the previous one, as the editor's field does.
    QStringList steps;
    for (int i = 1; i < levels.size(); ++i) {
        // The truncated result of one step is the input of the next.
        rate = double(RateRecommendation::rescaled(rate, levels.at(i - 1), levels.at(i)));
        steps << QString::number(qint64(rate));
    }
    QCOMPARE(steps, shown);
}

QTEST_GUILESS_MAIN(TestRateRecommendation)
#include "tst_raterecommendation.moc"
