#ifndef PLANCHANGECOMMAND_H
#define PLANCHANGECOMMAND_H

#include "mainwindow/plansession.h"

#include <QUndoCommand>

// One undo step: the plan before and after a change that has already been made.
class PlanChangeCommand : public QUndoCommand
{
public:
    PlanChangeCommand(PlanSession* session, const PlanSession::Snapshot& before,
                      const PlanSession::Snapshot& after, bool wholePlan, const QString& text);

    void undo() override;
    void redo() override;

private:
    PlanSession* m_session;
    PlanSession::Snapshot m_before;
    PlanSession::Snapshot m_after;
    bool m_wholePlan;
    bool m_done = true; // the change was made before the step was pushed
};

#endif
