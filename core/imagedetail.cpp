// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/imagedetail.h"

#include <QtMath>

#include <algorithm>
#include <cmath>

namespace
{
// std::round takes a half away from zero: 0.25 gives 2.5, then 3, then 0.3.
double oneDecimal(double value)
{
    return std::round(value * 10) / 10;
}

double tanHalf(double degrees)
{
    return std::tan(qDegreesToRadians(degrees) / 2);
}

// A field of view and a lens for a group that had no optics: a common wide-angle camera.
const double kFirstHfovDegrees = 90;
// A 2.8 mm lens on a 5.37 mm sensor sees about 87.6°, close to the 90° given to a new field of
// view.
const double kFirstFocalLengthMm = 2.8;
const double kFirstSensorWidthMm = 5.37;

// Keeps a converted value inside the input's allowed range, so the other form stays valid.
double within(double value, DetailInputs::Range range)
{
    return std::clamp(value, range.minimum, range.maximum);
}

// An exact, case-sensitive match on the name. An unknown name gives null, and the group then has
// no verdict.
const DetailTables::Level* findLevel(const QList<DetailTables::Level>& levels, const QString& name)
{
    for (const DetailTables::Level& level : levels) {
        if (level.name == name)
            return &level;
    }
    return nullptr;
}

// The names lupdate is to offer for translation: those of the shipped level table.
[[maybe_unused]] const char* const kShippedLevelNames[] = {
    QT_TRANSLATE_NOOP("ImageDetail", "Monitor"),  QT_TRANSLATE_NOOP("ImageDetail", "Detect"),
    QT_TRANSLATE_NOOP("ImageDetail", "Observe"),  QT_TRANSLATE_NOOP("ImageDetail", "Recognise"),
    QT_TRANSLATE_NOOP("ImageDetail", "Identify"), QT_TRANSLATE_NOOP("ImageDetail", "Inspect")};
} // namespace

// A 2.8 mm lens on 5.37 mm: atan(5.37 / 5.6) is 43.8°, doubled to 87.6°.
double ImageDetail::lensHfovDegrees(double focalLengthMm, double sensorWidthMm)
{
    return qRadiansToDegrees(2 * std::atan(sensorWidthMm / (2 * focalLengthMm)));
}

double ImageDetail::hfovDegrees(const DetailInputs& inputs)
{
    switch (inputs.optics) {
    case DetailInputs::Optics::FieldOfView:
        return inputs.hfovDegrees;
    case DetailInputs::Optics::Lens:
        return lensHfovDegrees(inputs.focalLengthMm, inputs.sensorWidthMm);
    case DetailInputs::Optics::None:
        break;
    }
    return 0;
}

// At 90° tan of 45° is 1, so at 5 m the scene is 2 × 5 × 1 = 10 m wide.
double ImageDetail::sceneWidthM(double hfovDegrees, double distanceM)
{
    return 2 * distanceM * tanHalf(hfovDegrees);
}

// 1920 px over a 10 m scene gives 192.0 px/m. Rounding to the shown decimal is what the level
// comparisons then use.
double ImageDetail::pixelsPerMetre(int widthPx, double sceneWidthM)
{
    return oneDecimal(widthPx / sceneWidthM);
}

// Every level is checked, and the last one in table order whose threshold the density reaches
// wins. For a table listed lowest first, that is the highest level reached.
int ImageDetail::levelReached(const QList<DetailTables::Level>& levels, double pixelsPerMetre)
{
    int reached = -1;
    for (int i = 0; i < levels.size(); ++i) {
        if (levels.at(i).pixelsPerMetre <= pixelsPerMetre)
            reached = i;
    }
    return reached;
}

// The distance at which the scene is just wide enough to spread the width at the level's density.
// For 1920 px, 250 px/m and 90°, that is 1920 / 500 = 3.84, shown as 3.8 m.
double ImageDetail::farthestDistanceM(int widthPx, double levelPixelsPerMetre, double hfovDegrees)
{
    return oneDecimal(widthPx / (levelPixelsPerMetre * 2 * tanHalf(hfovDegrees)));
}

// The distance scaled by the sensor width, over the pixels per metre of scene. For 5.37 mm, 10 m,
// 250 px/m and 1920 px, that is 6.99, shown as 7.0 mm.
double ImageDetail::focalLengthMm(double sensorWidthMm, double distanceM,
                                  double levelPixelsPerMetre, int widthPx)
{
    return oneDecimal(sensorWidthMm * distanceM * levelPixelsPerMetre / widthPx);
}

