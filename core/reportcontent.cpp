#include "core/reportcontent.h"

#include <QRegularExpression>

namespace
{
QString hoursText(int hours)
{
    return QString::number(hours) + ReportContent::tr("h");
}
} // namespace

QString ReportContent::row(const QStringList& cells, const QString& attributes)
{
    QString html = QStringLiteral("<tr %1>").arg(attributes);
    // Cells hold the user's names and catalogue texts, never markup.
    for (const QString& cell : cells)
        html +=
            QStringLiteral("<td><label>") + cell.toHtmlEscaped() + QStringLiteral("</label></td>");
    return html + QStringLiteral("</tr>");
}

QString ReportContent::titleBlock(const QString& title)
{
    // The title's table and div stay open: the data table follows inside them.
    return QStringLiteral("<div align='center'>"
                          "<table width='90%' border='0' bordercolor='#FBFBFB' cellspacing='0' "
                          "cellpadding='0' id='FileTabletoo' style='border-collapse:collapse'>"
                          "<tr align='center' style='background:#FBFBFB'>"
                          "<td><label><font size='+2' color='black'>") +
           title.toHtmlEscaped() + QStringLiteral("</font></label></td></tr>");
}

QString ReportContent::dataTable(const QStringList& captions, const QList<QStringList>& rows)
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

QStringList ReportContent::sections(const QList<StructDeviceItem>& groups, const Result& result)
{
    QList<QStringList> deviceRows;
    for (const StructDeviceItem& group : groups) {
        deviceRows << QStringList{group.strChannelName, QString::number(group.iChannelCount),
                                  group.strResolution,  group.strFrameRate,
                                  group.strEncodeType,  QString::number(group.dBitrate, 'g', 6)};
    }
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

QString ReportContent::proposedFileName(const QString& planName, const QDate& date)
{
    // Separators of either system, a drive's colon and control characters.
    static const QRegularExpression unfit(QStringLiteral("[/\\\\:\\x00-\\x1f\\x7f]"));
    QString name = planName.simplified().replace(unfit, QStringLiteral("_"));
    if (name.isEmpty())
        name = tr("Kestrel report");
    return name + QLatin1Char(' ') + date.toString(Qt::ISODate) + QStringLiteral(".pdf");
}
