#ifndef PLANCHANGECOMMAND_H
#define PLANCHANGECOMMAND_H

#include "mainwindow/plansession.h"

#include <QUndoCommand>

// One undo step: the plan before and after a change that has already been made. A step within
// the open plan keeps only the run of groups that changed, so a long history of a large plan
// costs memory by its changes, not by the size of the list at each of them.
class PlanChangeCommand : public QUndoCommand
{
public:
    PlanChangeCommand(PlanSession* session, const PlanSession::Snapshot& before,
                      const PlanSession::Snapshot& after, bool wholePlan, const QString& text);

    void undo() override;
    void redo() override;

private:
    // Puts the state back: for a step within the plan, the present list with the changed run
    // replaced by the one kept in state.
    void restore(const PlanSession::Snapshot& state, qsizetype replacedCount);

    PlanSession* m_session;
    PlanSession::Snapshot m_before;
    PlanSession::Snapshot m_after;
    qsizetype m_at = 0; // where the changed run starts, in both lists
    bool m_wholePlan;
    bool m_done = true; // the change was made before the step was pushed
};

#endif
