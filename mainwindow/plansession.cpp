// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/plansession.h"

#include "calc/datacalculatorpage.h"
#include "catalogue/groupimport.h"
#include "catalogue/plancataloguecheck.h"
#include "core/planfile.h"
#include "devices/deviceaddpage.h"
#include "devices/deviceeditor.h"
#include "mainwindow/capacitycalculation.h"
#include "mainwindow/planchangecommand.h"

#include <QFileInfo>

#include <iterator>

namespace
{
// Undo steps of one design input merge; each input has its own id.
const int kDesignStepId = 1000;

// The one input changed from a to b, as an undo step id; -1 when none or several changed.
int designStepId(const DesignInputs& a, const DesignInputs& b)
{
    const bool changed[] = {a.motionPercent != b.motionPercent,
                            a.diskTB != b.diskTB,
                            a.raid != b.raid,
                            a.hotSpares != b.hotSpares,
                            a.channelsPerRecorder != b.channelsPerRecorder,
                            a.recorderIncomingMbps != b.recorderIncomingMbps,
                            a.baysPerRecorder != b.baysPerRecorder,
                            a.reservePercent != b.reservePercent};
    int id = -1;
    for (int i = 0; i < int(std::size(changed)); ++i) {
        if (!changed[i])
            continue;
        if (id >= 0)
            return -1;
        id = kDesignStepId + i;
    }
    return id;
}
} // namespace

PlanSession::PlanSession(DeviceEditor* editor, DeviceAddPage* list, DataCalculatorPage* calculator,
                         CapacityCalculation* panel, QObject* parent)
    : QObject(parent), m_editor(editor), m_list(list), m_calculator(calculator), m_panel(panel),
      m_savedInputs(calculator->inputs()), m_last(currentPlan()), m_newPlan(m_last)
{
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, &PlanSession::signalStateChanged);
    connect(calculator, &DataCalculatorPage::signalInputsChanged, this,
            &PlanSession::signalStateChanged);
    connect(calculator, &DataCalculatorPage::signalInputsChanged, this,
            &PlanSession::signalPlanChanged);
    connect(list, &DeviceAddPage::SignalDeviceChanged, this, &PlanSession::signalPlanChanged);
}

PlanSession::~PlanSession()
{
    // The stack goes after the other members and reports its last clean change as it goes; the
    // window must not read this half-destroyed session then.
    m_undoStack.disconnect(this);
}

Plan PlanSession::currentPlan() const
{
    Plan plan;
    plan.name = m_name;
    plan.standard = m_editor->standard();
    plan.groups = m_list->deviceItems();
    plan.calculator = m_calculator->inputs();
    plan.design = m_design;
    return plan;
}

QString PlanSession::displayName() const
{
    const QString name = givenName();
    return name.isEmpty() ? tr("Untitled") : name;
}

QString PlanSession::givenName() const
{
    if (!m_name.isEmpty())
        return m_name;
    return m_path.isEmpty() ? QString() : QFileInfo(m_path).completeBaseName();
}

bool PlanSession::isModified() const
{
    return !m_undoStack.isClean() || m_calculator->inputs() != m_savedInputs;
}

bool PlanSession::open(const QString& path, QString& error)
{
    Snapshot opened{Plan(), path};
    if (!PlanCatalogueCheck::read(path, opened.plan, error))
        return false;
    replaceWhole(opened, tr("Open Plan"));
    return true;
}

void PlanSession::startNew()
{
    replaceWhole(Snapshot{m_newPlan, QString()}, tr("New Plan"));
}

void PlanSession::replaceWhole(const Snapshot& next, const QString& text)
{
    const Snapshot before{currentPlan(), m_path};
    restore(next, true);
    m_undoStack.push(new PlanChangeCommand(this, before, next, true, text));
    m_undoStack.setClean();
    m_savedInputs = m_calculator->inputs();
    emit signalStateChanged();
}

