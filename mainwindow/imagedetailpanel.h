// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef IMAGEDETAILPANEL_H
#define IMAGEDETAILPANEL_H

#include "core/detailtables.h"
#include "core/imagedetail.h"
#include "core/structdeviceitem.h"

#include <QDialog>
#include <QList>

#include <memory>

class PlanSession;
class QTableWidgetItem;
namespace Ui
{
class ImageDetailPanel;
}

// The image detail of the open plan's groups: each group's optics, target distance and required
// level, which go into the plan as undoable changes, the pixel density and level of detail they
// give, a mark on each group short of its level, and how far off each level can be had for the
// selected group. Follows every change of the plan while it is shown; hidden, it leaves a large
// plan's changes alone and catches up when shown again.
class ImageDetailPanel : public QDialog
{
    Q_OBJECT
public:
    ImageDetailPanel(PlanSession* session, QWidget* parent);
    ~ImageDetailPanel() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createDistanceColumns();
    void showPlan();
    void showGroup(int row);
    void showDistances();
    // Sets a cell's text and, for an input, its value; the cells stay, so an editor that is
    // just handing its value over never loses its item.
    QTableWidgetItem* setCell(int row, int column, const QString& text, bool editable = false,
                              const QVariant& value = QVariant());
    void onItemChanged(QTableWidgetItem* item);

    std::unique_ptr<Ui::ImageDetailPanel> m_ui;
    PlanSession* m_session;
    DetailTables m_tables;
    QList<StructDeviceItem> m_groups; // as shown
    QList<ImageDetail> m_details;
};

#endif
