// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/csvwriter.h"
#include "core/groupcsv.h"
#include "core/planfile.h"
#include "core/planlimits.h"
#include "testfile.h"

#include <QTemporaryDir>
#include <QtTest>

namespace
{
// Builds one group with fixed encoding, resolution and frame rate. The name goes through
// PlanFile::numberedName with the group number, and exportedGroupsComeBackIdentical compares whole
// groups, so parse must give back exactly that numbered name.
StructDeviceItem group(const QString& type, const QString& name, int number, int channels,
                       double bitrate, ChannelUse use)
{
    StructDeviceItem item;
    item.strDeviceType = type;
    item.strChannelName = PlanFile::numberedName(name, number);
    item.iChannelGroupNumber = number;
    item.iChannelCount = channels;
    item.strEncodeType = QStringLiteral("H.265");
    item.strResolution = QStringLiteral("1080P");
    item.strFrameRate = QStringLiteral("25");
    item.dBitrate = bitrate;
    // ChannelUse is kept as a plain int, so the enum is cast on the way in and on every
    // comparison.
    item.iViewOrRecording = int(use);
    return item;
}

// Every column away from its default, and names a spreadsheet or a CSV reader could mistake.
Plan fullPlan()
{
    Plan plan;
    plan.standard = VideoStandard::Pal;
    // The names cover CJK text, a comma, a leading '=', a double quote with a semicolon, a leading
    // apostrophe, a leading minus, an empty name and a blank one. The channel counts 0 and 1024
    // and the bitrates 0 and 1536.5 sit at the edges of their columns, and 1024 is the most the
    // bad-rows test lets through.
    plan.groups = {group("IPC", "大门 北", 1, 4, 4096, ChannelUse::Both),
                   group("DVR", "Склад, двор", 2, 1024, 204800, ChannelUse::Recording),
                   group("IPC", "=SUM(A1:A9)", 3, 0, 1536.5, ChannelUse::LiveView),
                   group("IPC", "Hall \"east\"; 2", 4, 2, 0, ChannelUse::None),
                   group("IPC", "'=quoted", 5, 1, 512, ChannelUse::Both),
                   group("IPC", "-1 floor", 6, 1, 512, ChannelUse::Both),
                   group("IPC", "", 7, 1, 512, ChannelUse::Both),
                   group("IPC", " ", 8, 1, 512, ChannelUse::Both)};
    // Group 2 gets a scene but no frame rate, so an empty frameRate cell must survive the trip, as
    // the ",," before "Stairway" in the export shows.
    plan.groups[2].strScenceName = QStringLiteral("Stairway");
    plan.groups[2].strFrameRate.clear();
    // Only two groups set a complexity. Every other group keeps the default, which the export
    // writes as "medium".
    plan.groups[0].iSceneComplexity = int(SceneComplexity::High);
    plan.groups[2].iSceneComplexity = int(SceneComplexity::Low);
    // Group 1 sets only days, so its hoursPerDay and motionPercent cells stay empty
    // ("record,7,,,") rather than showing zero.
    plan.groups[0].recording.days = 30;
    plan.groups[0].recording.hoursPerDay = 12;
    plan.groups[0].recording.motionPercent = 40;
    // Group 0 takes the field-of-view form with a distance and a level, and group 1 takes the lens
    // form without a distance. Between them, both sets of optics columns and the empty figure
    // cells are exercised.
    plan.groups[0].detail.optics = DetailInputs::Optics::FieldOfView;
    plan.groups[0].detail.hfovDegrees = 87.5;
    plan.groups[0].detail.distanceM = 12.5;
    plan.groups[0].detail.requiredLevel = QStringLiteral("Recognise");
    plan.groups[1].recording.days = 7;
    plan.groups[1].detail.optics = DetailInputs::Optics::Lens;
    plan.groups[1].detail.focalLengthMm = 2.8;
    plan.groups[1].detail.sensorWidthMm = 5.37;
    return plan;
}

// Strips parsed rows down to their groups so they can be compared with a Plan's groups in one
// QCOMPARE.
QList<StructDeviceItem> groupsOf(const QList<GroupCsv::Row>& rows)
{
    QList<StructDeviceItem> groups;
    for (const GroupCsv::Row& row : rows)
        groups << row.group;
    return groups;
}

// Prefix that every export is checked to begin with. refusedFiles uses it on its own as a file
// with no header.
QByteArray kBom = "\xEF\xBB\xBF";
// Level names handed to parse so requiredLevel cells can be checked. Their order is the order the
// "is not one of" message lists them in.
const QStringList kLevels = {QStringLiteral("Detect"), QStringLiteral("Recognise")};

// Only 1080P has a width, which is enough for every fullPlan group. The levels sit at 25 and 125
// px/m, so a density of 80.2 reaches Detect but falls short of Recognise.
DetailTables tables()
{
    DetailTables tables;
    tables.widths.insert(QStringLiteral("1080P"), 1920);
    tables.levels = {{kLevels.at(0), 25}, {kLevels.at(1), 125}};
    return tables;
}
} // namespace