DetailInputs ImageDetail::withOptics(const DetailInputs& inputs, DetailInputs::Optics optics)
{
    // The same form leaves every input, the distance included, untouched.
    if (optics == inputs.optics)
        return inputs;
    DetailInputs changed;
    changed.optics = optics;
    changed.requiredLevel = inputs.requiredLevel;
    if (optics == DetailInputs::Optics::None)
        return changed;
    changed.distanceM = inputs.distanceM;
    const bool hadOptics = inputs.optics != DetailInputs::Optics::None;
    // From a lens, the angle it gives is kept at one decimal. From no optics, the common 90° is
    // used.
    if (optics == DetailInputs::Optics::FieldOfView) {
        changed.hfovDegrees =
            hadOptics ? within(oneDecimal(hfovDegrees(inputs)), DetailInputs::kHfovDegrees)
                      : kFirstHfovDegrees;
        return changed;
    }
    // Arriving here means the old form was a field of view or none. The field of view becomes a
    // focal length on the standard sensor, to two decimals: 60° gives 5.37 / (2 × 0.577) = 4.65
    // mm.
    changed.sensorWidthMm = kFirstSensorWidthMm;
    changed.focalLengthMm =
        hadOptics
            ? within(std::round(kFirstSensorWidthMm / (2 * tanHalf(inputs.hfovDegrees)) * 100) /
                         100,
                     DetailInputs::kFocalLengthMm)
            : kFirstFocalLengthMm;
    return changed;
}

ImageDetail ImageDetail::of(const StructDeviceItem& group, const DetailTables& tables)
{
    ImageDetail detail;
    const DetailInputs& inputs = group.detail;
    detail.resolution = group.strResolution;
    detail.hasOptics = inputs.optics != DetailInputs::Optics::None;
    detail.widthPx = tables.widths.value(group.strResolution);
    // Without optics or a known width, only the resolution, the optics flag and the width are set,
    // and missingText then says why.
    if (!detail.hasFigures())
        return detail;
    detail.hfov = hfovDegrees(inputs);
    // The farthest reach of each level needs no distance, so it is worked out before the distance
    // is checked.
    for (const DetailTables::Level& level : tables.levels)
        detail.farthest << Reach{
            level.name, farthestDistanceM(detail.widthPx, level.pixelsPerMetre, detail.hfov)};
    if (!inputs.distanceM)
        return detail;
    detail.sceneWidth = sceneWidthM(detail.hfov, *inputs.distanceM);
    detail.density = pixelsPerMetre(detail.widthPx, *detail.sceneWidth);
    const int reached = levelReached(tables.levels, *detail.density);
    if (reached >= 0)
        detail.level = tables.levels.at(reached).name;
    const DetailTables::Level* required = findLevel(tables.levels, inputs.requiredLevel);
    if (!required)
        return detail;
    // Compares the rounded density, so a shown 250.0 meets a 250 px/m level.
    detail.meets = *detail.density >= required->pixelsPerMetre;
    // Only a lens gets a needed focal length, since a field of view has no sensor width to work
    // from.
    if (inputs.optics == DetailInputs::Optics::Lens)
        detail.neededFocalLength = focalLengthMm(inputs.sensorWidthMm, *inputs.distanceM,
                                                 required->pixelsPerMetre, detail.widthPx);
    return detail;
}

int ImageDetail::shortfalls(const QList<ImageDetail>& details)
{
    int count = 0;
    for (const ImageDetail& detail : details) {
        // A group without a verdict counts as not falling short.
        if (!detail.meets.value_or(true))
            ++count;
    }
    return count;
}

bool ImageDetail::anyOptics(const QList<StructDeviceItem>& groups)
{
    for (const StructDeviceItem& group : groups) {
        if (group.detail.optics != DetailInputs::Optics::None)
            return true;
    }
    return false;
}

QString ImageDetail::levelText(const QString& name)
{
    // The name goes through the translations in this class's context, which the shipped names are
    // marked for. Another name is shown as it stands.
    return name.isEmpty() ? tr("None") : tr(name.toUtf8().constData());
}

QString ImageDetail::decimalText(double value)
{
    return QString::number(value, 'f', 1);
}

QString ImageDetail::opticsText(const DetailInputs& inputs)
{
    switch (inputs.optics) {
    case DetailInputs::Optics::FieldOfView:
        // Fifteen significant digits show the input as typed, as 2.8 rather than 2.800000. Only
        // the derived angle is cut to one decimal.
        return tr("%1°").arg(QString::number(inputs.hfovDegrees, 'g', 15));
    case DetailInputs::Optics::Lens:
        return tr("%1 mm on %2 mm (%3°)")
            .arg(QString::number(inputs.focalLengthMm, 'g', 15),
                 QString::number(inputs.sensorWidthMm, 'g', 15), decimalText(hfovDegrees(inputs)));
    case DetailInputs::Optics::None:
        break;
    }
    return QString();
}

QString ImageDetail::distanceText(const DetailInputs& inputs)
{
    return inputs.distanceM ? tr("%1 m").arg(QString::number(*inputs.distanceM, 'g', 15))
                            : QString();
}

QString ImageDetail::metresText(double metres)
{
    return tr("%1 m").arg(decimalText(metres));
}

QString ImageDetail::densityText(double pixelsPerMetre)
{
    return tr("%1 px/m").arg(decimalText(pixelsPerMetre));
}

QString ImageDetail::millimetresText(double millimetres)
{
    return tr("%1 mm").arg(decimalText(millimetres));
}

QString ImageDetail::meetsText(bool meets)
{
    return meets ? tr("Met") : tr("Not met");
}

QString ImageDetail::missingText() const
{
    // Only a group with optics but no known width has a reason. Without optics, having no figures
    // needs no explanation.
    if (!hasOptics || widthPx > 0)
        return QString();
    return tr("no width is known for resolution %1").arg(resolution);
}
