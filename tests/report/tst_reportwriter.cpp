// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/reportcontent.h"
#include "readonlyfolder.h"
#include "report/reportwriter.h"
#include "tooloutput.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace
{
// Only name, count and bitrate vary between groups. The fixed resolution, frame rate and encoding
// appear in every expected row as "1080P 25 H.264", for example "Gate(1) 4 1080P 25 H.264 4096".
StructDeviceItem group(const QString& name, int count, double bitrate)
{
    StructDeviceItem item;
    item.strDeviceType = QStringLiteral("IPC");
    item.strChannelName = name;
    item.iChannelCount = count;
    item.strResolution = QStringLiteral("1080P");
    item.strFrameRate = QStringLiteral("25");
    item.strEncodeType = QStringLiteral("H.264");
    item.dBitrate = bitrate;
    item.iViewOrRecording = 3;
    return item;
}

// These texts are matched verbatim in the expected lines of several tests, so changing one means
// changing them too. The hour counts print with an "h" suffix: 24 shows as 24h and 12 as 12h.
Result sampleResult()
{
    Result result;
    result.strDiskSpace = QStringLiteral("4TB");
    result.iDiskRecordHours = 24;
    result.strTimeByDay = QStringLiteral("88Day(s)");
    result.strTimeByWeek = QStringLiteral("12Week(s)");
    result.strTimeByMonth = QStringLiteral("2Months(s)");
    result.strSaveTime = QStringLiteral("1Week(s)");
    result.iSaveRecordHours = 12;
    result.strRequiredDiskSpace = QStringLiteral("160GB");
    result.strChannelCount = QStringLiteral("9");
    result.strBandWidth = QStringLiteral("8.0Mpbs");
    return result;
}

// Every expected text in the given order, each after the one before.
void verifyInOrder(const QString& text, const QStringList& inOrder)
{
    QVERIFY2(!text.isEmpty(), "pdftotext read nothing");
    qsizetype from = 0;
    for (const QString& expected : inOrder) {
        // Searching starts just after the previous match, so the texts must appear in the list's
        // order and may not overlap. If one of 30 characters is found at 100, the next search
        // begins at 130.
        const qsizetype at = text.indexOf(expected, from);
        QVERIFY2(
            at >= 0,
            qPrintable(QStringLiteral("'%1' missing or out of order in:\n%2").arg(expected, text)));
        from = at + expected.size();
    }
}

// The text of the PDF with runs of blanks folded, so table columns compare as words.
QString pdfText(const QString& file)
{
    // The -layout option keeps table columns apart with runs of spaces. Folding those runs into
    // one space turns "Gate(1)    4" into "Gate(1) 4", while newlines and form feeds are kept for
    // page and line splitting.
    return toolOutput(QStringLiteral("pdftotext"),
                      {QStringLiteral("-layout"), file, QStringLiteral("-")})
        .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}
// The text of each page of the PDF, runs of blanks folded; pdftotext ends each page with a form
// feed.
QStringList pageTexts(const QString& file)
{
    // Splitting on the form feed leaves an empty piece after the last page, which is dropped. A
    // two-page text "p1\fp2\f" thus gives two pages.
    QStringList pages = pdfText(file).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QStringList nonEmptyLines(const QString& page)
{
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}
} // namespace

class TestReportWriter : public QObject
{
    Q_OBJECT

private:
    // One temporary folder shared by every test of this object and removed when the object is
    // destroyed. Tests that reuse a file name, such as the markup rows, overwrite the earlier
    // file.
    QTemporaryDir m_dir;
    // The three bitrates show how numbers print in the device table: 4096, 0.5 and 2500000 appear
    // as "4096", "0.5" and "2.5e+06".
    const QList<StructDeviceItem> m_groups{group("Gate(1)", 4, 4096), group("Yard(2)", 2, 0.5),
                                           group("Hall(3)", 1, 2500000)};

private slots:
    void reportHasEverySectionAndRowInOrder()
    {
        const QString file = m_dir.filePath("plan.pdf");
        // A plain report: four sections, with no design section.
        QVERIFY(ReportWriter::writePdf(ReportContent::sections(m_groups, sampleResult()), file));
        const QString text = pdfText(file);
        QVERIFY2(!text.isEmpty(), "pdftotext read nothing");

        const QStringList inOrder{"Devices",
                                  "Device Name Device Quantity Resolution Frame Rate(fps) Encoding",
                                  "Gate(1) 4 1080P 25 H.264 4096",
                                  "Yard(2) 2 1080P 25 H.264 0.5",
                                  "Hall(3) 1 1080P 25 H.264 2.5e+06",
                                  "Space Given",
                                  "4TB 24h 88Day(s) 12Week(s) 2Months(s)",
                                  "Time Given",
                                  "1Week(s) 12h 160GB",
                                  "Bandwidth",
                                  "Total device number Total Band Width",
                                  "9 8.0Mpbs"};
        verifyInOrder(text, inOrder);
    }

    // A plan with design settings gets a fifth section after the four; without them the report
    // is the four alone.
    void designSectionOnlyWithDesignSettings()
    {
        Plan plan;
        plan.groups = {m_groups[0], m_groups[1]};
        plan.groups[1].iViewOrRecording = int(ChannelUse::LiveView);
        plan.calculator.disk = {1, CalculatorResults::PeriodUnit::Week, 24};
        // A design is still passed, but this plan has no design inputs yet, so the report must
        // keep the bandwidth section and show no "Storage design".
        const QString without = m_dir.filePath("without.pdf");
        QVERIFY(ReportWriter::writePdf(ReportContent::sections(plan.groups, sampleResult(),
                                                               StorageDesign::ofDesignedPlan(plan)),
                                       without));
        const QString plain = pdfText(without);
        QVERIFY2(plain.contains("9 8.0Mpbs"), qPrintable(plain));
        QVERIFY2(!plain.contains("Storage design"), qPrintable(plain));

        // Only after design inputs are set does ofDesignedPlan give a design that adds the fifth
        // section.
        plan.design = DesignInputs{50, 1, RaidLevel::Raid1, 2, 64, 320, 8, 10};
        const QString with = m_dir.filePath("with.pdf");
        QVERIFY(ReportWriter::writePdf(ReportContent::sections(plan.groups, sampleResult(),
                                                               StorageDesign::ofDesignedPlan(plan)),
                                       with));
        // 16384 kbps for 168 h, half of it: 636.09 GB on one 1 TB disk (900 GB of it filled),
        // mirrored, 2 spares; 8 bays and 10 % reserve by default.
        verifyInOrder(pdfText(with),
                      {"Bandwidth", "9 8.0Mpbs", "Storage design",
                       "Hot Spares per Bays per Reserve per",
                       "50 % 1 TB RAID 1 2 8 10 % 64 320 Mbps",
                       "Recorded Channels Required Storage Recorders Disks per Recorder",
                       "4 0.64 TB 1 4 4 1 TB", "Recorder Channels Incoming Bandwidth Storage",
                       "1 4 16.0 Mbps 0.64 TB 1 4 1 TB Gate(1): 4 channel", "Channel Group",
                       "Gate(1) 7 24 50 % 16384 100.0 636.1", "Yard(2) 7 24 50 % 0 0.0 0.0"});
    }

    // Names and catalogue texts are shown as written, and the table around them keeps its shape.
    void markupInTextsIsPrintedAsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("line");
        // Each row's expected line is the input printed character for character. Tags, entities
        // and an unclosed "<" must appear as text, and none may end or break the table if taken as
        // markup.
        QTest::newRow("tags and ampersand") << "Yard <b>x</b> & Co"
                                            << "1080P"
                                            << "H.264"
                                            << "Yard <b>x</b> & Co 2 1080P 25 H.264";
        QTest::newRow("unclosed tag") << "a<b(3)"
                                      << "1080P"
                                      << "H.264"
                                      << "a<b(3) 2 1080P 25 H.264";
        QTest::newRow("closing the table") << "</table></div>X(1)"
                                           << "1080P"
                                           << "H.264"
                                           << "</table></div>X(1) 2 1080P 25 H.264";
        QTest::newRow("catalogue texts") << "Yard(2)"
                                         << "<td>720P"
                                         << "H.264&nbsp;<i>"
                                         << "Yard(2) 2 <td>720P 25 H.264&nbsp;<i>";
    }

    void markupInTextsIsPrintedAsText()
    {
        QFETCH(QString, name);
        QFETCH(QString, resolution);
        QFETCH(QString, encoding);
        QFETCH(QString, line);
        // The odd group sits between two ordinary ones, so the rows both before and after it are
        // checked too. Its bitrate of 0.5 is appended to the expected line below.
        StructDeviceItem odd = group(name, 2, 0.5);
        odd.strResolution = resolution;
        odd.strEncodeType = encoding;
        const QString file = m_dir.filePath("markup.pdf");
        QVERIFY(ReportWriter::writePdf(
            ReportContent::sections({m_groups[0], odd, m_groups[2]}, sampleResult()), file));
        verifyInOrder(pdfText(file),
                      {"Device Name Device Quantity Resolution Frame Rate(fps) Encoding",
                       "Gate(1) 4 1080P 25 H.264 4096", line + " 0.5",
                       "Hall(3) 1 1080P 25 H.264 2.5e+06", "Space Given",
                       "4TB 24h 88Day(s) 12Week(s) 2Months(s)"});
    }

    void pageIsA4Landscape()
    {
        const QString file = m_dir.filePath("page.pdf");
        QVERIFY(ReportWriter::writePdf(ReportContent::sections(m_groups, sampleResult()), file));
        const QString info = toolOutput(QStringLiteral("pdfinfo"), {file});
        // pdfinfo reports points. A4 landscape, 297 × 210 mm at 72 points per inch, is about 841.9
        // × 595.3, so either 842 or a fractional 841 is accepted.
        QVERIFY2(info.contains(QRegularExpression(
                     QStringLiteral("Page size:\\s+(842|841\\.\\d+) x 595(\\.\\d+)? pts"))),
                 qPrintable(info));
        // The "\n" after the 1 keeps a count such as 12 from matching.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))),
                 qPrintable(info));
    }

    // A long device table goes on over pages: each page it reaches starts with its caption row,
    // and every group's row is printed once, none cut between two pages.
    void longTableRepeatsItsCaptionsOnEveryPage()
    {
        QList<StructDeviceItem> groups;
        // Names run Cam-0000 to Cam-0299. The count 1 + i % 9 stays between 1 and 9, one digit as
        // groupRow expects; for i = 10 the row is Cam-0010, count 2, bitrate 1010.
        for (int i = 0; i < 300; ++i)
            groups << group(QStringLiteral("Cam-%1").arg(i, 4, 10, QLatin1Char('0')), 1 + i % 9,
                            1000 + i);
        const QString file = m_dir.filePath("long.pdf");
        QVERIFY(ReportWriter::writePdf(ReportContent::sections(groups, sampleResult()), file));
        const QString info = toolOutput(QStringLiteral("pdfinfo"), {file});
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
        QVERIFY2(pages.hasMatch() && pages.captured(1).toInt() > 2, qPrintable(info));

        const QString captions = "Device Name Device Quantity Resolution Frame Rate(fps) Encoding";
        static const QRegularExpression groupRow(
            QStringLiteral("Cam-(\\d{4}) (\\d) 1080P 25 H.264 (\\d+)"));
        QList<int> seen(groups.size(), 0);
        for (int page = 1; page <= pages.captured(1).toInt(); ++page) {
            const QString text =
                toolOutput(QStringLiteral("pdftotext"), {"-layout", "-f", QString::number(page),
                                                         "-l", QString::number(page), file, "-"})
                    .replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
            // Pages without device rows, such as those holding only later sections, are skipped.
            const qsizetype firstRow = text.indexOf(QLatin1String("Cam-"));
            if (firstRow < 0)
                continue;
            const qsizetype caption = text.indexOf(captions);
            // On every page the device table reaches, the caption row must come before that page's
            // first row.
            QVERIFY2(caption >= 0 && caption < firstRow, qPrintable(text));
            for (const QRegularExpressionMatch& match : groupRow.globalMatch(text)) {
                const int i = match.captured(1).toInt();
                QCOMPARE(match.captured(2).toInt(), 1 + i % 9);
                QCOMPARE(match.captured(3).toInt(), 1000 + i);
                ++seen[i];
            }
        }
        // Each row must be seen exactly once. A row cut between two pages matches on neither and
        // counts 0, while a repeated row counts 2.
        QCOMPARE(seen, QList<int>(groups.size(), 1));
    }

    // Every page names the plan, the day and the standard at its head and counts the pages at
    // its foot.
    void everyPageHasHeaderAndFooter_data()
    {
        QTest::addColumn<QString>("planName");
        QTest::addColumn<int>("standard");
        QTest::addColumn<int>("groups");
        QTest::addColumn<QString>("shownName");
        QTest::addColumn<QString>("shownStandard");
        QTest::newRow("one page, PAL")
            << "Warehouse north" << int(VideoStandard::Pal) << 3 << "Warehouse north"
            << "Video standard: PAL";
        // A name of blanks only is shown as "Untitled plan". 300 groups force several pages, so
        // the header and footer are checked on more than one page.
        QTest::newRow("many pages, untitled, NTSC")
            << "  " << int(VideoStandard::Ntsc) << 300 << "Untitled plan"
            << "Video standard: NTSC";
    }

    void everyPageHasHeaderAndFooter()
    {
        QFETCH(QString, planName);
        QFETCH(int, standard);
        QFETCH(int, groups);
        QFETCH(QString, shownName);
        QFETCH(QString, shownStandard);
        QList<StructDeviceItem> items;
        for (int i = 0; i < groups; ++i)
            items << group(QStringLiteral("Cam-%1").arg(i), 1, 1000);
        const QString file = m_dir.filePath("heading.pdf");
        QVERIFY(ReportWriter::writePdf(
            ReportContent::sections(items, sampleResult()), file,
            ReportHeading{planName, QDate(2026, 3, 9), VideoStandard(standard)}));
        const QStringList pages = pageTexts(file);
        // Three groups fit on one page, while 300 must take more than two.
        QVERIFY(groups < 100 ? pages.size() == 1 : pages.size() > 2);
        const QString info = toolOutput(QStringLiteral("pdfinfo"), {file});
        // The pages counted by splitting on form feeds must match pdfinfo's count, which also
        // makes the "of N" in each footer the true total.
        QVERIFY2(
            info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages.size()))),
            qPrintable(info));
        for (qsizetype page = 0; page < pages.size(); ++page) {
            const QStringList lines = nonEmptyLines(pages.at(page));
            // At least three lines per page, so the header, the body and the footer are separate
            // lines.
            QVERIFY2(lines.size() > 2, qPrintable(pages.at(page)));
            QCOMPARE(lines.constFirst(),
                     QStringLiteral("%1 2026-03-09 %2").arg(shownName, shownStandard));
            QCOMPARE(lines.constLast(),
                     QStringLiteral("Page %1 of %2").arg(page + 1).arg(pages.size()));
        }
    }

    // A table split over two pages carries its caption along and leaves at least two rows on
    // either page; the storage design's group table, which ends the report, included.
    void splitTableKeepsRowsTogether()
    {
        // Anchored to a whole line of the design's group table: the group name, three integers, a
        // percent value with an optional blank before %, an integer, then two numbers with one
        // decimal.
        static const QRegularExpression shareRow(
            QStringLiteral("^G-(\\d+) \\d+ \\d+ \\d+ ?% \\d+ \\d+\\.\\d \\d+\\.\\d$"));
        const QString captions = QStringLiteral("Channel Group Recording Days");
        bool splitSeen = false;
        // Sweeps plans from 1 to 16 groups of 4 channels each, so that some group table ends up
        // split across pages. Every plan writes to the same file.
        for (int groups = 1; groups <= 16; ++groups) {
            Plan plan;
            for (int i = 0; i < groups; ++i)
                plan.groups << group(QStringLiteral("G-%1").arg(i), 4, 2048);
            plan.design = DesignInputs{50, 1, RaidLevel::Raid5, 1, 4, 320};
            const QString file = m_dir.filePath("split.pdf");
            QVERIFY(
                ReportWriter::writePdf(ReportContent::sections(plan.groups, sampleResult(),
                                                               StorageDesign::ofDesignedPlan(plan)),
                                       file));
            QList<int> seen(groups, 0);
            QStringList rowsPerPage;
            for (const QString& page : pageTexts(file)) {
                const QStringList lines = nonEmptyLines(page);
                int rows = 0;
                for (const QString& line : lines) {
                    const QRegularExpressionMatch match = shareRow.match(line);
                    if (!match.hasMatch())
                        continue;
                    // On the first share row of each page, the line before it must start with the
                    // caption. The group names are unique, so indexOf finds this very line.
                    if (rows++ == 0) {
                        const qsizetype caption = lines.indexOf(line) - 1;
                        QVERIFY2(caption >= 0 && lines.at(caption).startsWith(captions),
                                 qPrintable(page));
                    }
                    ++seen[match.captured(1).toInt()];
                }
                if (rows > 0)
                    rowsPerPage << QString::number(rows);
            }
            QCOMPARE(seen, QList<int>(groups, 1));
            // Only tables that span pages are held to the two-row rule. Per-page counts of "5 1",
            // for example, fail.
            if (rowsPerPage.size() > 1) {
                splitSeen = true;
                for (const QString& rows : rowsPerPage)
                    QVERIFY2(rows.toInt() >= 2,
                             qPrintable(QStringLiteral("%1 groups: rows per page %2")
                                            .arg(groups)
                                            .arg(rowsPerPage.join(QLatin1Char(' ')))));
            }
        }
        // Without at least one split, the rule above would never have been tested.
        QVERIFY2(splitSeen, "no plan split the table: the sweep needs more groups");
    }

    void nameIsKeptAndOlderFileReplaced()
    {
        // The target has no extension. The writer must use the name as given and replace the older
        // content, and the pattern below catches any extra file such as no-extension.pdf.
        const QString file = m_dir.filePath("no-extension");
        QFile older(file);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older content");
        older.close();
        // Even with no groups and an empty Result, a PDF is written.
        QVERIFY(ReportWriter::writePdf(ReportContent::sections({}, Result()), file));
        QVERIFY(older.open(QIODevice::ReadOnly));
        QVERIFY(older.readAll().startsWith("%PDF"));
        QCOMPARE(QDir(m_dir.path()).entryList({"no-extension*"}, QDir::Files),
                 QStringList{"no-extension"});
    }

    void unwritableTargetFailsAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("a folder of that name") << QStringLiteral("taken");
        QTest::newRow("a folder that does not exist") << QStringLiteral("missing/plan.pdf");
    }

    void unwritableTargetFailsAndLeavesNothing()
    {
        QFETCH(QString, name);
        // mkpath also succeeds when the folder already exists, so both rows find "taken" present.
        QVERIFY(QDir(m_dir.path()).mkpath("taken"));
        const QString file = m_dir.filePath(name);
        QVERIFY(!ReportWriter::writePdf(ReportContent::sections(m_groups, sampleResult()), file));
        // For the first row the path is still the folder, not a file, and for the second nothing
        // was created.
        QVERIFY(!QFileInfo(file).isFile());
        // The writer must not have put anything into the folder either.
        QVERIFY(QDir(m_dir.filePath("taken")).isEmpty());
    }

    // The report cannot be written aside first there, yet a writable file can still be replaced.
    void folderTakingNoNewFiles_data()
    {
        QTest::addColumn<bool>("fileWritable");
        QTest::newRow("writable file") << true;
        QTest::newRow("read-only file") << false;
    }

    void folderTakingNoNewFiles()
    {
        QFETCH(bool, fileWritable);
        QTemporaryDir folder;
        const QString file = folder.filePath("plan.pdf");
        QFile older(file);
        QVERIFY(older.open(QIODevice::WriteOnly));
        older.write("older content");
        older.close();
        // In the read-only row every write permission is removed.
        QVERIFY(older.setPermissions(fileWritable
                                         ? older.permissions()
                                         : QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                               QFileDevice::ReadOther));

        ReadOnlyFolder readOnly(folder.path());
        // Where the folder still accepts new files, the situation under test cannot be produced.
        if (!readOnly.refusesNewFiles())
            QSKIP("This system lets the test make files in a read-only folder");
        // A writable file must be replaced in place, while a read-only one makes writePdf fail.
        QCOMPARE(ReportWriter::writePdf(ReportContent::sections(m_groups, sampleResult()), file),
                 fileWritable);
        QVERIFY(older.open(QIODevice::ReadOnly));
        const QByteArray content = older.readAll();
        QVERIFY(fileWritable ? content.startsWith("%PDF") : content == "older content");
        // Hidden files are listed too, so no file written aside may be left in the folder.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"plan.pdf"});
        if (fileWritable)
            verifyInOrder(pdfText(file), {"Devices", "Gate(1) 4 1080P 25 H.264 4096"});
    }
};

QTEST_MAIN(TestReportWriter)
#include "tst_reportwriter.moc"
