// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/reportcontent.h"

#include <QRegularExpression>

namespace
{
const qsizetype kMaxFileNameBytes = 255; // what common file systems take

QString hoursText(int hours)
{
    return QString::number(hours) + ReportContent::tr("h");
}

// The longest start of text, whole characters only, that takes at most room bytes in UTF-8.
QString fittingStart(const QString& text, qsizetype room)
{
    qsizetype end = 0;
    for (qsizetype bytes = 0; end < text.size();) {
        const qsizetype length = text.at(end).isHighSurrogate() ? 2 : 1;
        bytes += text.mid(end, length).toUtf8().size();
        if (bytes > room)
            break;
        end += length;
    }
    return text.left(end);
}
} // namespace

ReportSection ReportContent::designSection(const StorageDesign& design)
{
    const DesignInputs& inputs = design.inputs;
    const QString terabytes = tr("%1 TB");
    QList<QStringList> groupRows;
    for (const StorageDesign::GroupShare& group : design.groups) {
        groupRows << QStringList{group.name, QString::number(group.recordingKbps, 'g', 15),
                                 group.sharePercent, group.storageGBText};
    }
    return {
        tr("Storage design"),
        {{{tr("Motion Recording"), tr("Disk Size"), tr("RAID Level"), tr("Hot Spares per Recorder"),
           tr("Channels per Recorder"), tr("Incoming Bandwidth per Recorder")},
          {{tr("%1 %").arg(inputs.motionPercent), terabytes.arg(inputs.diskTB),
            StorageDesign::raidText(inputs.raid), QString::number(inputs.hotSpares),
            QString::number(inputs.channelsPerRecorder),
            tr("%1 Mbps").arg(inputs.recorderIncomingMbps)}}},
         {{tr("Recorded Channels"), tr("Required Storage"), tr("Recorders"),
           tr("Disks per Recorder"), tr("Disks in All"), tr("Usable Storage")},
          {{QString::number(design.recordedChannels), terabytes.arg(design.requiredTB),
            QString::number(design.recorders), QString::number(design.disksPerRecorder),
            QString::number(design.disks), terabytes.arg(design.usableTB)}}},
         {{tr("Channel Group"), tr("Recording Bitrate(kbps)"), tr("Share(%)"), tr("Storage(GB)")},
          groupRows}}};
}

QList<ReportSection> ReportContent::sections(const QList<StructDeviceItem>& groups,
                                             const Result& result,
                                             const std::optional<StorageDesign>& design)
{
    QList<QStringList> deviceRows;
    for (const StructDeviceItem& group : groups) {
        deviceRows << QStringList{group.strChannelName, QString::number(group.iChannelCount),
                                  group.strResolution,  group.strFrameRate,
                                  group.strEncodeType,  QString::number(group.dBitrate, 'g', 6)};
    }
    QList<ReportSection> content = {
        {tr("Devices"),
         {{{tr("Device Name"), tr("Device Quantity"), tr("Resolution"), tr("Frame Rate(fps)"),
            tr("Encoding"), tr("Recommended Bitrate(kbps)")},
           deviceRows}}},
        {tr("Space Given"),
         {{{tr("Disk Space"), tr("Recording Time/day"), tr("Recording Time By Day"),
            tr("Recording Time By Week"), tr("Recording Time By Month")},
           {{result.strDiskSpace, hoursText(result.iDiskRecordHours), result.strTimeByDay,
             result.strTimeByWeek, result.strTimeByMonth}}}}},
        {tr("Time Given"),
         {{{tr("Recording Time"), tr("Recording Time/day"), tr("Required Disk Space")},
           {{result.strSaveTime, hoursText(result.iSaveRecordHours),
             result.strRequiredDiskSpace}}}}},
        {tr("Bandwidth"),
         {{{tr("Total device number"), tr("Total Band Width")},
           {{result.strChannelCount, result.strBandWidth}}}}},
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
    const QString ending = QLatin1Char(' ') + date.toString(Qt::ISODate) + QStringLiteral(".pdf");
    // A long plan name gives up its end, so that the file system takes the name.
    return fittingStart(name, kMaxFileNameBytes - ending.toUtf8().size()).trimmed() + ending;
}
