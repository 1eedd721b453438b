// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/reportcontent.h"

#include "core/imagedetail.h"

#include <QRegularExpression>

namespace
{
// This byte limit covers the whole file name, the date and ".pdf" ending included.
const qsizetype kMaxFileNameBytes = 255; // what common file systems take

QString hoursText(int hours)
{
    // The translated unit follows the number with no space between them.
    return QString::number(hours) + ReportContent::tr("h");
}

// The longest start of text, whole characters only, that takes at most room bytes in UTF-8.
QString fittingStart(const QString& text, qsizetype room)
{
    qsizetype end = 0;
    for (qsizetype bytes = 0; end < text.size();) {
        // A surrogate pair is taken as one character, so it is never split. Each character is
        // encoded on its own to count its UTF-8 bytes.
        const qsizetype length = text.at(end).isHighSurrogate() ? 2 : 1;
        bytes += text.mid(end, length).toUtf8().size();
        // The loop stops at the first character that does not fit. A room of zero or less
        // therefore gives an empty start.
        if (bytes > room)
            break;
        end += length;
    }
    return text.left(end);
}
} // namespace

ReportTable ReportContent::designInputsTable(const DesignInputs& inputs)
{
    // A header row and one value row, with the values in the same order as the captions.
    return {{tr("Motion Recording"), tr("Disk Size"), tr("RAID Level"),
             tr("Hot Spares per Recorder"), tr("Bays per Recorder"), tr("Reserve per Recorder"),
             tr("Channels per Recorder"), tr("Incoming Bandwidth per Recorder")},
            {{tr("%1 %").arg(inputs.motionPercent), tr("%1 TB").arg(inputs.diskTB),
              StorageDesign::raidText(inputs.raid), QString::number(inputs.hotSpares),
              QString::number(inputs.baysPerRecorder), tr("%1 %").arg(inputs.reservePercent),
              QString::number(inputs.channelsPerRecorder),
              tr("%1 Mbps").arg(inputs.recorderIncomingMbps)}}};
}

ReportTable ReportContent::recordersTable(const StorageDesign& design)
{
    // When the design has an error, a single-column table giving the reason replaces the recorder
    // rows.
    if (!design.error.isEmpty())
        return {{tr("No Recorder Takes the Plan")}, {{design.error}}};
    QList<QStringList> rows;
    for (qsizetype i = 0; i < design.recorderList.size(); ++i) {
        const StorageDesign::Recorder& recorder = design.recorderList.at(i);
        // Recorders are numbered from 1 in list order.
        rows << QStringList{QString::number(i + 1),
                            QString::number(recorder.channels),
                            tr("%1 Mbps").arg(recorder.incomingMbps),
                            tr("%1 TB").arg(recorder.storageTB),
                            QString::number(recorder.dataDisks),
                            QString::number(recorder.disks),
                            tr("%1 TB").arg(recorder.usableTB),
                            StorageDesign::groupsText(recorder)};
    }
    return {{tr("Recorder"), tr("Channels"), tr("Incoming Bandwidth"), tr("Storage"),
             tr("Data Disks"), tr("Disks"), tr("Usable Storage"), tr("Channel Groups")},
            rows};
}

ReportSection ReportContent::designSection(const StorageDesign& design)
{
    // One template is used for both the required and the usable terabytes.
    const QString terabytes = tr("%1 TB");
    QList<QStringList> groupRows;
    for (const StorageDesign::GroupShare& group : design.groups) {
        groupRows << QStringList{group.name,
                                 QString::number(group.days),
                                 QString::number(group.hoursPerDay),
                                 tr("%1 %").arg(group.motionPercent),
                                 QString::number(group.recordingKbps, 'g', 15),
                                 group.sharePercent,
                                 group.storageGBText};
    }
    // Four tables in order: the inputs, the totals, the recorders to buy, and each group's share.
    return {
        tr("Storage design"),
        {designInputsTable(design.inputs),
         {{tr("Recorded Channels"), tr("Required Storage"), tr("Recorders"),
           tr("Disks per Recorder"), tr("Disks in All"), tr("Usable Storage")},
          {{QString::number(design.recordedChannels), terabytes.arg(design.requiredTB),
            QString::number(design.recorders), QString::number(design.disksPerRecorder),
            QString::number(design.disks), terabytes.arg(design.usableTB)}}},
         recordersTable(design),
         {{tr("Channel Group"), tr("Recording Days"), tr("Hours per Day"), tr("Motion Recording"),
           tr("Recording Bitrate(kbps)"), tr("Share(%)"), tr("Storage(GB)")},
          groupRows}}};
}