// Checks GroupCsv export and import of camera groups, the whole-file and per-row refusals, and
// CsvWriter's formula guard.
class TestGroupCsv : public QObject
{
    Q_OBJECT

private slots:
    // Exports through PlanSummary and toCsv, then parses the bytes back with the same levels.
    // Every row must come back free of errors and equal to its group.
    void exportedGroupsComeBackIdentical()
    {
        const Plan plan = fullPlan();
        QList<GroupCsv::Row> rows;
        QString error;
        QVERIFY2(
            GroupCsv::parse(GroupCsv::toCsv(PlanSummary::of(plan, tables())), rows, error, kLevels),
            qPrintable(error));
        for (const GroupCsv::Row& row : std::as_const(rows))
            QVERIFY2(row.error.isEmpty(), qPrintable(row.error));
        QCOMPARE(groupsOf(rows), plan.groups);
        QCOMPARE(rows.at(1).line, 3);
    }

    void exportIsSpreadsheetText()
    {
        const QByteArray csv = GroupCsv::toCsv(PlanSummary::of(fullPlan(), tables()));
        QVERIFY(csv.startsWith(kBom));
        // Splitting on '\n' alone leaves each line's trailing '\r', which shows that rows end in
        // CRLF.
        const QList<QByteArray> lines = csv.mid(kBom.size()).split('\n');
        // Fixes the export's column order; the last five columns are computed figures rather than
        // group inputs.
        QCOMPARE(lines.at(0), "name,type,channels,resolution,encoding,frameRate,scene,complexity,"
                              "bitrateKbps,use,days,hoursPerDay,motionPercent,hfovDegrees,"
                              "focalLengthMm,sensorWidthMm,distanceM,requiredLevel,recordingKbps,"
                              "storageGB,pixelsPerMetre,level,meets\r");
        // 1920 px over the 23.9 m an 87.5° view spans at 12.5 m.
        QVERIFY(lines.at(1).startsWith(QStringLiteral("大门 北,IPC,4,1080P,H.265,25,,high,4096,"
                                                      "both,30,12,40,87.5,,,12.5,Recognise,16384,")
                                           .toUtf8()));
        // The recordingKbps cell of this row is 4 channels × 4096 kbps = 16384. The density is
        // 1920 / (2 × 12.5 × tan 43.75°) ≈ 1920 / 23.9 ≈ 80.2 px/m, which reaches Detect (25) but
        // not the required Recognise (125), hence "no".
        QVERIFY2(lines.at(1).endsWith(",80.2,Detect,no\r"), lines.at(1).constData());
        // The name with a comma is quoted. Optional inputs the group does not set are left as
        // empty cells, not zeros.
        QVERIFY(lines.at(2).startsWith(
            QStringLiteral("\"Склад, двор\",DVR,1024,1080P,H.265,25,,medium,204800,record,7,,,,"
                           "2.8,5.37,,,")
                .toUtf8()));
        // Without a distance, the last three figure cells (pixelsPerMetre, level, meets) are
        // empty.
        QVERIFY2(lines.at(2).endsWith(",,,\r"), lines.at(2).constData());
        // Stays text in a spreadsheet; the number keeps its dot and no grouping.
        QVERIFY(
            lines.at(3).startsWith("'=SUM(A1:A9),IPC,0,1080P,H.265,,Stairway,low,1536.5,view,"));
        // Inner quotes are doubled inside the quoted field.
        QVERIFY(lines.at(4).startsWith("\"Hall \"\"east\"\"; 2\",IPC,2,"));
        // A name that already starts with an apostrophe before '=' gets a second one.
        QVERIFY(lines.at(5).startsWith("''=quoted,"));
        // A leading minus is guarded the same way as '='.
        QVERIFY(lines.at(6).startsWith("'-1 floor,"));
    }

