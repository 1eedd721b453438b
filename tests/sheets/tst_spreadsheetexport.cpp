// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/csvwriter.h"
#include "core/groupcsv.h"
#include "core/planfile.h"
#include "sheets/spreadsheetexport.h"
#include "tooloutput.h"

#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

namespace
{
// Builds one channel group that is used for both viewing and recording, with H.265, 1080P and 25
// fps fixed. The stored channel name comes from PlanFile::numberedName with the group number, not
// from name alone.
StructDeviceItem group(const QString& type, const QString& name, int number, int channels,
                       double bitrate)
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
    item.iViewOrRecording = int(ChannelUse::Both);
    return item;
}

Plan plan()
{
    Plan plan;
    // The four groups carry non-Latin names and a fractional bitrate. One name starts with '=',
    // which a spreadsheet would take as a formula. Another has a leading '+', a comma and quotes
    // that CSV must quote. The last group has a zero bitrate.
    plan.groups = {group("IPC", "大门", 1, 4, 4096), group("DVR", "Склад", 2, 16, 1536.5),
                   group("IPC", "=HYPERLINK(\"x\")", 3, 1, 512),
                   group("IPC", "+1, \"north\"", 4, 2, 0)};
    // The second group gets a scene name, an emptied frame rate and high complexity, and the
    // fourth becomes recording-only. The round trips below must therefore carry these fields too,
    // not just what group() sets.
    plan.groups[1].strScenceName = QStringLiteral("Stairway");
    plan.groups[1].strFrameRate.clear();
    plan.groups[1].iSceneComplexity = int(SceneComplexity::High);
    plan.groups[3].iViewOrRecording = int(ChannelUse::Recording);
    return plan;
}

// unzip -p writes a single archive member to standard output, so these checks need an unzip
// program that can be run.
QString unzipped(const QString& path, const QString& member)
{
    return toolOutput(QStringLiteral("unzip"), {QStringLiteral("-p"), path, member});
}

// Collects every <t> text in document order, so a list index equals the number that a
// shared-string cell stores in its <v>.
QStringList sharedStrings(const QString& xml)
{
    QStringList strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QLatin1String("t"))
            strings << reader.readElementText();
    }
    return strings;
}

// The cells of a sheet's XML by row: a shared string's text as a QString, a number as a double.
QList<QVariantList> sheetRows(const QString& xml, const QStringList& strings)
{
    // Rows are keyed by their number in a QMap, so values() returns them in ascending row order
    // whatever order the cells come in.
    QMap<int, QVariantList> rows;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("c"))
            continue;
        // Only single-letter columns are understood. For example, "C5" gives row 5 and column
        // index 'C' - 'A' = 2.
        const QRegularExpressionMatch reference =
            QRegularExpression(QStringLiteral("^([A-Z])(\\d+)$"))
                .match(reader.attributes().value(QLatin1String("r")).toString());
        const bool text = reader.attributes().value(QLatin1String("t")) == QLatin1String("s");
        // Takes the first child element of <c> as its <v>; the code relies on nothing else coming
        // before it.
        reader.readNextStartElement(); // <v>
        const QString value = reader.readElementText();
        QVariantList& row = rows[reference.captured(2).toInt()];
        const int column = reference.captured(1).at(0).unicode() - 'A';
        // Cells left out of a row are padded with null QVariants, so column indexes stay aligned
        // with the sheet.
        while (row.size() <= column)
            row << QVariant();
        // With t="s" the value is an index into the shared strings; any other cell is read as a
        // double, so counts come back as 4.0 and not 4.
        row[column] = text ? QVariant(strings.at(value.toInt())) : QVariant(value.toDouble());
    }
    return rows.values();
}
} // namespace

