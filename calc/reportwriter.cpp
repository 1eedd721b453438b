/*
 * Builds the report's HTML and prints it to a PDF. sections turns the channel groups and a Result
 * into four HTML pieces, each a title block followed by a data table whose rows are built cell by
 * cell from escaped text. writePdf inserts those pieces into a QTextEdit with empty paragraphs
 * between them and prints the document to a file in a temporary folder. It then reads that file
 * back and hands the bytes to SaveWholeFile under the chosen name. All members are static and
 * share no state.
 */
#include "reportwriter.h"

#include "catalogue/savewholefile.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextEdit>

namespace
{
// Two empty lines, put after each section to leave a gap before what follows.
const char kEmptyParagraphs[] = "<div><br/></div><div><br/></div>";

// Hours followed by the translated unit: 8 gives "8" and then the translation of "h".
QString hoursText(int hours)
{
    return QString::number(hours) + ReportWriter::tr("h");
}
} // namespace

// The attributes go into the opening tag as they are; only the cells are escaped.
QString ReportWriter::row(const QStringList& cells, const QString& attributes)
{
    QString html = QStringLiteral("<tr %1>").arg(attributes);
    // Cells hold the user's names and catalogue texts, never markup.
    for (const QString& cell : cells)
        html +=
            QStringLiteral("<td><label>") + cell.toHtmlEscaped() + QStringLiteral("</label></td>");
    return html + QStringLiteral("</tr>");
}

QString ReportWriter::titleBlock(const QString& title)
{
    // The title's table and div stay open: the data table follows inside them.
    return QStringLiteral("<div align='center'>"
                          "<table width='90%' border='0' bordercolor='#FBFBFB' cellspacing='0' "
                          "cellpadding='0' id='FileTabletoo' style='border-collapse:collapse'>"
                          "<tr align='center' style='background:#FBFBFB'>"
                          "<td><label><font size='+2' color='black'>") +
           title.toHtmlEscaped() + QStringLiteral("</font></label></td></tr>");
}

// Opens its own centred, bordered table. The caption row gets a grey background and each data row
// follows. This table and its div are closed here, unlike those of the title block.
QString ReportWriter::dataTable(const QStringList& captions, const QList<QStringList>& rows)
{
    QString html = QStringLiteral(
        "<div align='center'>"
        "<table width='90%' border='1' bordercolor='#ABBDD1' cellspacing='0' cellpadding='0' "
        "id='FileTabletoo' style='border-collapse:collapse'>");
    html += row(captions, QStringLiteral("align='center' style='background:#D9D9D9'"));
    for (const QStringList& cells : rows)
        html += row(cells, QStringLiteral("align='center'"));
    return html + QStringLiteral("</table></div>");
}

QStringList ReportWriter::sections(const QList<StructDeviceItem>& groups, const Result& result)
{
    QList<QStringList> deviceRows;
    for (const StructDeviceItem& group : groups) {
        // The bitrate keeps at most six significant digits, so 4096.0 reads 4096 and 1234.5678
        // reads 1234.57.
        deviceRows << QStringList{group.strChannelName, QString::number(group.iChannelCount),
                                  group.strResolution,  group.strFrameRate,
                                  group.strEncodeType,  QString::number(group.dBitrate, 'g', 6)};
    }
    // Each result section holds a single data row from the Result, with its fields in the same
    // order as the captions.
    return {
        titleBlock(tr("Devices")) +
            dataTable({tr("Device Name"), tr("Device Quantity"), tr("Resolution"),
                       tr("Frame Rate(fps)"), tr("Encoding"), tr("Recommended Bitrate(kbps)")},
                      deviceRows),
        titleBlock(tr("Space Given")) +
            dataTable({tr("Disk Space"), tr("Recording Time/day"), tr("Recording Time By Day"),
                       tr("Recording Time By Week"), tr("Recording Time By Month")},
                      {{result.strDiskSpace, hoursText(result.iDiskRecordHours),
                        result.strTimeByDay, result.strTimeByWeek, result.strTimeByMonth}}),
        titleBlock(tr("Time Given")) +
            dataTable({tr("Recording Time"), tr("Recording Time/day"), tr("Required Disk Space")},
                      {{result.strSaveTime, hoursText(result.iSaveRecordHours),
                        result.strRequiredDiskSpace}}),
        titleBlock(tr("Bandwidth")) + dataTable({tr("Total device number"), tr("Total Band Width")},
                                                {{result.strChannelCount, result.strBandWidth}}),
    };
}

bool ReportWriter::writePdf(const QStringList& sections, const QString& fileName)
{
    QTextEdit editor;
    for (const QString& section : sections) {
        editor.insertHtml(section);
        // The gap follows every section, the last one included.
        editor.insertHtml(QString::fromLatin1(kEmptyParagraphs));
    }

    // The printing system does not say whether the file was written, so the PDF is printed
    // aside and then saved under the chosen name in one step that does report failure.
    QTemporaryDir scratch;
    // Without a scratch folder there is nowhere to print, so false returns before anything is
    // written under the chosen name.
    if (!scratch.isValid())
        return false;
    const QString printed = scratch.filePath(QStringLiteral("report.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(false);
    // Landscape A4, 297 by 210 mm.
    printer.setPageSize(QPageSize(QSizeF(297, 210), QPageSize::Millimeter));
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    editor.document()->print(&printer);

    QFile pdf(printed);
    // If the printed file cannot be opened, false returns and the chosen name is left untouched.
    if (!pdf.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = pdf.readAll();
    // An empty print counts as failure. On return, scratch removes the temporary folder and the
    // printed file in it.
    return !content.isEmpty() && SaveWholeFile(fileName, content);
}