    // A cell starting with =, +, - or @ gets a leading apostrophe. A leading apostrophe gets a
    // second one only when '=' or another apostrophe follows it, while a lone apostrophe and "'s
    // Hall" pass unchanged.
    void formulaGuard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cell");
        QTest::newRow("plain") << "Gate"
                               << "Gate";
        QTest::newRow("equals") << "=1+1"
                                << "'=1+1";
        QTest::newRow("plus") << "+7"
                              << "'+7";
        QTest::newRow("minus") << "-7"
                               << "'-7";
        QTest::newRow("at") << "@A1"
                            << "'@A1";
        QTest::newRow("apostrophe alone") << "'"
                                          << "'";
        QTest::newRow("apostrophe before text") << "'s Hall"
                                                << "'s Hall";
        QTest::newRow("apostrophe before formula") << "'=x"
                                                   << "''=x";
        QTest::newRow("two apostrophes") << "''"
                                         << "'''";
        QTest::newRow("empty") << ""
                               << "";
    }

    // Each row is checked both ways, so every guarded cell must unguard to exactly its original
    // text.
    void formulaGuard()
    {
        QFETCH(QString, text);
        QFETCH(QString, cell);
        QCOMPARE(CsvWriter::textCell(text), cell);
        QCOMPARE(CsvWriter::unguardedText(cell), text);
    }

    // Besides the cases in the comment below, headers are matched without regard to case. An
    // unknown column (Notes) and a computed one (recordingKbps, here holding "junk") are ignored
    // without an error.
    void readsSemicolonFileOfASpreadsheetProgram()
    {
        // No byte-order mark, columns in another order and case, a decimal comma, a quoted
        // semicolon, a column of the planner's own, an empty line and a row of empty cells.
        const QByteArray csv = "Resolution;CHANNELS;Notes;bitratekbps;Name;recordingKbps\r\n"
                               "720P;8;north side;1024,5;\"Gate; west\";junk\r\n"
                               "\r\n"
                               "1080P;2;;;Hall;\r\n"
                               ";;;;;\r\n";
        QList<GroupCsv::Row> rows;
        QString error;
        // Called without level names; none of these rows sets a required level.
        QVERIFY2(GroupCsv::parse(csv, rows, error), qPrintable(error));
        // The empty line and the row of empty cells both yield no row.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).error, QString());
        const StructDeviceItem& gate = rows.at(0).group;
        // The quoted semicolon stays part of the name, which is numbered by the row's place among
        // the data rows.
        QCOMPARE(gate.strChannelName, QStringLiteral("Gate; west(1)"));
        QCOMPARE(gate.iChannelCount, 8);
        QCOMPARE(gate.strResolution, QStringLiteral("720P"));
        // The decimal comma is read as a decimal point: "1024,5" gives 1024.5.
        QCOMPARE(gate.dBitrate, 1024.5);
        QCOMPARE(rows.at(1).line, 4);
        // What the row leaves out is the editor's default; the catalogue's are left to it.
        const StructDeviceItem& hall = rows.at(1).group;
        QCOMPARE(hall.strDeviceType, QStringLiteral("IPC"));
        QCOMPARE(hall.strEncodeType, QStringLiteral("H.264"));
        QCOMPARE(hall.iSceneComplexity, int(SceneComplexity::Medium));
        QCOMPARE(hall.iViewOrRecording, int(ChannelUse::Both));
        // Columns that are present but left empty in a row are not recorded in given.
        QVERIFY(!rows.at(1).given.contains(QStringLiteral("bitrateKbps")));
        QVERIFY(!rows.at(1).given.contains(QStringLiteral("frameRate")));
    }

    void badRowsCarryTheirLineAndFault_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("message");
        QTest::newRow("above the limit")
            << QByteArray("Gate,2000,1080P,") << "cameras.csv:3: channels: 2000 is above 1024";
        QTest::newRow("not a number")
            << QByteArray("Gate,four,1080P,") << "cameras.csv:3: channels: must be a number";
        QTest::newRow("fraction of a channel") << QByteArray("Gate,1.5,1080P,")
                                               << "cameras.csv:3: channels: 1.5 is not a whole "
                                                  "number";
        QTest::newRow("channels left out")
            << QByteArray("Gate,,1080P,") << "cameras.csv:3: channels: is missing";
        QTest::newRow("resolution left out")
            << QByteArray("Gate,4,,") << "cameras.csv:3: resolution: is missing";
        QTest::newRow("unknown type") << QByteArray("Gate,4,1080P,NVR")
                                      << "cameras.csv:3: type: \"NVR\" is not one of IPC, DVR";
        QTest::newRow("tab in a name") << QByteArray("\"Ga\tte\",4,1080P,")
                                       << "cameras.csv:3: name: contains the control character "
                                          "U+0009";
        QTest::newRow("line break in a name")
            << QByteArray("\"Ga\nte\",4,1080P,")
            << "cameras.csv:3: name: contains the control character U+000A";
        // 90 sets the field of view while 2.8 and 5.37 set a lens, so both forms are given at
        // once.
        QTest::newRow("both forms of optics")
            << QByteArray("Gate,4,1080P,,90,2.8,5.37,,")
            << "cameras.csv:3: optics: give hfovDegrees or focalLengthMm with sensorWidthMm, not "
               "both";
        QTest::newRow("lens without its sensor")
            << QByteArray("Gate,4,1080P,,,2.8,,,")
            << "cameras.csv:3: optics.sensorWidthMm: is missing";
        // Column 8 is distanceM; 10 is given with neither optics form.
        QTest::newRow("distance without optics")
            << QByteArray("Gate,4,1080P,,,,,10,") << "cameras.csv:3: distanceM: needs optics";
        QTest::newRow("unknown level")
            << QByteArray("Gate,4,1080P,,90,,,10,Glimpse")
            << "cameras.csv:3: requiredLevel: \"Glimpse\" is not one of Detect, Recognise";
        // Column 10 is days. The good row's 3 passes, while 0 falls under the lower bound of 1.
        QTest::newRow("days out of range")
            << QByteArray("Gate,4,1080P,,,,,,,0") << "cameras.csv:3: recording.days: 0 is below 1";
    }

    // A bad row does not fail the file. parse still returns true with three rows, and the row
    // after the fault is read normally and numbered from its own position, giving "After(3)".
    void badRowsCarryTheirLineAndFault()
    {
        QFETCH(QByteArray, row);
        QFETCH(QString, message);
        const QByteArray csv = "name,channels,resolution,type,hfovDegrees,focalLengthMm,"
                               "sensorWidthMm,distanceM,requiredLevel,days\n"
                               "Good,1,1080P,DVR,90,,,10,Detect,3\n" +
                               row + "\nAfter,1,1080P,\n";
        QList<GroupCsv::Row> rows;
        QString error;
        QVERIFY2(GroupCsv::parse(csv, rows, error, kLevels), qPrintable(error));
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).error, QString());
        QCOMPARE(GroupCsv::rowMessage(QStringLiteral("cameras.csv"), rows.at(1)), message);
        QCOMPARE(rows.at(2).error, QString());
        QCOMPARE(rows.at(2).group.strChannelName, QStringLiteral("After(3)"));
    }

    // Whole-file faults: parse returns false with a message that carries no file name, and it
    // returns no rows.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QString>("message");
        // A file holding only the export prefix counts as having no header.
        QTest::newRow("empty") << QByteArray(kBom) << "holds no header row";
        QTest::newRow("no channels column") << QByteArray("name,resolution\nGate,1080P\n")
                                            << "line 1: the column \"channels\" is missing";
        QTest::newRow("no resolution column")
            << QByteArray("\n\nchannels\n4\n") << "line 3: the column \"resolution\" is missing";
        // "Channels" clashes with "channels" because header matching ignores case.
        QTest::newRow("a column twice") << QByteArray("channels,resolution,Channels\n")
                                        << "line 1: the column \"channels\" is there twice";
        // A quote left open reports the line where it opened, not the end of the file.
        QTest::newRow("open quote") << QByteArray("channels,resolution\n4,\"1080P\n\n")
                                    << "line 2: a quoted field is not closed";
        QTest::newRow("text after a quote") << QByteArray("channels,resolution\n4,\"10\"80P\n")
                                            << "line 2: text follows a closing quote";
        QTest::newRow("not UTF-8") << QByteArray("channels,resolution,name\n4,1080P,\xC4\xE3\xBA\n")
                                   << "is not UTF-8 text";
    }

    void refusedFiles()
    {
        QFETCH(QByteArray, csv);
        QFETCH(QString, message);
        QList<GroupCsv::Row> rows;
        QString error;
        // No level names are given; every refusal here comes before any row is checked against
        // them.
        QVERIFY(!GroupCsv::parse(csv, rows, error));
        QCOMPARE(error, message);
        // A refused file leaves rows empty rather than partly filled.
        QVERIFY(rows.isEmpty());
    }

    // Exactly kMaxGroups rows are accepted and one more is refused. The message names the limit as
    // 100000. "D1" passes because parse does not check a resolution against any width table.
    void refusesMoreRowsThanAPlanHolds()
    {
        QByteArray csv = "channels,resolution\n";
        const QByteArray row = "1,D1\n";
        for (int i = 0; i < PlanLimits::kMaxGroups; ++i)
            csv += row;
        QList<GroupCsv::Row> rows;
        QString error;
        QVERIFY2(GroupCsv::parse(csv, rows, error), qPrintable(error));
        QCOMPARE(rows.size(), PlanLimits::kMaxGroups);
        csv += row;
        QVERIFY(!GroupCsv::parse(csv, rows, error));
        QCOMPARE(error, QStringLiteral("more than 100000 rows below the header"));
    }

    // read refuses a path before parsing it. A header and one row plus kMaxFileSize spaces is over
    // the size limit, and a folder is not a regular file. Both errors are prefixed with the path.
    void refusesLargeFilesAndFolders()
    {
        const QTemporaryDir folder;
        QByteArray large = "channels,resolution\n1,D1\n";
        large.append(GroupCsv::kMaxFileSize, ' ');
        const QString path = writeTestFileIn(folder, QStringLiteral("large.csv"), large);
        QList<GroupCsv::Row> rows;
        QString error;
        QVERIFY(!GroupCsv::read(path, rows, error));
        QCOMPARE(error, path + QStringLiteral(": is larger than 16 MB"));
        QVERIFY(!GroupCsv::read(folder.path(), rows, error));
        QCOMPARE(error, folder.path() + QStringLiteral(": is no regular file"));
        // Neither refusal fills any rows.
        QVERIFY(rows.isEmpty());
    }
};

// Runs the slots with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestGroupCsv)
#include "tst_groupcsv.moc"
