// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/imagedetail.h"
#include "core/planfile.h"

#include <QtTest>

#include <optional>

namespace
{
DetailTables shippedTables()
{
    DetailTables tables;
    tables.widths = {{"1080P", 1920}, {"4MP", 2560}, {"CIF", 352}};
    tables.levels = {{"Monitor", 12.5},  {"Detect", 25},    {"Observe", 62.5},
                     {"Recognise", 125}, {"Identify", 250}, {"Inspect", 1000}};
    return tables;
}

DetailInputs fieldOfView(double degrees, std::optional<double> distance = std::nullopt,
                         const QString& level = QString())
{
    DetailInputs inputs;
    inputs.optics = DetailInputs::Optics::FieldOfView;
    inputs.hfovDegrees = degrees;
    inputs.distanceM = distance;
    inputs.requiredLevel = level;
    return inputs;
}

DetailInputs lens(double focal, double sensor, std::optional<double> distance = std::nullopt,
                  const QString& level = QString())
{
    DetailInputs inputs;
    inputs.optics = DetailInputs::Optics::Lens;
    inputs.focalLengthMm = focal;
    inputs.sensorWidthMm = sensor;
    inputs.distanceM = distance;
    inputs.requiredLevel = level;
    return inputs;
}

StructDeviceItem group(const QString& resolution, const DetailInputs& detail)
{
    StructDeviceItem item;
    item.strDeviceType = QStringLiteral("IPC");
    item.strChannelName = QStringLiteral("Gate(1)");
    item.iChannelCount = 1;
    item.strResolution = resolution;
    item.iChannelGroupNumber = 1;
    item.iViewOrRecording = int(ChannelUse::Both);
    item.detail = detail;
    return item;
}

QString optionalText(const std::optional<double>& value)
{
    return value ? ImageDetail::decimalText(*value) : QStringLiteral("-");
}

QString meetsText(const std::optional<bool>& meets)
{
    return meets ? (*meets ? QStringLiteral("yes") : QStringLiteral("no")) : QStringLiteral("-");
}

const QByteArray kPlanStart = R"({"kestrelPlan": 1, "groups": [{"resolution": "1080P", )";
} // namespace

class TestImageDetail : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void farthestDistances_data();
    void farthestDistances();
    void shortfalls();
    void planFileKeepsTheDetail();
    void refusedDetail_data();
    void refusedDetail();
};

// Worked by hand: scene width 2 d tan(hfov / 2); a 3.2 mm lens on a 3.6 mm sensor sees
// 3.6 / 3.2 = 1.125 m of width per metre of distance, an 8 mm lens on 5.12 mm 0.64 m.
void TestImageDetail::figures_data()
{
    QTest::addColumn<StructDeviceItem>("group");
    QTest::addColumn<QString>("sceneWidth");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("meets");
    QTest::addColumn<QString>("focalLength");

    // 1920 / 7.68 m: exactly the 250 px/m of Identify.
    QTest::newRow("field of view, exactly at a level")
        << group("1080P", fieldOfView(90, 3.84, "Identify")) << "7.7"
        << "250.0"
        << "Identify"
        << "yes"
        << "-";
    // 1920 / 13.5 m = 142.2 px/m; Identify at 12 m takes 3.6 x 12 x 250 / 1920 = 5.625 mm.
    QTest::newRow("lens, short of its level")
        << group("1080P", lens(3.2, 3.6, 12, "Identify")) << "13.5"
        << "142.2"
        << "Recognise"
        << "no"
        << "5.6";
    // 2560 / 6.4 m = 400 px/m; Recognise at 10 m takes 5.12 x 10 x 125 / 2560 = 2.5 mm.
    QTest::newRow("lens, above its level") << group("4MP", lens(8, 5.12, 10, "Recognise")) << "6.4"
                                           << "400.0"
                                           << "Identify"
                                           << "yes"
                                           << "2.5";
    // 352 / 40 m = 8.8 px/m.
    QTest::newRow("below the lowest level")
        << group("CIF", fieldOfView(90, 20, "Monitor")) << "40.0"
        << "8.8"
        << ""
        << "no"
        << "-";
    QTest::newRow("no required level") << group("4MP", fieldOfView(90, 150)) << "300.0"
                                       << "8.5"
                                       << ""
                                       << "-"
                                       << "-";
    QTest::newRow("no distance") << group("1080P", lens(3.2, 3.6, std::nullopt, "Identify")) << "-"
                                 << "-"
                                 << ""
                                 << "-"
                                 << "-";
    QTest::newRow("level the tables do not have")
        << group("1080P", fieldOfView(90, 3.84, "Admire")) << "7.7"
        << "250.0"
        << "Identify"
        << "-"
        << "-";
}

