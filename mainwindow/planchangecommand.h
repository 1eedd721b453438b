#ifndef PLANCHANGECOMMAND_H
#define PLANCHANGECOMMAND_H

#include "mainwindow/plansession.h"

#include <QUndoCommand>

// One undo step: the plan before and after a change that has already been made. Steps with the
// same id (other than -1) merge, the first one's state before with the last one's after.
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

private:
    PlanSession* m_session;
    PlanSession::Snapshot m_before;
    PlanSession::Snapshot m_after;
    bool m_wholePlan;
    int m_id;
    bool m_done = true; // the change was made before the step was pushed
};

#endif
