// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef STORAGEDESIGNPANEL_H
#define STORAGEDESIGNPANEL_H

#include "core/designinputs.h"

#include <QDialog>

#include <memory>

class PlanSession;
class QBarCategoryAxis;
class QBarSeries;
class QValueAxis;
class StorageDesign;
namespace Ui
{
class StorageDesignPanel;
}

// The storage design of the open plan: its inputs, which go into the plan as undoable changes,
// the recorders and disks they need, each group's share, and a chart of each group's storage.
// Follows every change of the plan while it is open.
class StorageDesignPanel : public QDialog
{
    Q_OBJECT
public:
    StorageDesignPanel(PlanSession* session, QWidget* parent);
    ~StorageDesignPanel() override;

private:
    void createChart();
    void showPlan();
    void showInputs(const DesignInputs& inputs);
    void showFigures(const StorageDesign& design);
    void showGroups(const StorageDesign& design);
    void onInputChanged();

    std::unique_ptr<Ui::StorageDesignPanel> m_ui;
    PlanSession* m_session;
    QBarSeries* m_series = nullptr;
    QBarCategoryAxis* m_groupAxis = nullptr;
    QValueAxis* m_storageAxis = nullptr;
};

#endif
