// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef PLANSESSION_H
#define PLANSESSION_H

#include "core/calculatorinputs.h"
#include "core/designinputs.h"
#include "core/groupcsv.h"
#include "core/plan.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QUndoStack>

class CapacityCalculation;
class DataCalculatorPage;
class DeviceAddPage;
class DeviceEditor;

// The plan the window shows, as a file: its name and path, whether it has unsaved changes, and
// the undo history of its list and its storage design. The window's pages keep the plan itself
// (the design is kept here, as no page holds it); this reads it from them and puts a plan or an
// earlier state back into them.
class PlanSession : public QObject
{
    Q_OBJECT
public:
    // What an undo step puts back. The path and the calculator's inputs only for an opened plan.
    struct Snapshot {
        Plan plan;
        QString path;
    };

    PlanSession(DeviceEditor* editor, DeviceAddPage* list, DataCalculatorPage* calculator,
                CapacityCalculation* panel, QObject* parent);
    ~PlanSession() override;

    Plan currentPlan() const;
    QString filePath() const { return m_path; }
    // The plan's name, else the file's, else "Untitled".
    QString displayName() const;
    // The plan's name, else the file's; empty for an untitled plan.
    QString givenName() const;
    bool isModified() const;
    QUndoStack* undoStack() { return &m_undoStack; }

    // On failure the plan stays as it was and error says why, naming the file.
    bool open(const QString& path, QString& error);
    bool save(const QString& path, QString& error);
    // The plan a new window starts with, untitled and without a file, as one undo step.
    void startNew();

    // Adds the rows' groups after the list's as one undo step; nothing when a row has an error or
    // the plan would grow beyond its limit. The message names the file.
    bool importGroups(const QList<GroupCsv::Row>& rows, const QString& path, QString& error);

    // Puts a snapshot into the pages without recording it as a change.
    void restore(const Snapshot& snapshot, bool wholePlan);

    // Puts the group in place of the one in that row of the list, as one undo step; nothing for
    // a row there is not or a group that is the same.
    void changeGroup(qsizetype row, const StructDeviceItem& group);
    // Gives the plan these design settings, or none, as one undo step; further changes of the
    // same input join that step.
    void setDesign(const std::optional<DesignInputs>& design);
    // Gives the group in that row of the list these image-detail inputs, as one undo step. False
    // when there is no such row or nothing changes.
    bool setGroupDetail(qsizetype row, const DetailInputs& detail);

signals:
    // The name, the path or the unsaved state may have changed.
    void signalStateChanged();
    // Anything the storage design is worked out from may have changed: the groups, the
    // calculator's inputs or the design settings.
    void signalPlanChanged();

public slots:
    // Called after each change of the list or the standard: makes it one undo step.
    void recordChange(const QString& text);

private:
    // Puts in a whole plan with its path, as one undo step, and counts it as saved.
    void replaceWhole(const Snapshot& next, const QString& text);

    DeviceEditor* m_editor;
    DeviceAddPage* m_list;
    DataCalculatorPage* m_calculator;
    CapacityCalculation* m_panel;
    QUndoStack m_undoStack;
    QString m_path;
    QString m_name;
    CalculatorInputs m_savedInputs; // the calculator's inputs as last opened or saved
    std::optional<DesignInputs> m_design;
    Plan m_last;          // the list, standard and design as the last undo step left them
    const Plan m_newPlan; // as the window started
    bool m_restoring = false;
};

#endif
