#include "core/reportcontent.h"

#include <QRegularExpression>

namespace
{
// Closes what a title block leaves open, so that a further data table of the section stands
// beside the first rather than inside it.
const QLatin1String kTitleEnd("</table></div>");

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

QString ReportContent::designSection(const StorageDesign& design)
{
    const DesignInputs& inputs = design.inputs;
    const QString terabytes = tr("%1 TB");
    QList<QStringList> groupRows;
    for (const StorageDesign::GroupShare& group : design.groups) {
        groupRows << QStringList{group.name, QString::number(group.recordingKbps, 'g', 15),
                                 group.sharePercent, group.storageGBText};
    }
    return titleBlock(tr("Storage design")) +
           dataTable({tr("Motion Recording"), tr("Disk Size"), tr("RAID Level"),
                      tr("Hot Spares per Recorder"), tr("Channels per Recorder"),
                      tr("Incoming Bandwidth per Recorder")},
                     {{tr("%1 %").arg(inputs.motionPercent), terabytes.arg(inputs.diskTB),
                       StorageDesign::raidText(inputs.raid), QString::number(inputs.hotSpares),
                       QString::number(inputs.channelsPerRecorder),
                       tr("%1 Mbps").arg(inputs.recorderIncomingMbps)}}) +
           kTitleEnd +
           dataTable({tr("Recorded Channels"), tr("Required Storage"), tr("Recorders"),
                      tr("Disks per Recorder"), tr("Disks in All"), tr("Usable Storage")},
                     {{QString::number(design.recordedChannels), terabytes.arg(design.requiredTB),
                       QString::number(design.recorders), QString::number(design.disksPerRecorder),
                       QString::number(design.disks), terabytes.arg(design.usableTB)}}) +
           kTitleEnd +
           dataTable({tr("Channel Group"), tr("Recording Bitrate(kbps)"), tr("Share(%)"),
                      tr("Storage(GB)")},
                     groupRows);
}

QStringList ReportContent::sections(const QList<StructDeviceItem>& groups, const Result& result,
                                    const std::optional<StorageDesign>& design)
{
    QList<QStringList> deviceRows;
    for (const StructDeviceItem& group : groups) {
        deviceRows << QStringList{group.strChannelName, QString::number(group.iChannelCount),
                                  group.strResolution,  group.strFrameRate,
                                  group.strEncodeType,  QString::number(group.dBitrate, 'g', 6)};
    }
    QStringList content = {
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
    if (design)
        content << designSection(*design);
    return content;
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
