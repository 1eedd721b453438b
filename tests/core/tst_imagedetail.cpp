// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/imagedetail.h"
#include "core/planfile.h"
#include "core/plansummary.h"
#include "core/reportcontent.h"

#include <QtTest>

#include <optional>

namespace
{
// Three resolution widths and six levels from 12.5 to 1000 px/m. Resolutions missing here, such as
// 2K, take the no-width path.
DetailTables shippedTables()
{
    DetailTables tables;
    tables.widths = {{"1080P", 1920}, {"4MP", 2560}, {"CIF", 352}};
    tables.levels = {{"Monitor", 12.5},  {"Detect", 25},    {"Observe", 62.5},
                     {"Recognise", 125}, {"Identify", 250}, {"Inspect", 1000}};
    return tables;
}

// Builds field-of-view inputs. The distance is optional, and an empty level means no level is
// required.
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

// Builds lens inputs from a focal length and a sensor width, both in mm, with the same optional
// distance and level.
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

// Every group is named "Gate(1)", so the expected summary and report lines all read that name.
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

// "-" marks an absent value so the string columns of a data table can expect absence.
QString optionalText(const std::optional<double>& value)
{
    return value ? ImageDetail::decimalText(*value) : QStringLiteral("-");
}

// Maps the three states of meets to "yes", "no" and "-", where "-" means nothing was judged.
QString meetsText(const std::optional<bool>& meets)
{
    return meets ? (*meets ? QStringLiteral("yes") : QStringLiteral("no")) : QStringLiteral("-");
}

// Opens a plan with one group up to its resolution. refusedDetail appends the keys under test and
// closes the group, the list and the plan.
const QByteArray kPlanStart = R"({"kestrelPlan": 1, "groups": [{"resolution": "1080P", )";
} // namespace

// Checks ImageDetail's figures, shortfalls and optics conversion, and how the detail appears in
// the summary, the report and the plan file.
class TestImageDetail : public QObject
{
    Q_OBJECT

private slots:
    void figures_data();
    void figures();
    void farthestDistances_data();
    void farthestDistances();
    void shortfalls();
    void switchingTheOpticsForm();
    void summary();
    void reportSectionOnlyWithOptics();
    void planFileKeepsTheDetail();
    void refusedDetail_data();
    void refusedDetail();
};

// Worked by hand: scene width 2 d tan(hfov / 2); a 3.2 mm lens on a 3.6 mm sensor sees
// 3.6 / 3.2 = 1.125 m of width per metre of distance, an 8 mm lens on 5.12 mm 0.64 m.
void TestImageDetail::figures_data()
{
    // Numbers are compared as decimalText strings, so each expected value is already rounded to
    // one decimal.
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
    // The scene is 2 × 150 × tan 45° = 300 m wide, and 2560 / 300 = 8.5 px/m is below Monitor's
    // 12.5, so no level is reached. With no level required, meets stays undecided.
    QTest::newRow("no required level") << group("4MP", fieldOfView(90, 150)) << "300.0"
                                       << "8.5"
                                       << ""
                                       << "-"
                                       << "-";
    // Without a distance there is no scene width, density or level. hasFigures is still true, as
    // figures() checks for every row.
    QTest::newRow("no distance") << group("1080P", lens(3.2, 3.6, std::nullopt, "Identify")) << "-"
                                 << "-"
                                 << ""
                                 << "-"
                                 << "-";
    // An unknown required level still gives density and level, but meets is left undecided rather
    // than false.
    QTest::newRow("level the tables do not have")
        << group("1080P", fieldOfView(90, 3.84, "Admire")) << "7.7"
        << "250.0"
        << "Identify"
        << "-"
        << "-";
}

// In these rows only the lens form expects a focal length, and it does so even when the level is
// met.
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

// The farthest distance for a level is width / (level px/m × metres of scene per metre of
// distance). This needs optics and a width but no distance.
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
    // Optics, a distance and a level are all given, yet with no width for 2K there are no figures
    // at all.
    QTest::newRow("resolution without a width")
        << group("2K", fieldOfView(90, 10, "Detect")) << QStringList();
    QTest::newRow("no optics") << group("1080P", DetailInputs()) << QStringList();
}

void TestImageDetail::farthestDistances()
{
    QFETCH(StructDeviceItem, group);
    QFETCH(QStringList, distances);
    const ImageDetail detail = ImageDetail::of(group, shippedTables());
    // Figures exist exactly when distances can be computed.
    QCOMPARE(detail.hasFigures(), !distances.isEmpty());
    QStringList shown;
    QStringList levels;
    for (const ImageDetail::Reach& reach : detail.farthest) {
        shown << ImageDetail::decimalText(reach.distanceM);
        levels << reach.level;
    }
    QCOMPARE(shown, distances);
    // The reaches follow the level table's order, from the lowest level to the highest.
    if (!distances.isEmpty())
        QCOMPARE(levels, shippedTables().levelNames());
    // Without figures nothing else is claimed either.
    if (distances.isEmpty()) {
        // Even with a required level and a distance, a group without figures claims no density,
        // level or result.
        QVERIFY(!detail.density && !detail.meets && detail.level.isEmpty());
        // A missing width is explained, but a group without optics gets no explanation.
        QCOMPARE(detail.missingText().isEmpty(), !detail.hasOptics);
    }
}

