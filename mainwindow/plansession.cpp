#include "mainwindow/plansession.h"

#include "mainwindow/capacitycalculation.h"
#include "calc/datacalculatorpage.h"
#include "core/planfile.h"
#include "devices/deviceaddpage.h"
#include "devices/deviceeditor.h"
#include "mainwindow/planchangecommand.h"

#include <QFileInfo>

PlanSession::PlanSession(DeviceEditor* editor, DeviceAddPage* list, DataCalculatorPage* calculator,
                         CapacityCalculation* panel, QObject* parent)
    : QObject(parent), m_editor(editor), m_list(list), m_calculator(calculator), m_panel(panel),
      m_savedInputs(calculator->inputs()), m_last(currentPlan())
{
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, &PlanSession::signalStateChanged);
    connect(calculator, &DataCalculatorPage::signalInputsChanged, this,
            &PlanSession::signalStateChanged);
}

Plan PlanSession::currentPlan() const
{
    Plan plan;
    plan.name = m_name;
    plan.standard = m_editor->standard();
    plan.groups = m_list->deviceItems();
    plan.calculator = m_calculator->inputs();
    return plan;
}

QString PlanSession::displayName() const
{
    if (!m_name.isEmpty())
        return m_name;
    if (!m_path.isEmpty())
        return QFileInfo(m_path).completeBaseName();
    return tr("Untitled");
}

bool PlanSession::isModified() const
{
    return !m_undoStack.isClean() || m_calculator->inputs() != m_savedInputs;
}

bool PlanSession::open(const QString& path, QString& error)
{
    Snapshot opened{Plan(), path};
    if (!PlanFile::read(path, opened.plan, error))
        return false;
    const Snapshot before{currentPlan(), m_path};
    restore(opened, true);
    m_undoStack.push(new PlanChangeCommand(this, before, opened, true, tr("Open Plan")));
    m_undoStack.setClean();
    m_savedInputs = m_calculator->inputs();
    emit signalStateChanged();
    return true;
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

void PlanSession::restore(const Snapshot& snapshot, bool wholePlan)
{
    m_restoring = true;
    const Plan& plan = snapshot.plan;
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
}

void PlanSession::recordChange(const QString& text)
{
    if (m_restoring)
        return;
    const Plan now = currentPlan();
    if (now.groups == m_last.groups && now.standard == m_last.standard)
        return;
    m_undoStack.push(
        new PlanChangeCommand(this, Snapshot{m_last, m_path}, Snapshot{now, m_path}, false, text));
    m_last = now;
}
