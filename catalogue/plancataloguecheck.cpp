// SPDX-License-Identifier: GPL-3.0-or-later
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
    return value.isEmpty() || options.contains(value);
}

QString notOffered(int group, const char* key, const QString& value, const QStringList& options)
{
    return PlanCatalogueCheck::tr("groups[%1].%2: \"%3\" is not one of %4")
        .arg(group)
        .arg(QLatin1String(key), value, options.join(QLatin1String(", ")));
}
} // namespace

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
    const QStringList& frameRates =
        plan.standard == VideoStandard::Ntsc ? m_ntscFrameRates : m_palFrameRates;
    for (int i = 0; i < plan.groups.size(); ++i) {
        const StructDeviceItem& group = plan.groups.at(i);
        const QStringList& resolutions = group.strDeviceType == QLatin1String("DVR")
                                             ? m_recorderResolutions
                                             : m_cameraResolutions;
        if (!offered(group.strResolution, resolutions)) {
            error = notOffered(i, "resolution", group.strResolution, resolutions);
            return false;
        }
        if (!offered(group.strFrameRate, frameRates)) {
            error = notOffered(i, "frameRate", group.strFrameRate, frameRates);
            return false;
        }
    }
    return true;
}

bool PlanCatalogueCheck::read(const QString& path, Plan& plan, QString& error)
{
    Plan opened;
    if (!PlanFile::read(path, opened, error, DetailTableReader::read().levelNames()))
        return false;
    QString message;
    if (!PlanCatalogueCheck().check(opened, message)) {
        error = PlanFile::fileMessage(path, message);
        return false;
    }
    plan = opened;
    return true;
}
