// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/cataloguefiles.h"
#include "catalogue/scenetemplate.h"
#include "tests/common/testdatadir.h"

#include <QtTest>

// Each test writes its own Scene.csv into a fresh TestDataDir and queries a new CatalogueFiles.
// The assertions pin down how that class reads the file: the first line is dropped as a header,
// blank lines are skipped, and a row shorter than five fields makes the queries that reach it
// fail. Failures show as false, -1 or a null string.
class TestScenes : public QObject
{
    Q_OBJECT

private slots:
    void firstLineIsAlwaysTheHeader();
    void sceneRecordCollectsTheScenesCells();
    void listsHoldEachTextOnce();
    void sceneBitrate_data();
    void sceneBitrate();
    void scenePicture_data();
    void scenePicture();
    void shortRowFailsTheQueriesThatReachIt();
    void missingFileFailsEveryQuery();
    void everyQueryReadsTheFileAgain();
    void allScenesEqualThePerSceneQueries_data();
    void allScenesEqualThePerSceneQueries();
    void oversizedFileIsRefused();
    void unsafePictureNamesShowNone();
    void templateIsCheckedAsTheCatalogueReadsIt_data();
    void templateIsCheckedAsTheCatalogueReadsIt();
};

namespace
{
// Its first line is a data row, which the header rule drops.
const QByteArray kScenes = "Lobby,H.264,720P,1024,lobby.png\n"
                           "Hospital,H.265,720P,512,D:\\secne\\hospital1.png\n"
                           "Hospital,H.264,1080P,2048,pictures/hospital2.png,extra\n"
                           "\n"
                           "Office,H.264,1080P,1536,office.png\n"
                           "Hospital,H.264,720P,,hospital3.png\n"
                           "Hospital,H.265,720P,999,duplicate.png\n"
                           "Hospital,,,1,hospital4.png\n";

// Builds the path a scene picture is expected to resolve to: the test folder's ScenePicture/ plus
// the bare file name, so picture(dir, "office.png") is dir's ScenePicture/office.png.
QString picture(const TestDataDir& dir, const char* name)
{
    return dir.filePath(QStringLiteral("ScenePicture/")) + QString::fromLatin1(name);
}
} // namespace

void TestScenes::firstLineIsAlwaysTheHeader()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"), kScenes));
    const CatalogueFiles files;
    // The list starts with Office, so the result shows that sceneNames appends to what the caller
    // passes and skips a name already present. Hospital's five rows add it once, and the blank
    // line adds nothing.
    QStringList names = {"Office"};
    QVERIFY(files.sceneNames(names));
    QCOMPARE(names, QStringList({"Office", "Hospital"}));
    // Lobby appears only on the dropped first line, so no row matches and the bitrate query
    // reports -1.
    QCOMPARE(files.sceneBitrate(QStringLiteral("Lobby"), QStringLiteral("H.264"),
                                QStringLiteral("720P")),
             -1);
}

void TestScenes::sceneRecordCollectsTheScenesCells()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"), kScenes));
    const CatalogueFiles files;
    SceneRecord record;
    // Hospital has five data rows, and the last has empty encoding and resolution cells. The
    // expected lists hold four entries, so empty cells are left out while repeats such as 720P
    // stay, in file order.
    QVERIFY(files.sceneRecord(QStringLiteral("Hospital"), record));
    QCOMPARE(record.strName, QStringLiteral("Hospital"));
    QCOMPARE(record.listResolutions, QStringList({"720P", "1080P", "720P", "720P"}));
    QCOMPARE(record.listEncodings, QStringList({"H.265", "H.264", "H.264", "H.265"}));

    SceneRecord unknown;
    // An unknown scene still succeeds: the record takes the name that was asked for, and its lists
    // stay empty.
    QVERIFY(files.sceneRecord(QStringLiteral("Garage"), unknown));
    QCOMPARE(unknown.strName, QStringLiteral("Garage"));
    QVERIFY(unknown.listResolutions.isEmpty());
}

void TestScenes::listsHoldEachTextOnce()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"), kScenes));
    const CatalogueFiles files;
    QStringList resolutions;
    QVERIFY(files.sceneResolutions(QStringLiteral("Hospital"), resolutions));
    // Unlike sceneRecord, this list drops repeats but keeps the empty resolution from the last
    // Hospital row, which gives three entries.
    QCOMPARE(resolutions, QStringList({"720P", "1080P", ""}));
    QStringList encodings = {"H.264"};
    // Hospital's 720P rows carry H.265, H.264 and H.265. With H.264 already in the list, only
    // H.265 is appended, so existing entries keep their place.
    QVERIFY(files.sceneEncodings(QStringLiteral("Hospital"), QStringLiteral("720P"), encodings));
    QCOMPARE(encodings, QStringList({"H.264", "H.265"}));
}