// Only groups whose meets is false count. The 2K group and the group without a distance have no
// meets value, so the count is 2.
void TestImageDetail::shortfalls()
{
    const QList<StructDeviceItem> groups = {
        group("1080P", lens(3.2, 3.6, 12, "Identify")),          // short
        group("CIF", fieldOfView(90, 20, "Monitor")),            // short
        group("1080P", fieldOfView(90, 3.84, "Identify")),       // meets
        group("2K", fieldOfView(90, 3, "Identify")),             // no figures: no claim
        group("1080P", fieldOfView(90, std::nullopt, "Detect")), // no distance
        group("1080P", DetailInputs())};
    QList<ImageDetail> details;
    for (const StructDeviceItem& item : groups)
        details << ImageDetail::of(item, shippedTables());
    QCOMPARE(ImageDetail::shortfalls(details), 2);
    // anyOptics is true as soon as one group has optics and false for a group with none.
    QVERIFY(ImageDetail::anyOptics(groups));
    QVERIFY(!ImageDetail::anyOptics({group("1080P", DetailInputs())}));
}

// Comparisons are exact, so the converted values come back rounded: 2.685 to 2.69 and 58.72° to
// 58.7°. Distance and level carry over.
void TestImageDetail::switchingTheOpticsForm()
{
    using Optics = DetailInputs::Optics;
    // 5.37 / (2 tan 45°) = 2.685 mm; 2 atan(3.6 / 6.4) = 58.72°.
    QVERIFY(ImageDetail::withOptics(fieldOfView(90, 12, "Detect"), Optics::Lens) ==
            lens(2.69, 5.37, 12, "Detect"));
    QVERIFY(ImageDetail::withOptics(lens(3.2, 3.6, 12), Optics::FieldOfView) ==
            fieldOfView(58.7, 12));
    // Starting from no optics, the field-of-view form defaults to 90° and the lens form to 2.8 mm
    // on 5.37 mm.
    QVERIFY(ImageDetail::withOptics(DetailInputs(), Optics::FieldOfView) == fieldOfView(90));
    QVERIFY(ImageDetail::withOptics(DetailInputs(), Optics::Lens) == lens(2.8, 5.37));
    // What the plan file refuses never comes of it: no distance without optics, no lens out of
    // range.
    DetailInputs none;
    none.requiredLevel = QStringLiteral("Detect");
    // Switching to no optics drops the distance but keeps the required level.
    QVERIFY(ImageDetail::withOptics(fieldOfView(90, 12, "Detect"), Optics::None) == none);
    // 179° would need 5.37 / (2 tan 89.5°) ≈ 0.02 mm, so the result is raised to 0.5 mm, the lower
    // bound refusedDetail enforces.
    QCOMPARE(ImageDetail::withOptics(fieldOfView(179), Optics::Lens).focalLengthMm, 0.5);
}

// Four groups cover the main cases: a lens falling short, a resolution with no width, optics
// without a distance, and no optics at all.
void TestImageDetail::summary()
{
    Plan plan;
    plan.groups = {group("1080P", lens(3.2, 3.6, 12, "Identify")), group("2K", fieldOfView(90, 3)),
                   group("CIF", fieldOfView(90)), group("1080P", DetailInputs())};
    const PlanSummary summary = PlanSummary::of(plan, shippedTables());
    const QJsonObject json = summary.toJson();
    // Only the first group counts as short. The CIF group has neither a distance nor a required
    // level.
    QCOMPARE(json.value("detailShortfalls"), 1);
    const QJsonArray groups = json.value("groups").toArray();
    // Distances appear as one-decimal strings keyed by level name, not as JSON numbers.
    const QJsonObject farthest{{"Monitor", "136.5"},  {"Detect", "68.3"},  {"Observe", "27.3"},
                               {"Recognise", "13.7"}, {"Identify", "6.8"}, {"Inspect", "1.7"}};
    QCOMPARE(groups.at(0).toObject().value("detail").toObject(),
             (QJsonObject{{"pixelsPerMetre", "142.2"},
                          {"level", "Recognise"},
                          {"meets", false},
                          {"sceneWidthM", "13.5"},
                          {"maxDistanceM", farthest},
                          {"focalLengthMm", "5.6"}}));
    QCOMPARE(groups.at(1).toObject().value("detail").toObject(),
             (QJsonObject{{"note", "no width is known for resolution 2K"}}));
    // Without a distance only what the optics alone give.
    QCOMPARE(groups.at(2).toObject().value("detail").toObject().keys(),
             QStringList{"maxDistanceM"});
    // A group without optics has no "detail" key at all.
    QVERIFY(!groups.at(3).toObject().contains("detail"));

    const QString text = summary.toText();
    for (const char* line :
         {"Gate(1): image detail at 12 m: 142.2 px/m over 13.5 m, Recognise; required Identify: "
          "not met (a 5.6 mm lens reaches it)",
          "Gate(1): farthest distance per level: Monitor 136.5 m, Detect 68.3 m, Observe 27.3 m, "
          "Recognise 13.7 m, Identify 6.8 m, Inspect 1.7 m",
          "Gate(1): no image detail: no width is known for resolution 2K",
          "Groups short of their required detail: 1"})
        QVERIFY2(text.contains(QLatin1String(line)), qPrintable(text));

    // With no optics in the plan, the text never mentions detail and the JSON still reports zero
    // shortfalls.
    plan.groups = {group("1080P", DetailInputs())};
    QVERIFY(!PlanSummary::of(plan, shippedTables()).toText().contains("detail"));
    QCOMPARE(PlanSummary::of(plan, shippedTables()).toJson().value("detailShortfalls"), 0);
}