void TestImageDetail::figures()
{
    QFETCH(StructDeviceItem, group);
    const ImageDetail detail = ImageDetail::of(group, shippedTables());
    QVERIFY(detail.hasFigures());
    QTEST(optionalText(detail.sceneWidth), "sceneWidth");
    QTEST(optionalText(detail.density), "density");
    QTEST(detail.level, "level");
    QTEST(meetsText(detail.meets), "meets");
    QTEST(optionalText(detail.neededFocalLength), "focalLength");
}

void TestImageDetail::farthestDistances_data()
{
    QTest::addColumn<StructDeviceItem>("group");
    QTest::addColumn<QStringList>("distances");

    // 1920 / (px/m x 2): 76.8, 38.4, 15.36, 7.68, 3.84 and 0.96 m.
    QTest::newRow("field of view") << group("1080P", fieldOfView(90))
                                   << QStringList{"76.8", "38.4", "15.4", "7.7", "3.8", "1.0"};
    // 1920 / (px/m x 1.125): 136.53, 68.27, 27.31, 13.65, 6.83 and 1.71 m.
    QTest::newRow("lens") << group("1080P", lens(3.2, 3.6, 12, "Identify"))
                          << QStringList{"136.5", "68.3", "27.3", "13.7", "6.8", "1.7"};
    QTest::newRow("resolution without a width")
        << group("2K", fieldOfView(90, 10, "Detect")) << QStringList();
    QTest::newRow("no optics") << group("1080P", DetailInputs()) << QStringList();
}

void TestImageDetail::farthestDistances()
{
    QFETCH(StructDeviceItem, group);
    QFETCH(QStringList, distances);
    const ImageDetail detail = ImageDetail::of(group, shippedTables());
    QCOMPARE(detail.hasFigures(), !distances.isEmpty());
    QStringList shown;
    QStringList levels;
    for (const ImageDetail::Reach& reach : detail.farthest) {
        shown << ImageDetail::decimalText(reach.distanceM);
        levels << reach.level;
    }
    QCOMPARE(shown, distances);
    if (!distances.isEmpty())
        QCOMPARE(levels, shippedTables().levelNames());
    // Without figures nothing else is claimed either.
    if (distances.isEmpty()) {
        QVERIFY(!detail.density && !detail.meets && detail.level.isEmpty());
        QCOMPARE(detail.missingText().isEmpty(), !detail.hasOptics);
    }
}

void TestImageDetail::shortfalls()
{
    const QList<StructDeviceItem> groups = {
        group("1080P", lens(3.2, 3.6, 12, "Identify")),          // short
        group("CIF", fieldOfView(90, 20, "Monitor")),            // short
        group("1080P", fieldOfView(90, 3.84, "Identify")),       // meets
        group("2K", fieldOfView(90, 3, "Identify")),             // no figures: no claim
        group("1080P", fieldOfView(90, std::nullopt, "Detect")), // no distance
        group("1080P", DetailInputs())};
    QCOMPARE(ImageDetail::shortfalls(groups, shippedTables()), 2);
    QVERIFY(ImageDetail::anyOptics(groups));
    QVERIFY(!ImageDetail::anyOptics({group("1080P", DetailInputs())}));
}

