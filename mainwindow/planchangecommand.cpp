// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/planchangecommand.h"

// Trims the groups to the run that differs: before A B C D and after A X D give m_at 1 and one
// shared group at the end, so the kept runs are B C and X; the other parts of both snapshots stay
// whole.
PlanChangeCommand::PlanChangeCommand(PlanSession* session, const PlanSession::Snapshot& before,
                                     const PlanSession::Snapshot& after, bool wholePlan,
                                     const QString& text, int id)
    : QUndoCommand(text), m_session(session), m_before(before), m_after(after),
      m_wholePlan(wholePlan), m_id(id)
{
    if (wholePlan)
        return;
    const QList<StructDeviceItem>& from = before.plan.groups;
    const QList<StructDeviceItem>& to = after.plan.groups;
    const qsizetype shorter = std::min(from.size(), to.size());
    while (m_at < shorter && from.at(m_at) == to.at(m_at))
        ++m_at;
    qsizetype same = 0;
    // The bound keeps the shared end from overlapping the shared start: A A becoming A A A gives
    // m_at 2, no shared end, and runs of nothing and A.
    while (same < shorter - m_at && from.at(from.size() - 1 - same) == to.at(to.size() - 1 - same))
        ++same;
    m_before.plan.groups = from.mid(m_at, from.size() - m_at - same);
    m_after.plan.groups = to.mid(m_at, to.size() - m_at - same);
}

bool PlanChangeCommand::mergeWith(const QUndoCommand* other)
{
    // The stack only offers steps of the same id, all made by this class. Runs of groups join
    // only where the next step starts from this one's result.
    const auto* next = static_cast<const PlanChangeCommand*>(other);
    if (next->m_wholePlan != m_wholePlan)
        return false;
    // Joining needs the same start and the next step's old run equal to this one's new run;
    // m_before stays, so one undo returns to the first step's state.
    if (!m_wholePlan && (next->m_at != m_at || next->m_before.plan.groups != m_after.plan.groups))
        return false;
    m_after = next->m_after;
    return true;
}

void PlanChangeCommand::applyTo(QList<StructDeviceItem>& groups) const
{
    Q_ASSERT(!m_wholePlan);
    groups.remove(m_at, m_before.plan.groups.size());
    qsizetype at = m_at;
    for (const StructDeviceItem& group : m_after.plan.groups)
        groups.insert(at++, group);
}

void PlanChangeCommand::undo()
{
    restore(m_before, m_after.plan.groups.size());
    m_done = false;
}

void PlanChangeCommand::redo()
{
    // QUndoStack::push calls redo once; m_done skips it, as the change is already in the pages.
    if (!m_done)
        restore(m_after, m_before.plan.groups.size());
    m_done = true;
}

void PlanChangeCommand::restore(const PlanSession::Snapshot& state, qsizetype replacedCount)
{
    if (m_wholePlan) {
        m_session->restore(state, true);
        return;
    }
    PlanSession::Snapshot whole = state;
    const QList<StructDeviceItem> present = m_session->currentPlan().groups;
    // The present list holds the other run at m_at: with present A X D, undo builds A, then B C,
    // then D.
    whole.plan.groups =
        present.mid(0, m_at) + state.plan.groups + present.mid(m_at + replacedCount);
    m_session->restore(whole, false);
}
