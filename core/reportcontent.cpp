#include "core/reportcontent.h"

#include <QRegularExpression>

namespace
{
QString hoursText(int hours)
{
    return QString::number(hours) + ReportContent::tr("h");
}
} // namespace

QList<ReportSection> ReportContent::sections(const QList<StructDeviceItem>& groups,
                                             const Result& result)
{
    QList<QStringList> deviceRows;
    for (const StructDeviceItem& group : groups) {
        deviceRows << QStringList{group.strChannelName, QString::number(group.iChannelCount),
                                  group.strResolution,  group.strFrameRate,
                                  group.strEncodeType,  QString::number(group.dBitrate, 'g', 6)};
    }
    return {
        {tr("Devices"),
         {},
         {{{tr("Device Name"), tr("Device Quantity"), tr("Resolution"), tr("Frame Rate(fps)"),
            tr("Encoding"), tr("Recommended Bitrate(kbps)")},
           deviceRows}}},
        {tr("Space Given"),
         {},
         {{{tr("Disk Space"), tr("Recording Time/day"), tr("Recording Time By Day"),
            tr("Recording Time By Week"), tr("Recording Time By Month")},
           {{result.strDiskSpace, hoursText(result.iDiskRecordHours), result.strTimeByDay,
             result.strTimeByWeek, result.strTimeByMonth}}}}},
        {tr("Time Given"),
         {},
         {{{tr("Recording Time"), tr("Recording Time/day"), tr("Required Disk Space")},
           {{result.strSaveTime, hoursText(result.iSaveRecordHours),
             result.strRequiredDiskSpace}}}}},
        {tr("Bandwidth"),
         {},
         {{{tr("Total device number"), tr("Total Band Width")},
           {{result.strChannelCount, result.strBandWidth}}}}},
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