void TestImageDetail::planFileKeepsTheDetail()
{
    Plan plan;
    plan.groups = {group("1080P", fieldOfView(90, 12.5, "Identify")),
                   group("4MP", lens(2.8, 5.37, 0.1)), group("CIF", DetailInputs()),
                   group("720P", fieldOfView(179))};
    plan.groups[2].detail.requiredLevel = QStringLiteral("Detect");
    const QStringList levels = shippedTables().levelNames();
    Plan read;
    QString error;
    const QByteArray json = PlanFile::toJson(plan);
    QVERIFY2(PlanFile::parse(json, read, error, levels), qPrintable(error));
    for (int i = 0; i < plan.groups.size(); ++i)
        QVERIFY2(read.groups.at(i).detail == plan.groups.at(i).detail,
                 qPrintable(QString::number(i)));
    QCOMPARE(PlanFile::toJson(read), json);
    // Without the level table no required level can be told right.
    QVERIFY(!PlanFile::parse(json, read, error));
    QCOMPARE(error, QStringLiteral("groups[0].requiredLevel: no levels of detail are known"));

    // A group without any of it is written as before.
    Plan plain;
    plain.groups = {group("1080P", DetailInputs())};
    const QByteArray plainJson = PlanFile::toJson(plain);
    QVERIFY(!plainJson.contains("optics") && !plainJson.contains("distanceM") &&
            !plainJson.contains("requiredLevel"));
}

void TestImageDetail::refusedDetail_data()
{
    QTest::addColumn<QByteArray>("keys");
    QTest::addColumn<QString>("message");
    QTest::newRow("both forms")
        << QByteArray(R"("optics": {"hfovDegrees": 90, "focalLengthMm": 2.8, "sensorWidthMm": 5})")
        << "groups[0].optics: give hfovDegrees or focalLengthMm with sensorWidthMm, not both";
    QTest::newRow("no form") << QByteArray(R"("optics": {}, "distanceM": 3)")
                             << "groups[0].optics: give hfovDegrees, or focalLengthMm with "
                                "sensorWidthMm";
    QTest::newRow("distance without optics")
        << QByteArray(R"("distanceM": 12)") << "groups[0].distanceM: needs optics";
    QTest::newRow("lens without sensor") << QByteArray(R"("optics": {"focalLengthMm": 4})")
                                         << "groups[0].optics.sensorWidthMm: is missing";
    QTest::newRow("optics not an object")
        << QByteArray(R"("optics": 90)") << "groups[0].optics: must be an object";
    QTest::newRow("field of view 0") << QByteArray(R"("optics": {"hfovDegrees": 0.5})")
                                     << "groups[0].optics.hfovDegrees: 0.5 is below 1";
    QTest::newRow("field of view 180") << QByteArray(R"("optics": {"hfovDegrees": 180})")
                                       << "groups[0].optics.hfovDegrees: 180 is above 179";
    QTest::newRow("focal length") << QByteArray(
                                         R"("optics": {"focalLengthMm": 0.4, "sensorWidthMm": 5})")
                                  << "groups[0].optics.focalLengthMm: 0.4 is below 0.5";
    QTest::newRow("sensor width") << QByteArray(
                                         R"("optics": {"focalLengthMm": 4, "sensorWidthMm": 51})")
                                  << "groups[0].optics.sensorWidthMm: 51 is above 50";
    QTest::newRow("distance too short")
        << QByteArray(R"("optics": {"hfovDegrees": 90}, "distanceM": 0.05)")
        << "groups[0].distanceM: 0.05 is below 0.1";
    QTest::newRow("distance too far")
        << QByteArray(R"("optics": {"hfovDegrees": 90}, "distanceM": 10001)")
        << "groups[0].distanceM: 10001 is above 10000";
    QTest::newRow("distance text")
        << QByteArray(R"("optics": {"hfovDegrees": 90}, "distanceM": "9")")
        << "groups[0].distanceM: must be a number";
    QTest::newRow("unknown level")
        << QByteArray(R"("requiredLevel": "identify")")
        << "groups[0].requiredLevel: \"identify\" is not one of Monitor, Detect, Observe, "
           "Recognise, Identify, Inspect";
    QTest::newRow("level number") << QByteArray(R"("requiredLevel": 250)")
                                  << "groups[0].requiredLevel: must be a text";
}

void TestImageDetail::refusedDetail()
{
    QFETCH(QByteArray, keys);
    QFETCH(QString, message);
    Plan plan;
    plan.name = QStringLiteral("kept");
    QString error;
    QVERIFY(!PlanFile::parse(kPlanStart + keys + "}]}", plan, error, shippedTables().levelNames()));
    QCOMPARE(error, message);
    QCOMPARE(plan.name, QStringLiteral("kept"));
}

QTEST_GUILESS_MAIN(TestImageDetail)
#include "tst_imagedetail.moc"