void TestScenes::sceneBitrate_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<int>("expected");
    // Hospital/H.265/720P appears twice, with 512 and with 999, and the earlier row's 512 is
    // expected.
    QTest::newRow("first match wins") << "Hospital"
                                      << "H.265"
                                      << "720P" << 512;
    // The sixth cell, "extra", does not shift the columns; 2048 is still read from the fourth
    // cell.
    QTest::newRow("fields after the fifth") << "Hospital"
                                            << "H.264"
                                            << "1080P" << 2048;
    // An empty bitrate cell reads as 0, which keeps it apart from the -1 of a missing row.
    QTest::newRow("empty bitrate reads 0") << "Hospital"
                                           << "H.264"
                                           << "720P" << 0;
    QTest::newRow("no such row") << "Hospital"
                                 << "H.265"
                                 << "1080P" << -1;
    // Lowercase "hospital" matches no row.
    QTest::newRow("names are case-sensitive") << "hospital"
                                              << "H.265"
                                              << "720P" << -1;
}

void TestScenes::sceneBitrate()
{
    QFETCH(QString, scene);
    QFETCH(QString, encoding);
    QFETCH(QString, resolution);
    QFETCH(int, expected);
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"), kScenes));
    QCOMPARE(CatalogueFiles().sceneBitrate(scene, encoding, resolution), expected);
}

void TestScenes::scenePicture_data()
{
    QTest::addColumn<QString>("scene");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("expected"); // below the ScenePicture folder
    // Only the part after the last slash or backslash is kept: D:\secne\hospital1.png gives
    // hospital1.png, and pictures/hospital2.png gives hospital2.png.
    QTest::newRow("Windows path") << "Hospital"
                                  << "H.265"
                                  << "720P"
                                  << "hospital1.png";
    QTest::newRow("relative path") << "Hospital"
                                   << "H.264"
                                   << "1080P"
                                   << "hospital2.png";
    // No 4MP row exists, so the picture falls back to the scene's last row, hospital4.png, even
    // though that row's encoding and resolution cells are empty.
    QTest::newRow("no row: the scene's last") << "Hospital"
                                              << "H.265"
                                              << "4MP"
                                              << "hospital4.png";
    // Office has a single row, so any combination it lacks falls back to office.png.
    QTest::newRow("other scene's last") << "Office"
                                        << "H.265"
                                        << "720P"
                                        << "office.png";
}

void TestScenes::scenePicture()
{
    QFETCH(QString, scene);
    QFETCH(QString, encoding);
    QFETCH(QString, resolution);
    QFETCH(QString, expected);
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"), kScenes));
    QCOMPARE(CatalogueFiles().scenePicture(scene, encoding, resolution),
             dir.filePath(QStringLiteral("ScenePicture/")) + expected);
}

// A row's picture name never leads out of the picture folder, not even for display.
void TestScenes::unsafePictureNamesShowNone()
{
    TestDataDir dir;
    // Each of the first three picture cells ends in a part that holds a colon or is "..", and
    // those rows give an empty path. The fourth row's plain yard.png still resolves, so the
    // refusal applies per row, not per scene.
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"), "header\n"
                                                       "Yard,H.264,720P,1,D:\\:x.png\n"
                                                       "Yard,H.265,720P,1,..\n"
                                                       "Yard,H.264,1080P,1,a/C:x\n"
                                                       "Yard,H.265,1080P,1,yard.png\n"));
    const CatalogueFiles files;
    const QString h264 = QStringLiteral("H.264");
    const QString h265 = QStringLiteral("H.265");
    QCOMPARE(files.scenePicture("Yard", h264, "720P"), QString(""));
    QCOMPARE(files.scenePicture("Yard", h265, "720P"), QString(""));
    QCOMPARE(files.scenePicture("Yard", h264, "1080P"), QString(""));
    QCOMPARE(files.scenePicture("Yard", h265, "1080P"), picture(dir, "yard.png"));
}

