// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef PLANCHANGECOMMAND_H
#define PLANCHANGECOMMAND_H

#include "mainwindow/plansession.h"

#include <QUndoCommand>

// One undo step: the plan before and after a change that has already been made. A step within
// the open plan keeps only the run of groups that changed, so a long history of a large plan
// costs memory by its changes, not by the size of the list at each of them. Steps with the same
// id (other than -1) merge, the first one's state before with the last one's after.
class PlanChangeCommand : public QUndoCommand
{
public:
    PlanChangeCommand(PlanSession* session, const PlanSession::Snapshot& before,
                      const PlanSession::Snapshot& after, bool wholePlan, const QString& text,
                      int id = -1);

    void undo() override;
    void redo() override;
    int id() const override { return m_id; }
    bool mergeWith(const QUndoCommand* other) override;
    // For a step within the plan: makes the same change to a copy of the groups as they were
    // before it, by replacing the run.
    void applyTo(QList<StructDeviceItem>& groups) const;

private:
    // Puts the state back: for a step within the plan, the present list with the changed run
    // replaced by the one kept in state.
    void restore(const PlanSession::Snapshot& state, qsizetype replacedCount);

    PlanSession* m_session;
    PlanSession::Snapshot m_before;
    PlanSession::Snapshot m_after;
    qsizetype m_at = 0; // where the changed run starts, in both lists
    bool m_wholePlan;
    int m_id;
    bool m_done = true; // the change was made before the step was pushed
};

#endif