ReportSection ReportContent::detailSection(const QList<StructDeviceItem>& groups,
                                           const DetailTables& tables)
{
    QList<QStringList> figureRows;
    QList<QStringList> distanceRows;
    for (const StructDeviceItem& group : groups) {
        // Groups without optics are left out of both tables of this section.
        const ImageDetail detail = ImageDetail::of(group, tables);
        if (!detail.hasOptics)
            continue;
        QStringList row{group.strChannelName, group.strResolution,
                        ImageDetail::opticsText(group.detail),
                        ImageDetail::distanceText(group.detail)};
        if (!detail.hasFigures()) {
            // The missing text fills the first figure column and five empty cells follow, so the
            // row still has the ten cells of the header.
            figureRows << row + QStringList{detail.missingText(), {}, {}, {}, {}, {}};
            continue;
        }
        // Pixel density, scene width and level reached are shown only when a density was worked
        // out. The other three cells each depend on their own figure.
        const bool atDistance = detail.density.has_value();
        row << (atDistance ? ImageDetail::densityText(*detail.density) : QString())
            << (atDistance ? ImageDetail::metresText(*detail.sceneWidth) : QString())
            << (atDistance ? ImageDetail::levelText(detail.level) : QString())
            << (group.detail.requiredLevel.isEmpty()
                    ? QString()
                    : ImageDetail::levelText(group.detail.requiredLevel))
            << (detail.meets ? ImageDetail::meetsText(*detail.meets) : QString())
            << (detail.neededFocalLength ? ImageDetail::millimetresText(*detail.neededFocalLength)
                                         : QString());
        figureRows << row;
        // A distance row begins with the group name, then holds one distance for each reach the
        // detail gives, to be read under the level captions built below.
        QStringList distances{group.strChannelName};
        for (const ImageDetail::Reach& reach : detail.farthest)
            distances << ImageDetail::metresText(reach.distanceM);
        distanceRows << distances;
    }
    // The caption row lists the tables' levels in their order after the first column's caption.
    QStringList levelCaptions{tr("Farthest Distance per Level")};
    for (const DetailTables::Level& level : tables.levels)
        levelCaptions << ImageDetail::levelText(level.name);
    ReportSection section{
        tr("Image detail"),
        {{{tr("Channel Group"), tr("Resolution"), tr("Optics"), tr("Distance"), tr("Pixel Density"),
           tr("Scene Width"), tr("Level Reached"), tr("Required Level"), tr("Required Detail"),
           tr("Lens for Required Level")},
          figureRows}}};
    // The distance table is added only when at least one group had figures; otherwise the section
    // holds just the first table.
    if (!distanceRows.isEmpty())
        section.tables << ReportTable{levelCaptions, distanceRows};
    return section;
}

QList<ReportSection> ReportContent::sections(const QList<StructDeviceItem>& groups,
                                             const Result& result,
                                             const std::optional<StorageDesign>& design,
                                             const DetailTables& detailTables)
{
    QList<QStringList> deviceRows;
    for (const StructDeviceItem& group : groups) {
        // The bitrate is written with up to 6 significant digits.
        deviceRows << QStringList{group.strChannelName, QString::number(group.iChannelCount),
                                  group.strResolution,  group.strFrameRate,
                                  group.strEncodeType,  QString::number(group.dBitrate, 'g', 6)};
    }
    // Four sections always come first, each a title and one table.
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
    // The design section follows only when a design is given, and the detail section only when
    // some group has optics.
    if (design)
        content << designSection(*design);
    if (ImageDetail::anyOptics(groups))
        content << detailSection(groups, detailTables);
    return content;
}

QString ReportContent::proposedFileName(const QString& planName, const QDate& date)
{
    // Separators of either system, a drive's colon and control characters.
    static const QRegularExpression unfit(QStringLiteral("[/\\\\:\\x00-\\x1f\\x7f]"));
    // Whitespace is collapsed first, then each unfit character becomes "_"; for example,
    // "North/Gate" becomes "North_Gate".
    QString name = planName.simplified().replace(unfit, QStringLiteral("_"));
    // A name that is empty after simplifying takes the translated default.
    if (name.isEmpty())
        name = tr("Kestrel report");
    // The ending is a space, the yyyy-MM-dd date and ".pdf". Its bytes are taken from the limit,
    // and the cut name is trimmed so that no space is left before the ending.
    const QString ending = QLatin1Char(' ') + date.toString(Qt::ISODate) + QStringLiteral(".pdf");
    // A long plan name gives up its end, so that the file system takes the name.
    return fittingStart(name, kMaxFileNameBytes - ending.toUtf8().size()).trimmed() + ending;
}

QStringList ReportContent::pageHeader(const ReportHeading& heading)
{
    const QString name = heading.planName.simplified();
    QString standard;
    // Without a standard the right part of the header stays empty.
    if (heading.standard)
        standard = tr("Video standard: %1")
                       .arg(*heading.standard == VideoStandard::Pal ? QStringLiteral("PAL")
                                                                    : QStringLiteral("NTSC"));
    // A plan whose simplified name is empty is shown as "Untitled plan".
    return {name.isEmpty() ? tr("Untitled plan") : name, heading.date.toString(Qt::ISODate),
            standard};
}

QString ReportContent::pageFooter(int page, int pages)
{
    return tr("Page %1 of %2").arg(page).arg(pages);
}