void TestScenes::shortRowFailsTheQueriesThatReachIt()
{
    TestDataDir dir;
    // The Hospital line after the header has only four fields; the checks below show which queries
    // read as far as it.
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"),
                          "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                          "Office,H.264,1080P,1536,office.png\n"
                          "Hospital,H.265,720P,1204\n"
                          "Hospital,H.264,1080P,2048,hospital2.png\n"
                          "Street,H.264,1080P,3584,street.png\n"));
    const CatalogueFiles files;
    const QString h264 = QStringLiteral("H.264");
    const QString hd = QStringLiteral("1080P");

    // A match before the short row is still found.
    QCOMPARE(files.sceneBitrate(QStringLiteral("Office"), h264, hd), 1536);
    QCOMPARE(files.scenePicture(QStringLiteral("Office"), h264, hd), picture(dir, "office.png"));

    // The Hospital H.264/1080P row lies after the short row, so the scan meets the short row first
    // and fails: -1 here, and a null string from scenePicture.
    QCOMPARE(files.sceneBitrate(QStringLiteral("Hospital"), h264, hd), -1);
    const QString failed = files.scenePicture(QStringLiteral("Hospital"), h264, hd);
    QVERIFY(failed.isNull());
    // Office has no 4MP row, so looking for Office's last picture reads past the short row and
    // fails too.
    QVERIFY(files.scenePicture(QStringLiteral("Office"), h264, QStringLiteral("4MP")).isNull());
    SceneRecord record;
    // sceneRecord fails even for Office, whose only row comes before the short one, and the
    // record's name stays unset.
    QVERIFY(!files.sceneRecord(QStringLiteral("Office"), record));
    QVERIFY(record.strName.isEmpty());
    QStringList list;
    // Street's only row also lies after the short row.
    QVERIFY(!files.sceneResolutions(QStringLiteral("Street"), list));
    QVERIFY(!files.sceneEncodings(QStringLiteral("Street"), hd, list));

    // The name list does not look at the fields after the first.
    QStringList names;
    QVERIFY(files.sceneNames(names));
    QCOMPARE(names, QStringList({"Office", "Hospital", "Street"}));
}

// No Scene.csv is written, so every query fails; the list and map passed in stay empty, and no
// picture path is built.
void TestScenes::missingFileFailsEveryQuery()
{
    TestDataDir dir;
    const CatalogueFiles files;
    QStringList list;
    QVERIFY(!files.sceneNames(list));
    QMap<QString, SceneRecord> records;
    QVERIFY(!files.allScenes(list, records));
    QVERIFY(records.isEmpty());
    SceneRecord record;
    QVERIFY(!files.sceneRecord(QStringLiteral("Office"), record));
    QVERIFY(!files.sceneResolutions(QStringLiteral("Office"), list));
    QVERIFY(!files.sceneEncodings(QStringLiteral("Office"), QStringLiteral("720P"), list));
    QVERIFY(list.isEmpty());
    QCOMPARE(files.sceneBitrate(QStringLiteral("Office"), QStringLiteral("H.264"),
                                QStringLiteral("720P")),
             -1);
    QVERIFY(
        files
            .scenePicture(QStringLiteral("Office"), QStringLiteral("H.264"), QStringLiteral("720P"))
            .isNull());
}

void TestScenes::everyQueryReadsTheFileAgain()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"), kScenes));
    const CatalogueFiles files;
    // Garage does not exist yet. The result is an empty but non-null string, which keeps "no
    // picture" apart from the null string of a failed read.
    const QString nothing = files.scenePicture(QStringLiteral("Garage"), QStringLiteral("H.264"),
                                               QStringLiteral("720P"));
    QVERIFY(!nothing.isNull());
    QVERIFY(nothing.isEmpty());

    // The same CatalogueFiles object sees the rewritten file and finds the new Garage row, so
    // nothing is kept from the earlier read.
    QVERIFY(
        dir.writeFile(QStringLiteral("Scene.csv"), "header\nGarage,H.264,720P,768,garage.png\n"));
    QCOMPARE(files.sceneBitrate(QStringLiteral("Garage"), QStringLiteral("H.264"),
                                QStringLiteral("720P")),
             768);
    QCOMPARE(files.scenePicture(QStringLiteral("Garage"), QStringLiteral("H.264"),
                                QStringLiteral("720P")),
             picture(dir, "garage.png"));
}

