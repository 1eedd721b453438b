#include "mainwindow/planchangecommand.h"

PlanChangeCommand::PlanChangeCommand(PlanSession* session, const PlanSession::Snapshot& before,
                                     const PlanSession::Snapshot& after, bool wholePlan,
                                     const QString& text)
    : QUndoCommand(text), m_session(session), m_before(before), m_after(after),
      m_wholePlan(wholePlan)
{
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