// Without optics the report has four sections. Any group with optics appends an "Image detail"
// section as the last one.
void TestImageDetail::reportSectionOnlyWithOptics()
{
    QList<StructDeviceItem> groups = {group("1080P", DetailInputs()), group("CIF", DetailInputs())};
    QCOMPARE(ReportContent::sections(groups, Result(), std::nullopt, shippedTables()).size(), 4);

    groups[1].detail = fieldOfView(90, 20, "Monitor");
    groups << group("2K", lens(3.2, 3.6, 12));
    const QList<ReportSection> sections =
        ReportContent::sections(groups, Result(), std::nullopt, shippedTables());
    // The 2K lens group counts as optics even though it has no width.
    QCOMPARE(sections.size(), 5);
    const ReportSection& detail = sections.constLast();
    QCOMPARE(detail.title, QStringLiteral("Image detail"));
    QCOMPARE(detail.tables.size(), 2);
    // Only the groups with optics; one without a width says so and has no distances.
    const QList<QStringList> figures = {
        {"Gate(1)", "CIF", "90°", "20 m", "8.8 px/m", "40.0 m", "None", "Monitor", "Not met", ""},
        {"Gate(1)", "2K", "3.2 mm on 3.6 mm (58.7°)", "12 m", "no width is known for resolution 2K",
         "", "", "", "", ""}};
    // The table lists only groups with optics. The 2K row carries the note in the density column
    // and leaves the rest empty.
    QCOMPARE(detail.tables.at(0).rows, figures);
    QCOMPARE(detail.tables.at(1).captions,
             QStringList({"Farthest Distance per Level", "Monitor", "Detect", "Observe",
                          "Recognise", "Identify", "Inspect"}));
    // Only the CIF group has a width, giving 352 / (px/m × 2) = 14.08, 7.04, 2.82, 1.41, 0.70 and
    // 0.18 m.
    QCOMPARE(detail.tables.at(1).rows, QList<QStringList>({{"Gate(1)", "14.1 m", "7.0 m", "2.8 m",
                                                            "1.4 m", "0.7 m", "0.2 m"}}));
}

// Uses values at the edges: 0.1 m is the shortest allowed distance and 179° the widest allowed
// view. Group 2 requires a level with no optics.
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
    // The level names must be passed for requiredLevel to be accepted.
    QVERIFY2(PlanFile::parse(json, read, error, levels), qPrintable(error));
    for (int i = 0; i < plan.groups.size(); ++i)
        QVERIFY2(read.groups.at(i).detail == plan.groups.at(i).detail,
                 qPrintable(QString::number(i)));
    // Writing the parsed plan again gives the same bytes, so nothing is lost or reordered.
    QCOMPARE(PlanFile::toJson(read), json);
    // Without the level table no required level can be told right.
    QVERIFY(!PlanFile::parse(json, read, error));
    // The error names groups[0], the first group to carry a required level.
    QCOMPARE(error, QStringLiteral("groups[0].requiredLevel: no levels of detail are known"));

    // A group without any of it is written as before.
    Plan plain;
    plain.groups = {group("1080P", DetailInputs())};
    const QByteArray plainJson = PlanFile::toJson(plain);
    // A group without optics, distance or required level writes none of those keys.
    QVERIFY(!plainJson.contains("optics") && !plainJson.contains("distanceM") &&
            !plainJson.contains("requiredLevel"));
}

// Each row is spliced into the only group, after its resolution, so every message path starts with
// groups[0]. The bounds are 1 to 179°, at least 0.5 mm, at most 50 mm and 0.1 to 10000 m.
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
    // Level names are matched with case, so "identify" is refused.
    QTest::newRow("unknown level")
        << QByteArray(R"("requiredLevel": "identify")")
        << "groups[0].requiredLevel: \"identify\" is not one of Monitor, Detect, Observe, "
           "Recognise, Identify, Inspect";
    QTest::newRow("level number") << QByteArray(R"("requiredLevel": 250)")
                                  << "groups[0].requiredLevel: must be a text";
}

// A refused file leaves the target plan unchanged, so the name set beforehand survives.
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
