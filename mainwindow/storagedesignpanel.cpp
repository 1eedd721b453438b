// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/storagedesignpanel.h"

#include "core/plantotals.h"
#include "core/storagedesign.h"
#include "mainwindow/plansession.h"
#include "ui_storagedesignpanel.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QStackedBarSeries>
#include <QStyledItemDelegate>
#include <QValueAxis>

#include <algorithm>
#include <functional>

namespace
{
// The list's order.
const RaidLevel kRaidLevels[] = {RaidLevel::None, RaidLevel::Raid1, RaidLevel::Raid5,
                                 RaidLevel::Raid6, RaidLevel::Raid10};
// The use column's choices in combo order; ChannelUse::None is not offered, so the combo can set a
// group to view, record or both, but never back to none.
const ChannelUse kUses[] = {ChannelUse::LiveView, ChannelUse::Recording, ChannelUse::Both};

// The group table's columns, as the form has them.
enum GroupColumn {
    // Column indexes count from 0 in this order; the delegate and onGroupEdited switch on them, so
    // a change to the form's column order must be made here too.
    kNameColumn,
    kUseColumn,
    kDaysColumn,
    kHoursColumn,
    kMotionColumn,
    kKbpsColumn,
    kShareColumn,
    kStorageColumn
};

// An editable cell's value as its editor starts with it.
const int kValueRole = Qt::UserRole;

// Beyond this many groups the chart's legend would crowd out its bars.
const int kMaxLegendEntries = 12;

// Every column other than days and hours falls to the motion range, so this only gives a right
// answer for the three spin-box columns.
DesignInputs::Range rangeOf(int column)
{
    switch (column) {
    case kDaysColumn:
        return GroupRecording::kDays;
    case kHoursColumn:
        return GroupRecording::kHoursPerDay;
    default:
        return GroupRecording::kMotionPercent;
    }
}

// ChannelUse::None, and any value the switch does not name, gives "None".
QString useText(ChannelUse use)
{
    switch (use) {
    case ChannelUse::LiveView:
        return StorageDesignPanel::tr("View");
    case ChannelUse::Recording:
        return StorageDesignPanel::tr("Record");
    case ChannelUse::Both:
        return StorageDesignPanel::tr("Both");
    case ChannelUse::None:
        break;
    }
    return StorageDesignPanel::tr("None");
}

// Edits a group's use, days, hours and motion share in their cells; the panel takes each value
// into the plan, and the table shows it once the plan has it.
class RecordingDelegate : public QStyledItemDelegate
{
public:
    using Edited = std::function<void(int row, int column, const QVariant& value)>;

    // edited is called only for a value the user actually changed; the delegate never writes the
    // model, so a cell keeps its old text until the plan changes and showPlan redraws it.
    RecordingDelegate(Edited edited, QObject* parent)
        : QStyledItemDelegate(parent), m_edited(std::move(edited))
    {
    }

    // The use column gets a combo whose item data is each ChannelUse as an int, matching the raw
    // value kept in kValueRole; the other editable columns get a spin box.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        if (index.column() == kUseColumn) {
            auto* box = new QComboBox(parent);
            for (ChannelUse use : kUses)
                box->addItem(useText(use), int(use));
            return box;
        }
        const DesignInputs::Range range = rangeOf(index.column());
        auto* box = new QSpinBox(parent);
        // One below the range gives the group the plan's value again.
        box->setRange(range.minimum - 1, range.maximum);
        box->setSpecialValueText(StorageDesignPanel::tr("As the plan"));
        return box;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        // kValueRole holds the number the editor starts from, either the group's own value or the
        // plan's; a use value not in the combo finds no item, and max with 0 falls back to the
        // first entry, View.
        const int value = index.data(kValueRole).toInt();
        if (auto* box = qobject_cast<QComboBox*>(editor))
            box->setCurrentIndex(std::max(0, box->findData(value)));
        else if (auto* spin = qobject_cast<QSpinBox*>(editor))
            spin->setValue(value);
        // A value the box had to bring into its range is no edit of the user's.
        editor->setProperty(kStartProperty, editedValue(editor));
    }

    // Nothing is written into the model. The value goes to the panel only when it differs from the
    // one recorded when the editor opened, so opening a cell that shows the plan's value and
    // closing it unchanged does not give the group an own value.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const QVariant value = editedValue(editor);
        if (value != editor->property(kStartProperty))
            m_edited(index.row(), index.column(), value);
    }

