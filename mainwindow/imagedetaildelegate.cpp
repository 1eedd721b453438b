// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/imagedetaildelegate.h"

#include "core/detailinputs.h"
#include "core/imagedetail.h"

#include <QComboBox>
#include <QDoubleSpinBox>

namespace
{
// The optics' forms in the order the Optics list offers them; each entry's data is the enum's int
// value.
const DetailInputs::Optics kOptics[] = {
    DetailInputs::Optics::None, DetailInputs::Optics::FieldOfView, DetailInputs::Optics::Lens};

// A number box limited to the given range, with that many decimals and a unit suffix.
QDoubleSpinBox* numberBox(QWidget* parent, DetailInputs::Range range, int decimals,
                          const QString& suffix)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setRange(range.minimum, range.maximum);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    return box;
}
} // namespace

ImageDetailDelegate::ImageDetailDelegate(const QList<DetailTables::Level>& levels, QObject* parent)
    : QStyledItemDelegate(parent), m_levels(levels)
{
}

QString ImageDetailDelegate::opticsName(int optics)
{
    // An int outside the known forms leaves the switch and reads as None, just as None itself
    // does.
    switch (DetailInputs::Optics(optics)) {
    case DetailInputs::Optics::FieldOfView:
        return tr("Field of view");
    case DetailInputs::Optics::Lens:
        return tr("Lens and sensor");
    case DetailInputs::Optics::None:
        break;
    }
    return tr("None");
}

QWidget* ImageDetailDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                           const QModelIndex& index) const
{
    switch (index.column()) {
    case Optics: {
        auto* box = new QComboBox(parent);
        for (DetailInputs::Optics optics : kOptics)
            box->addItem(opticsName(int(optics)), int(optics));
        return box;
    }
    case RequiredLevel: {
        auto* box = new QComboBox(parent);
        // The first entry, None, carries an empty string, so no required level is stored as empty
        // text; each level carries its name as data.
        box->addItem(tr("None"), QString());
        for (const DetailTables::Level& level : m_levels)
            box->addItem(ImageDetail::levelText(level.name), level.name);
        return box;
    }
    case FieldOfView:
        return numberBox(parent, DetailInputs::kHfovDegrees, 1, tr("°"));
    case FocalLength:
        return numberBox(parent, DetailInputs::kFocalLengthMm, 2, tr(" mm"));
    case SensorWidth:
        return numberBox(parent, DetailInputs::kSensorWidthMm, 2, tr(" mm"));
    case Distance: {
        // Its lowest value stands for no distance.
        auto* box = numberBox(parent, {0, DetailInputs::kDistanceM.maximum}, 2, tr(" m"));
        box->setSpecialValueText(tr("None"));
        return box;
    }
    default:
        // The group, the resolution and the derived figures get no editor.
        return nullptr;
    }
}

void ImageDetailDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = index.data(ValueRole);
    // A value the list lacks makes findData return -1, which max turns into the first entry; for a
    // number box, an empty or non-numeric value reads as 0.
    if (auto* box = qobject_cast<QComboBox*>(editor))
        box->setCurrentIndex(std::max(0, box->findData(value)));
    else if (auto* number = qobject_cast<QDoubleSpinBox*>(editor))
        number->setValue(value.toDouble());
}

void ImageDetailDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // Only ValueRole is written, once, when the editor closes.
        model->setData(index, box->currentData(), ValueRole);
    } else if (auto* number = qobject_cast<QDoubleSpinBox*>(editor)) {
        // interpretText takes in text that is still being typed, so the value written is the one
        // the box shows.
        number->interpretText();
        model->setData(index, number->value(), ValueRole);
    }
}
