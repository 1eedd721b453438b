// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef IMAGEDETAILDELEGATE_H
#define IMAGEDETAILDELEGATE_H

#include "core/detailtables.h"

#include <QStyledItemDelegate>

// The editors of the image detail panel's input columns: a list for the optics' form and the
// required level, a number box within the plan file's range for the figures. An edit ends in the
// cell's ValueRole, once, when the editor closes, so that it makes one change of the plan.
class ImageDetailDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    enum Column {
        Group,
        Resolution,
        Optics,
        FieldOfView,
        FocalLength,
        SensorWidth,
        Distance,
        RequiredLevel,
        Density,
        SceneWidth,
        LevelReached,
        RequiredDetail,
        NeededLens,
        ColumnCount
    };
    static constexpr int ValueRole = Qt::UserRole;

    ImageDetailDelegate(const QList<DetailTables::Level>& levels, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

    // The optics' forms as the list offers them.
    static QString opticsName(int optics);

private:
    QList<DetailTables::Level> m_levels;
};

#endif
