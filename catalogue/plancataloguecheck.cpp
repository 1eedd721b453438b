// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/plancataloguecheck.h"

#include "catalogue/bitratetable.h"
#include "catalogue/cataloguefiles.h"
#include "catalogue/detailtablereader.h"
#include "core/planfile.h"

namespace
{
// An empty text is a value the file left out; the editor keeps its own choice then.
bool offered(const QString& value, const QStringList& options)
{
    // An empty value passes whatever the list holds.
    return value.isEmpty() || options.contains(value);
}

// For example, the key frameRate with the value "24" gives: frameRate: "24" is not one of followed
// by the options joined with ", ".
QString notOffered(const char* key, const QString& value, const QStringList& options)
{
    return PlanCatalogueCheck::tr("%1: \"%2\" is not one of %3")
        .arg(QLatin1String(key), value, options.join(QLatin1String(", ")));
}
} // namespace

// Both lists are read once here. The resolution lists gather every encoding, so a group passes if
// any encoding's table lists its resolution.
PlanCatalogueCheck::PlanCatalogueCheck()
{
    const BitrateTable tables;
    m_cameraResolutions = tables.resolutionsOfAllEncodings(static_cast<int>(DeviceKind::Camera));
    m_recorderResolutions =
        tables.resolutionsOfAllEncodings(static_cast<int>(DeviceKind::Recorder));
    const CatalogueFiles files;
    files.frameRates(m_palFrameRates, false);
    files.frameRates(m_ntscFrameRates, true);
}

bool PlanCatalogueCheck::check(const Plan& plan, QString& error) const
{
    // This stops at the first fault, so error names one group only, for example
    // groups[2].resolution: … for the third group.
    for (int i = 0; i < plan.groups.size(); ++i) {
        const QString fault = groupFault(plan.groups.at(i), plan.standard);
        if (!fault.isEmpty()) {
            error = QStringLiteral("groups[%1].%2").arg(i).arg(fault);
            return false;
        }
    }
    return true;
}

QString PlanCatalogueCheck::groupFault(const StructDeviceItem& group, VideoStandard standard) const
{
    // Only the exact text "DVR" selects the recorder list; every other device type is checked as a
    // camera.
    const QStringList& resolutions =
        group.strDeviceType == QLatin1String("DVR") ? m_recorderResolutions : m_cameraResolutions;
    // Resolution is checked before frame rate, so a group wrong in both reports only the
    // resolution.
    if (!offered(group.strResolution, resolutions))
        return notOffered("resolution", group.strResolution, resolutions);
    const QStringList& rates = frameRates(standard);
    if (!offered(group.strFrameRate, rates))
        return notOffered("frameRate", group.strFrameRate, rates);
    return QString();
}

const QStringList& PlanCatalogueCheck::frameRates(VideoStandard standard) const
{
    // Any standard other than Ntsc gets the PAL rates.
    return standard == VideoStandard::Ntsc ? m_ntscFrameRates : m_palFrameRates;
}

bool PlanCatalogueCheck::read(const QString& path, Plan& plan, QString& error)
{
    Plan opened;
    if (!PlanFile::read(path, opened, error, DetailTableReader::read().levelNames()))
        return false;
    QString message;
    // Each call builds a new check and so reads the catalogue again; the check's message is
    // prefixed with the file by fileMessage.
    if (!PlanCatalogueCheck().check(opened, message)) {
        error = PlanFile::fileMessage(path, message);
        return false;
    }
    plan = opened;
    return true;
}
