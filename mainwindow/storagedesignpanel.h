// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef STORAGEDESIGNPANEL_H
#define STORAGEDESIGNPANEL_H

#include "core/designinputs.h"

#include <QDialog>

#include <memory>

class PlanSession;
class QBarCategoryAxis;
class QStackedBarSeries;
class QValueAxis;
class StorageDesign;
struct Plan;
namespace Ui
{
class StorageDesignPanel;
}

// The storage design of the open plan: its inputs and each group's use and recording, which go
// into the plan as undoable changes, the recorders and disks they need, each group's share, and
// a chart of each recorder's storage by group. Follows every change of the plan while it is open.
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
    void showGroups(const Plan& plan, const StorageDesign& design);
    void showRecorders(const StorageDesign& design);
    void showChart(const StorageDesign& design);
    void onInputChanged();
    // A value typed into the group table; for days, hours and motion, none is the plan's.
    void onGroupEdited(int row, int column, const QVariant& value);

    std::unique_ptr<Ui::StorageDesignPanel> m_ui;
    PlanSession* m_session;
    QStackedBarSeries* m_series = nullptr;
    QBarCategoryAxis* m_recorderAxis = nullptr;
    QValueAxis* m_storageAxis = nullptr;
};

#endif