void TestScenes::allScenesEqualThePerSceneQueries_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("names");
    // Names come in order of first appearance, with Lobby only on the header line, while the map's
    // keys come back sorted.
    QTest::newRow("scenes") << kScenes << QStringList({"Hospital", "Office"});
    // Records stop at the short row and stay unnamed; names come from every row.
    QTest::newRow("short row") << QByteArray("header\nOffice,H.264,1080P,1536,office.png\n"
                                             "Hospital,H.265,720P,1204\n"
                                             "Office,H.265,720P,512,office.png\n"
                                             "Street,H.264,1080P,3584,street.png\n")
                               << QStringList({"Office", "Hospital", "Street"});
    // A file with only a header gives no names and no records, yet allScenes still returns true.
    QTest::newRow("header only") << QByteArray("header\n") << QStringList();
    // The empty first line is the header. Both rows have an empty scene name, so the name list
    // holds one empty string; ",,," splits into four empty fields, which makes it a short row.
    QTest::newRow("empty names") << QByteArray("\n,H.264,720P,1,a.png\n,,,\n") << QStringList({""});
}

void TestScenes::allScenesEqualThePerSceneQueries()
{
    QFETCH(QByteArray, content);
    QFETCH(QStringList, names);
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"), content));
    const CatalogueFiles files;

    QStringList loadedNames;
    QMap<QString, SceneRecord> records;
    // allScenes has to succeed even where a short row makes sceneRecord fail.
    QVERIFY(files.allScenes(loadedNames, records));
    QCOMPARE(loadedNames, names);
    QStringList sortedNames = names;
    sortedNames.sort();
    // QMap keys come back in ascending order, so the expected names are sorted before the
    // comparison.
    QCOMPARE(records.keys(), sortedNames);
    for (const QString& name : std::as_const(names)) {
        SceneRecord expected;
        // The result is not checked: where sceneRecord fails, expected stays default-constructed,
        // and the map's record must then match that unnamed state.
        files.sceneRecord(name, expected);
        const SceneRecord record = records.value(name);
        QCOMPARE(record.strName, expected.strName);
        QCOMPARE(record.listEncodings, expected.listEncodings);
        QCOMPARE(record.listResolutions, expected.listResolutions);
    }
}

void TestScenes::oversizedFileIsRefused()
{
    TestDataDir dir;
    const QByteArray row = "Office,H.264,1080P,1536,office.png\n";
    // The row is 35 bytes. 16777216 / 35 truncates to 479349, and the +1 makes 479350 rows, or
    // 16777250 bytes, plus the 7-byte header, so the file ends up just over 16 MiB.
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"),
                          "header\n" + row.repeated(16 * 1024 * 1024 / row.size() + 1)));
    const CatalogueFiles files;
    // The expected warning starts with the file's path, escaped because a path can hold
    // regular-expression characters. QTest also fails the test if no such warning arrives.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QRegularExpression::escape(dir.filePath(QStringLiteral("Scene.csv"))) +
                           QStringLiteral(" is refused")));
    QStringList names;
    QVERIFY(!files.sceneNames(names));
    QVERIFY(names.isEmpty());
}

void TestScenes::templateIsCheckedAsTheCatalogueReadsIt_data()
{
    QTest::addColumn<QByteArray>("content");
    // Windows line ends, with a backslash path whose last part is lobby.png.
    QTest::newRow("Windows line ends")
        << QByteArray("header\r\nLobby,H.264,720P,1024,C:\\p\\lobby.png\r\n");
    // A carriage return inside the picture cell, where both readers must agree on the resulting
    // name.
    QTest::newRow("stray carriage return")
        << QByteArray("header\nLobby,H.264,720P,1024,lob\rby.png\n");
    // An empty header line, with blank lines before and after the only data row.
    QTest::newRow("empty header, blank lines")
        << QByteArray("\n\n\nLobby,H.264,720P,1024,lobby.png\n\n");
}

// The picture an import copies is the one the catalogue shows once the template is Scene.csv.
void TestScenes::templateIsCheckedAsTheCatalogueReadsIt()
{
    QFETCH(QByteArray, content);
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"), content));
    // sceneTemplatePictures reads the same bytes plus the picture folder. Its single target must
    // equal the catalogue's answer for the Lobby row, which the catalogue reads from the written
    // Scene.csv.
    const auto pictures =
        sceneTemplatePictures(content, dir.filePath(QStringLiteral("ScenePicture")));
    // The result is checked for presence before it is dereferenced below.
    QVERIFY(pictures);
    QCOMPARE(pictures->size(), 1);
    QCOMPARE(pictures->first().strTarget,
             CatalogueFiles().scenePicture(QStringLiteral("Lobby"), QStringLiteral("H.264"),
                                           QStringLiteral("720P")));
}

QTEST_GUILESS_MAIN(TestScenes)
#include "tst_scenes.moc"