private:
    static constexpr const char* kStartProperty = "startValue";

    // A combo gives its item data. A spin box at its minimum, the "As the plan" position, gives an
    // invalid QVariant, which ownValue reads as no own value.
    static QVariant editedValue(QWidget* editor)
    {
        if (auto* box = qobject_cast<QComboBox*>(editor))
            return box->currentData();
        if (auto* spin = qobject_cast<QSpinBox*>(editor); spin && spin->value() > spin->minimum())
            return spin->value();
        return QVariant();
    }

    Edited m_edited;
};

void setRange(QSpinBox* box, DesignInputs::Range range)
{
    box->setRange(range.minimum, range.maximum);
}

// Setting a box to the value it has would still put the cursor of its text back to the end.
void showValue(QSpinBox* box, int value)
{
    if (box->value() == value)
        return;
    // Blocked so that a value coming from the plan does not emit valueChanged and send
    // onInputChanged straight back into the session as a new change.
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

// Reuses the cell's item: one replaced under an open editor would leave the editor's commit
// without its cell.
QTableWidgetItem* showCell(QTableWidget* table, int row, int column, const QString& text,
                           Qt::Alignment alignment)
{
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        // New cells start read-only; showEditableCell and the use column add the editable flag
        // back on every call.
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        item->setTextAlignment(alignment | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
    item->setText(text);
    return item;
}

// A cell the user edits: its own value, or the plan's shown in italics.
void showEditableCell(QTableWidget* table, int row, int column, int value, bool own)
{
    // The value is also stored under kValueRole, so the editor opens on the number shown, whether
    // it is the group's own value or the plan's.
    QTableWidgetItem* item = showCell(table, row, column, QString::number(value), Qt::AlignRight);
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    item->setData(kValueRole, value);
    QFont font = item->font();
    font.setItalic(!own);
    item->setFont(font);
    // The tooltip is cleared for an own value, since a reused item would otherwise keep the plan's
    // hint.
    item->setToolTip(own ? QString()
                         : StorageDesignPanel::tr("The plan's value; type another for this group "
                                                  "alone."));
}

QString kbpsText(double kbps)
{
    // 'g' with 15 significant digits prints a whole rate without decimals and keeps a large one
    // whole: 1234567.5 shows in full instead of the default 6-digit 1.23457e+06.
    return QString::number(kbps, 'g', 15);
}

// The group's own value for what was typed: none for the plan's, and none either where it had
// none and the typed value is the plan's anyway.
std::optional<int> ownValue(const QVariant& typed, const std::optional<int>& present, int plan)
{
    // Example: the plan's days are 30 and the group has none of its own. Typing 30 gives nullopt,
    // so the group keeps following the plan. If the group already had 20 and 30 is typed, 30 is
    // kept as its own value.
    if (!typed.isValid() || (!present && typed.toInt() == plan))
        return std::nullopt;
    return typed.toInt();
}
} // namespace

// Ranges and combo items are set before showPlan so the first values fall inside their boxes. The
// boxes are connected only after showPlan, so filling them does not write the plan back.
StorageDesignPanel::StorageDesignPanel(PlanSession* session, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::StorageDesignPanel>()), m_session(session)
{
    m_ui->setupUi(this);
    setRange(m_ui->m_spinMotionPercent, DesignInputs::kMotionPercent);
    setRange(m_ui->m_spinDiskTB, DesignInputs::kDiskTB);
    setRange(m_ui->m_spinHotSpares, DesignInputs::kHotSpares);
    setRange(m_ui->m_spinChannelsPerRecorder, DesignInputs::kChannelsPerRecorder);
    setRange(m_ui->m_spinRecorderIncomingMbps, DesignInputs::kRecorderIncomingMbps);
    setRange(m_ui->m_spinBaysPerRecorder, DesignInputs::kBaysPerRecorder);
    setRange(m_ui->m_spinReservePercent, DesignInputs::kReservePercent);
    for (RaidLevel raid : kRaidLevels)
        m_ui->m_comboRaid->addItem(StorageDesign::raidText(raid), int(raid));
    m_ui->m_tableGroups->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ui->m_tableGroups->horizontalHeader()->setSectionResizeMode(kNameColumn,
                                                                  QHeaderView::Stretch);
    // The table owns the delegate; its callback passes each changed cell's row, column and value
    // to onGroupEdited.
    m_ui->m_tableGroups->setItemDelegate(new RecordingDelegate(
        [this](int row, int column, const QVariant& value) { onGroupEdited(row, column, value); },
        m_ui->m_tableGroups));
    m_ui->m_tableRecorders->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_ui->m_tableRecorders->horizontalHeader()->setStretchLastSection(true);
    createChart();
    showPlan();

    for (QSpinBox* box : {m_ui->m_spinMotionPercent, m_ui->m_spinDiskTB, m_ui->m_spinHotSpares,
                          m_ui->m_spinChannelsPerRecorder, m_ui->m_spinRecorderIncomingMbps,
                          m_ui->m_spinBaysPerRecorder, m_ui->m_spinReservePercent})
        connect(box, &QSpinBox::valueChanged, this, &StorageDesignPanel::onInputChanged);
    connect(m_ui->m_comboRaid, &QComboBox::currentIndexChanged, this,
            &StorageDesignPanel::onInputChanged);
    // Remove clears the plan's stored design; showPlan enables the button only while the plan has
    // one.
    connect(m_ui->m_btnRemove, &QPushButton::clicked, session,
            [session] { session->setDesign(std::nullopt); });
    // Every plan change, the panel's own edits included, redraws the whole panel from the session,
    // so the panel holds no copy of the plan.
    connect(session, &PlanSession::signalPlanChanged, this, &StorageDesignPanel::showPlan);
}

StorageDesignPanel::~StorageDesignPanel() = default;

void StorageDesignPanel::createChart()
{
    // The view's own chart: a chart set in its place would leave that one without an owner.
    QChart* chart = m_ui->m_chartView->chart();
    // The series and axes are parented to the chart and kept as members, so showChart can refill
    // them instead of building a new chart.
    m_series = new QStackedBarSeries(chart);
    chart->addSeries(m_series);
    m_recorderAxis = new QBarCategoryAxis(chart);
    m_recorderAxis->setTitleText(tr("Recorder"));
    m_storageAxis = new QValueAxis(chart);
    m_storageAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_storageAxis->setTitleText(tr("GB"));
    chart->addAxis(m_recorderAxis, Qt::AlignBottom);
    chart->addAxis(m_storageAxis, Qt::AlignLeft);
    m_series->attachAxis(m_recorderAxis);
    m_series->attachAxis(m_storageAxis);
    m_ui->m_chartView->setRenderHint(QPainter::Antialiasing);
}

void StorageDesignPanel::showPlan()
{
    // The design is computed and shown whether or not the plan stores one; only the Remove button
    // depends on a design being stored.
    const Plan plan = m_session->currentPlan();
    const StorageDesign design = StorageDesign::of(plan);
    showInputs(design.inputs);
    showFigures(design);
    showGroups(plan, design);
    showRecorders(design);
    showChart(design);
    m_ui->m_btnRemove->setEnabled(plan.design.has_value());
}

void StorageDesignPanel::showInputs(const DesignInputs& inputs)
{
    showValue(m_ui->m_spinMotionPercent, inputs.motionPercent);
    showValue(m_ui->m_spinDiskTB, inputs.diskTB);
    showValue(m_ui->m_spinHotSpares, inputs.hotSpares);
    showValue(m_ui->m_spinChannelsPerRecorder, inputs.channelsPerRecorder);
    showValue(m_ui->m_spinRecorderIncomingMbps, inputs.recorderIncomingMbps);
    showValue(m_ui->m_spinReservePercent, inputs.reservePercent);
    {
        // Fewer bays than the array and its spares need are not offered.
        const QSignalBlocker blocker(m_ui->m_spinBaysPerRecorder);
        // The minimum is set before the value, so the value is not clamped up to an older, higher
        // minimum; raising the minimum can move the value, hence the blocker.
        m_ui->m_spinBaysPerRecorder->setMinimum(
            StorageDesign::minimumBays(inputs.raid, inputs.hotSpares));
    }
    showValue(m_ui->m_spinBaysPerRecorder, inputs.baysPerRecorder);
    const QSignalBlocker blocker(m_ui->m_comboRaid);
    // findData gives -1 for a RAID level not in kRaidLevels, and index -1 leaves the combo with no
    // selection.
    m_ui->m_comboRaid->setCurrentIndex(m_ui->m_comboRaid->findData(int(inputs.raid)));
}

void StorageDesignPanel::showFigures(const StorageDesign& design)
{
    m_ui->m_labelError->setText(design.error);
    // The figure labels below are filled even when there is an error; only the page shown changes.
    m_ui->m_stackFigures->setCurrentWidget(design.error.isEmpty() ? m_ui->m_pageFigures
                                                                  : m_ui->m_pageError);
    m_ui->m_labelSaveHours->setText(tr("%1 h").arg(design.saveHours));
    m_ui->m_labelRecordedChannels->setText(QString::number(design.recordedChannels));
    m_ui->m_labelRecordingKbps->setText(tr("%1 kbps").arg(kbpsText(design.recordingKbps)));
    m_ui->m_labelRequiredTB->setText(tr("%1 TB").arg(design.requiredTB));
    m_ui->m_labelRecorders->setText(QString::number(design.recorders));
    m_ui->m_labelDisksPerRecorder->setText(QString::number(design.disksPerRecorder));
    m_ui->m_labelDisks->setText(QString::number(design.disks));
    m_ui->m_labelUsableTB->setText(tr("%1 TB").arg(design.usableTB));
}

void StorageDesignPanel::showGroups(const Plan& plan, const StorageDesign& design)
{
    QTableWidget* table = m_ui->m_tableGroups;
    // Rows follow design.groups and read plan.groups at the same index, so both lists must be in
    // the same order and plan.groups must have at least as many entries.
    table->setRowCount(int(design.groups.size()));
    for (int row = 0; row < design.groups.size(); ++row) {
        const StorageDesign::GroupShare& share = design.groups.at(row);
        const StructDeviceItem& group = plan.groups.at(row);
        const GroupRecording& own = group.recording;
        showCell(table, row, kNameColumn, share.name, Qt::AlignLeft);
        QTableWidgetItem* use =
            showCell(table, row, kUseColumn, useText(PlanTotals::useOf(group)), Qt::AlignLeft);
        // The use cell is made editable and keeps the raw iViewOrRecording as its start value,
        // which is the same int the combo uses as item data.
        use->setFlags(use->flags() | Qt::ItemIsEditable);
        use->setData(kValueRole, group.iViewOrRecording);
        showEditableCell(table, row, kDaysColumn, share.days, own.days.has_value());
        showEditableCell(table, row, kHoursColumn, share.hoursPerDay, own.hoursPerDay.has_value());
        showEditableCell(table, row, kMotionColumn, share.motionPercent,
                         own.motionPercent.has_value());
        showCell(table, row, kKbpsColumn, kbpsText(share.recordingKbps), Qt::AlignRight);
        showCell(table, row, kShareColumn, share.sharePercent, Qt::AlignRight);
        showCell(table, row, kStorageColumn, share.storageGBText, Qt::AlignRight);
    }
}

void StorageDesignPanel::showRecorders(const StorageDesign& design)
{
    QTableWidget* table = m_ui->m_tableRecorders;
    // setRowCount drops extra rows and adds empty ones; showCell then reuses or creates each cell.
    table->setRowCount(int(design.recorderList.size()));
    for (int row = 0; row < design.recorderList.size(); ++row) {
        const StorageDesign::Recorder& recorder = design.recorderList.at(row);
        const QStringList cells{QString::number(row + 1),
                                QString::number(recorder.channels),
                                recorder.incomingMbps,
                                recorder.storageTB,
                                QString::number(recorder.dataDisks),
                                QString::number(recorder.disks),
                                QString::number(recorder.usableTB),
                                StorageDesign::groupsText(recorder)};
        // Every column but the last, the groups text, is right-aligned; recorders are numbered
        // from 1, the same numbering the chart's categories use.
        for (int column = 0; column < cells.size(); ++column)
            showCell(table, row, column, cells.at(column),
                     column + 1 == cells.size() ? Qt::AlignLeft : Qt::AlignRight);
    }
}

void StorageDesignPanel::showChart(const StorageDesign& design)
{
    // One bar per recorder, stacked by the groups on it in list order.
    QList<QBarSet*> sets;
    // setOf finds a group's bar set by name, so a group spread over several recorders keeps one
    // color across their bars; groups with the same name share one set.
    QHash<QString, QBarSet*> setOf;
    QStringList recorders;
    qreal highest = 0;
    const qsizetype count = design.recorderList.size();
    for (qsizetype r = 0; r < count; ++r) {
        const StorageDesign::Recorder& recorder = design.recorderList.at(r);
        recorders << QString::number(r + 1);
        highest = std::max<qreal>(highest, recorder.storageGB);
        for (const StorageDesign::GroupOnRecorder& group : recorder.groups) {
            QBarSet*& set = setOf[group.name];
            if (!set) {
                set = new QBarSet(group.name.toHtmlEscaped()); // legend labels are rich text
                // A new set gets a zero for every recorder first, so replace(r) has an index to
                // write to and recorders without the group show no segment for it.
                for (qsizetype i = 0; i < count; ++i)
                    set->append(0);
                sets << set;
            }
            set->replace(r, group.storageGB);
        }
    }
    // clear() deletes the sets the series held; append hands the new ones to the series.
    m_series->clear();
    m_series->append(sets);
    m_recorderAxis->clear();
    m_recorderAxis->append(recorders);
    // The max with 1 keeps the axis a real range when there are no recorders or all hold 0 GB;
    // applyNiceNumbers then rounds the top up to a tidy value.
    m_storageAxis->setRange(0, std::max<qreal>(highest, 1));
    m_storageAxis->applyNiceNumbers();
    // With more than kMaxLegendEntries sets, the legend is hidden and the bars keep the space.
    m_ui->m_chartView->chart()->legend()->setVisible(sets.size() <= kMaxLegendEntries);
}

void StorageDesignPanel::onInputChanged()
{
    // Every box is read afresh, not only the one that changed, so the session always receives a
    // complete set of inputs.
    DesignInputs inputs;
    inputs.motionPercent = m_ui->m_spinMotionPercent->value();
    inputs.diskTB = m_ui->m_spinDiskTB->value();
    inputs.raid = RaidLevel(m_ui->m_comboRaid->currentData().toInt());
    inputs.hotSpares = m_ui->m_spinHotSpares->value();
    inputs.channelsPerRecorder = m_ui->m_spinChannelsPerRecorder->value();
    inputs.recorderIncomingMbps = m_ui->m_spinRecorderIncomingMbps->value();
    inputs.reservePercent = m_ui->m_spinReservePercent->value();
    // A larger array or more spares take the bays they need along.
    inputs.baysPerRecorder = std::max(m_ui->m_spinBaysPerRecorder->value(),
                                      StorageDesign::minimumBays(inputs.raid, inputs.hotSpares));
    m_session->setDesign(inputs);
}

void StorageDesignPanel::onGroupEdited(int row, int column, const QVariant& value)
{
    // The row is checked against a fresh copy of the plan, since the group list may have changed
    // while the editor was open.
    const Plan plan = m_session->currentPlan();
    if (row < 0 || row >= plan.groups.size())
        return;
    StructDeviceItem group = plan.groups.at(row);
    GroupRecording& own = group.recording;
    // The plan's days, hours and motion are dereferenced without a check, so planRecording must
    // fill all three.
    const GroupRecording planValues = StorageDesign::planRecording(plan);
    switch (column) {
    case kUseColumn:
        group.iViewOrRecording = value.toInt();
        break;
    case kDaysColumn:
        own.days = ownValue(value, own.days, *planValues.days);
        break;
    case kHoursColumn:
        own.hoursPerDay = ownValue(value, own.hoursPerDay, *planValues.hoursPerDay);
        break;
    case kMotionColumn:
        own.motionPercent = ownValue(value, own.motionPercent, *planValues.motionPercent);
        break;
    // Other columns have no editor; returning here sends no change.
    default:
        return;
    }
    // The whole group goes back to the session, with only the edited field changed.
    m_session->changeGroup(row, group);
}