bool PlanSession::save(const QString& path, QString& error)
{
    const Plan plan = currentPlan();
    if (!PlanFile::write(path, plan, error))
        return false;
    m_path = path;
    m_undoStack.setClean();
    m_savedInputs = plan.calculator;
    emit signalStateChanged();
    return true;
}

bool PlanSession::importGroups(const QList<GroupCsv::Row>& rows, const QString& path,
                               QString& error)
{
    const Snapshot before{currentPlan(), m_path};
    Snapshot after = before;
    if (!GroupImport::appendTo(after.plan, rows, path, error))
        return false;
    restore(after, false);
    m_undoStack.push(new PlanChangeCommand(this, before, after, false, tr("Import Groups")));
    return true;
}

void PlanSession::restore(const Snapshot& snapshot, bool wholePlan)
{
    m_restoring = true;
    const Plan& plan = snapshot.plan;
    // First, so the figures worked out on the list's signals below are those of this design.
    m_design = plan.design;
    if (wholePlan) {
        m_name = plan.name;
        m_path = snapshot.path;
        // Before the groups, so the results the new groups send are those of these inputs.
        m_calculator->setInputs(plan.calculator);
    }
    // The switch converts the present groups; the snapshot's replace them right after.
    m_editor->setStandard(plan.standard);
    m_list->replaceDeviceItems(plan.groups);
    QList<int> numbers;
    for (const StructDeviceItem& group : plan.groups)
        numbers << group.iChannelGroupNumber;
    m_editor->reserveChannelGroupNumbers(numbers);
    if (!plan.groups.isEmpty())
        m_panel->showNormalPage();
    m_last = currentPlan();
    m_restoring = false;
    emit signalStateChanged();
    emit signalPlanChanged();
}

void PlanSession::recordChange(const QString& text)
{
    if (m_restoring)
        return;
    const Plan now = currentPlan();
    if (now.groups == m_last.groups && now.standard == m_last.standard)
        return;
    auto* step =
        new PlanChangeCommand(this, Snapshot{m_last, m_path}, Snapshot{now, m_path}, false, text);
    // The last state keeps groups of its own, changed by the step: sharing the list's would
    // have the list copy all its groups on its next change.
    QList<StructDeviceItem> groups = std::move(m_last.groups);
    step->applyTo(groups);
    m_last = now;
    m_last.groups = std::move(groups);
    m_undoStack.push(step);
}

void PlanSession::changeGroup(qsizetype row, const StructDeviceItem& group)
{
    const long long id = m_list->idAt(row);
    if (id == 0 || m_list->deviceItems().at(row) == group)
        return;
    m_list->updateDeviceItem(id, group);
    recordChange(tr("Change Group Recording"));
}

void PlanSession::setDesign(const std::optional<DesignInputs>& design)
{
    const DesignInputs before = m_design.value_or(DesignInputs());
    // From none to the defaults changes no figure: the design is set once an input differs.
    if (design ? *design == before : !m_design)
        return;
    const Snapshot from{currentPlan(), m_path};
    m_design = design;
    m_last = currentPlan();
    const int id = design ? designStepId(before, *design) : -1;
    m_undoStack.push(new PlanChangeCommand(
        this, from, Snapshot{m_last, m_path}, false,
        design ? tr("Change Storage Design") : tr("Remove Storage Design"), id));
    emit signalPlanChanged();
}

bool PlanSession::setGroupDetail(qsizetype row, const DetailInputs& detail)
{
    const QList<StructDeviceItem> groups = m_list->deviceItems();
    if (row < 0 || row >= groups.size() || groups.at(row).detail == detail)
        return false;
    StructDeviceItem group = groups.at(row);
    group.detail = detail;
    // The list keeps its groups under ids that grow with the rows.
    m_list->updateDeviceItem(m_list->getDeviceData().keys().at(row), group);
    recordChange(tr("Change Image Detail"));
    return true;
}
