#include "mainwindow/planchangecommand.h"

PlanChangeCommand::PlanChangeCommand(PlanSession* session, const PlanSession::Snapshot& before,
                                     const PlanSession::Snapshot& after, bool wholePlan,
                                     const QString& text, int id)
    : QUndoCommand(text), m_session(session), m_before(before), m_after(after),
      m_wholePlan(wholePlan), m_id(id)
{
}

bool PlanChangeCommand::mergeWith(const QUndoCommand* other)
{
    // The stack only offers steps of the same id, all made by this class.
    m_after = static_cast<const PlanChangeCommand*>(other)->m_after;
    return true;
}

void PlanChangeCommand::undo()
{
    m_session->restore(m_before, m_wholePlan);
    m_done = false;
}

void PlanChangeCommand::redo()
{
    if (!m_done)
        m_session->restore(m_after, m_wholePlan);
    m_done = true;
}
