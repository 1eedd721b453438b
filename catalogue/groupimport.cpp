// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/groupimport.h"

#include "catalogue/detailtablereader.h"
#include "core/planfile.h"
#include "core/planlimits.h"
#include "core/raterecommendation.h"

#include <algorithm>

GroupImport::GroupImport(VideoStandard standard) : m_standard(standard) {}

void GroupImport::complete(GroupCsv::Row& row)
{
    // A row that already has a parse error is left untouched.
    if (!row.error.isEmpty())
        return;
    StructDeviceItem& group = row.group;
    // An empty scene name marks a fixed-rate group; a scene group's bitrate comes from the scene
    // table instead.
    const bool fixedRate = group.strScenceName.isEmpty();
    // Only a frame rate the file left out is filled in. If the standard lists no rates, value(0)
    // is empty, which groupFault accepts as left out.
    if (fixedRate && !row.given.contains(QLatin1String("frameRate")))
        group.strFrameRate = m_check.frameRates(m_standard).value(0);
    // This runs after the default frame rate is set, so the filled-in value is checked too.
    row.error = m_check.groupFault(group, m_standard);
    // A bitrate the file supplied is kept as given, with no recommendation.
    if (!row.error.isEmpty() || row.given.contains(QLatin1String("bitrateKbps")))
        return;
    group.dBitrate = recommendedRate(group);
    // Zero or below counts as the catalogue recommending nothing.
    if (group.dBitrate <= 0)
        row.error = tr("bitrateKbps: is missing, and the catalogue recommends none for this group");
}

double GroupImport::recommendedRate(const StructDeviceItem& group)
{
    if (!group.strScenceName.isEmpty())
        return m_files.sceneBitrate(group.strScenceName, group.strEncodeType, group.strResolution);
    RateRecommendation::Query query;
    query.encoding = group.strEncodeType;
    query.standard = m_standard;
    query.resolution = group.strResolution;
    // Any device type other than "DVR" is queried as a camera.
    query.kind =
        group.strDeviceType == QLatin1String("DVR") ? DeviceKind::Recorder : DeviceKind::Camera;
    // indexOf gives -1 when the rate is not in the standard's list; the text is passed along as
    // well.
    query.frameRatePosition = int(m_check.frameRates(m_standard).indexOf(group.strFrameRate));
    query.frameRateText = group.strFrameRate;
    return RateRecommendation::recommended(query, SceneComplexity(group.iSceneComplexity),
                                           m_tables.rateLookup());
}

bool GroupImport::read(const QString& path, VideoStandard standard, QList<GroupCsv::Row>& rows,
                       QString& error)
{
    QList<GroupCsv::Row> read;
    if (!GroupCsv::read(path, read, error, DetailTableReader::read().levelNames()))
        return false;
    GroupImport import(standard);
    for (GroupCsv::Row& row : read)
        import.complete(row);
    // rows is assigned only after every row is completed, and it is untouched when GroupCsv::read
    // fails.
    rows = read;
    return true;
}

bool GroupImport::appendTo(Plan& plan, const QList<GroupCsv::Row>& rows, const QString& path,
                           QString& error)
{
    // The first row with an error is reported, and nothing is appended, so the plan stays as it
    // was.
    const auto bad = std::find_if(rows.cbegin(), rows.cend(),
                                  [](const GroupCsv::Row& row) { return !row.error.isEmpty(); });
    if (bad != rows.cend()) {
        error = GroupCsv::rowMessage(path, *bad);
        return false;
    }
    // The limit is checked on the combined count of existing and new groups.
    const QString countFault = PlanLimits::groupCountFault(plan.groups.size() + rows.size());
    if (!countFault.isEmpty()) {
        error = PlanFile::fileMessage(path, countFault);
        return false;
    }
    // Numbering continues after the largest existing number without filling gaps: a plan numbered
    // 1 and 4 gives the new rows 5 and 6, and an empty plan gives 1, 2 and so on.
    int number = 0;
    for (const StructDeviceItem& group : std::as_const(plan.groups))
        number = std::max(number, group.iChannelGroupNumber);
    for (const GroupCsv::Row& row : rows) {
        StructDeviceItem group = row.group;
        group.iChannelGroupNumber = ++number;
        group.strChannelName = PlanFile::numberedName(PlanFile::typedName(row.group), number);
        plan.groups << group;
    }
    return true;
}