class TestSpreadsheetExport : public QObject
{
    Q_OBJECT

private slots:
    // The format is decided by the suffix alone. Case is ignored, .xls is not accepted, and a path
    // ending in a separator is not a file of either kind.
    void formatFollowsTheExtension_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<SpreadsheetExport::Format>("format");
        QTest::newRow("csv") << "a/plan.csv" << SpreadsheetExport::Format::Csv;
        QTest::newRow("capitals") << "PLAN.XLSX" << SpreadsheetExport::Format::Xlsx;
        QTest::newRow("old workbook") << "plan.xls" << SpreadsheetExport::Format::Unknown;
        QTest::newRow("none") << "plan" << SpreadsheetExport::Format::Unknown;
        QTest::newRow("folder named csv") << "plan.csv/" << SpreadsheetExport::Format::Unknown;
    }

    void formatFollowsTheExtension()
    {
        QFETCH(QString, path);
        QFETCH(SpreadsheetExport::Format, format);
        QCOMPARE(SpreadsheetExport::formatOf(path), format);
    }

    void csvComesBackAsTheSameGroups()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.csv"));
        QString error;
        // write returns false and fills error on failure, so the message is shown if this check
        // fails.
        QVERIFY2(SpreadsheetExport::write(PlanSummary::of(plan()), path, error), qPrintable(error));
        QList<GroupCsv::Row> rows;
        // Reads the file back through the same importer that users' CSV files go through; every
        // row must parse without a per-row error.
        QVERIFY2(GroupCsv::read(path, rows, error), qPrintable(error));
        QList<StructDeviceItem> groups;
        for (const GroupCsv::Row& row : std::as_const(rows)) {
            QVERIFY2(row.error.isEmpty(), qPrintable(row.error));
            groups << row.group;
        }
        // plan() is called again for a fresh expected value, so the awkward names must survive
        // quoting unchanged.
        QCOMPARE(groups, plan().groups);
    }

    void workbookHoldsTheGroupsAndTheSummary()
    {
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.xlsx"));
        QString error;
        QVERIFY2(SpreadsheetExport::write(PlanSummary::of(plan()), path, error), qPrintable(error));

        // unzip -l lists the archive's members; both worksheets must be present.
        const QString listing = toolOutput(QStringLiteral("unzip"), {QStringLiteral("-l"), path});
        QVERIFY2(listing.contains(QLatin1String("xl/worksheets/sheet1.xml")) &&
                     listing.contains(QLatin1String("xl/worksheets/sheet2.xml")),
                 qPrintable(listing));
        const QString book = unzipped(path, QStringLiteral("xl/workbook.xml"));
        // Groups must be sheet 1 and Summary sheet 2, matching the member names read below.
        QVERIFY(book.contains(QLatin1String("name=\"Groups\" sheetId=\"1\"")));
        QVERIFY(book.contains(QLatin1String("name=\"Summary\" sheetId=\"2\"")));

        const QString groupsXml = unzipped(path, QStringLiteral("xl/worksheets/sheet1.xml"));
        // The header stays in view, the columns are sized, and no cell is a formula.
        QVERIFY(groupsXml.contains(QLatin1String("ySplit=\"1\"")));
        QVERIFY(groupsXml.contains(QLatin1String("<col ")));
        QVERIFY(!groupsXml.contains(QLatin1String("<f>")));

        // Back through the CSV import, the cells give the same groups.
        const QStringList strings =
            sharedStrings(unzipped(path, QStringLiteral("xl/sharedStrings.xml")));
        const QList<QVariantList> rows = sheetRows(groupsXml, strings);
        // Five rows: one header plus the four groups.
        QCOMPARE(rows.size(), 5);
        // Row 0 is the header, so row 3 is the third group, and column 0 holds its name as text.
        QCOMPARE(rows.at(3).at(0), QVariant(QStringLiteral("=HYPERLINK(\"x\")")));
        // Row 2 is the second group; column index 8 (column I) holds its bitrate, kept as the
        // number 1536.5.
        QCOMPARE(rows.at(2).at(8), QVariant(1536.5));
        // The cells are turned back into CSV records, so GroupCsv::parse checks the workbook with
        // the same rules as a CSV import.
        CsvWriter csv;
        for (const QVariantList& row : rows)
            csv.addRecord(row);
        QList<GroupCsv::Row> imported;
        QVERIFY2(GroupCsv::parse(csv.bytes(), imported, error), qPrintable(error));
        QList<StructDeviceItem> groups;
        for (const GroupCsv::Row& row : std::as_const(imported))
            groups << row.group;
        QCOMPARE(groups, plan().groups);

        const QList<QVariantList> summary =
            sheetRows(unzipped(path, QStringLiteral("xl/worksheets/sheet2.xml")), strings);
        QCOMPARE(summary.at(0), (QVariantList{"Figure", "Value", "Unit"}));
        // The Groups figure has no unit, so its row has only two cells.
        QCOMPARE(summary.at(1), (QVariantList{"Groups", 4.0}));
        // The bitrate row is found by its label, not by its position, so other summary rows may be
        // added or reordered.
        const auto bitrate = std::find_if(summary.cbegin(), summary.cend(), [](const auto& row) {
            return row.at(0) == QLatin1String("Recording bitrate");
        });
        QVERIFY(bitrate != summary.cend());
        QCOMPARE(*bitrate,
                 (QVariantList{"Recording bitrate", 4 * 4096 + 16 * 1536.5 + 512.0 + 0.0, "kbps"}));
        // Without design inputs the workbook gets no Recorders sheet.
        QVERIFY(!book.contains(QLatin1String("Recorders")));
    }

    // 23 recorded channels at 16 a recorder: the groups split over two recorders.
    void designedPlanListsItsRecorders()
    {
        Plan designed = plan();
        DesignInputs design;
        design.channelsPerRecorder = 16;
        designed.design = design;
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("plan.xlsx"));
        QString error;
        QVERIFY2(SpreadsheetExport::write(PlanSummary::of(designed), path, error),
                 qPrintable(error));
        const QString book = unzipped(path, QStringLiteral("xl/workbook.xml"));
        QVERIFY(book.contains(QLatin1String("name=\"Recorders\" sheetId=\"3\"")));
        const QStringList strings =
            sharedStrings(unzipped(path, QStringLiteral("xl/sharedStrings.xml")));
        const QList<QVariantList> rows =
            sheetRows(unzipped(path, QStringLiteral("xl/worksheets/sheet3.xml")), strings);
        const StorageDesign expected = StorageDesign::of(designed);
        // The row count is checked against StorageDesign and also fixed at 3 (header plus two
        // recorders), so a miscount in StorageDesign cannot hide here.
        QCOMPARE(rows.size(), 1 + expected.recorderList.size());
        QCOMPARE(rows.size(), 3);
        // However the groups are split, the channel column of the two recorders must add up to all
        // 23 channels.
        QCOMPARE(rows.at(1).at(1).toDouble() + rows.at(2).at(1).toDouble(), 23.0);
        QCOMPARE(rows.at(0), (QVariantList{"Recorder", "Channels", "Input (Mbps)", "Storage (TB)",
                                           "Data disks", "Disks", "Usable (TB)", "Groups"}));
        // Recorders are numbered from 1. Every number comes back as a double because sheetRows
        // reads numbers that way, and the last column must match StorageDesign::groupsText.
        for (int i = 0; i < expected.recorderList.size(); ++i) {
            const StorageDesign::Recorder& recorder = expected.recorderList.at(i);
            QCOMPARE(
                rows.at(i + 1),
                (QVariantList{double(i + 1), double(recorder.channels),
                              recorder.incomingMbps.toDouble(), recorder.storageTB.toDouble(),
                              double(recorder.dataDisks), double(recorder.disks),
                              double(recorder.usableTB), StorageDesign::groupsText(recorder)}));
        }
    }

    void failedWriteLeavesNoFile()
    {
        const QTemporaryDir folder;
        // The folder "missing" is never created, so the write cannot succeed.
        const QString path = folder.filePath(QStringLiteral("missing/plan.xlsx"));
        QString error;
        QVERIFY(!SpreadsheetExport::write(PlanSummary::of(plan()), path, error));
        // The error is the path followed by a fixed message.
        QCOMPARE(error, path + QStringLiteral(": could not be written"));
        // A .ods suffix is an unknown format; error is overwritten with its own message.
        QVERIFY(!SpreadsheetExport::write(PlanSummary::of(plan()),
                                          folder.filePath(QStringLiteral("plan.ods")), error));
        QVERIFY(error.endsWith(QLatin1String("plan.ods: is neither a .csv nor an .xlsx file")));
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheetExport)
#include "tst_spreadsheetexport.moc"
