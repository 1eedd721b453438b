// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/storagedesignpanel.h"

#include "core/storagedesign.h"
#include "mainwindow/plansession.h"
#include "ui_storagedesignpanel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QValueAxis>

#include <algorithm>

namespace
{
// The list's order.
const RaidLevel kRaidLevels[] = {RaidLevel::None, RaidLevel::Raid1, RaidLevel::Raid5,
                                 RaidLevel::Raid6, RaidLevel::Raid10};

void setRange(QSpinBox* box, DesignInputs::Range range)
{
    box->setRange(range.minimum, range.maximum);
}

// Setting a box to the value it has would still put the cursor of its text back to the end.
void showValue(QSpinBox* box, int value)
{
    if (box->value() == value)
        return;
    const QSignalBlocker blocker(box);
    box->setValue(value);
}

QTableWidgetItem* cell(const QString& text, Qt::Alignment alignment)
{
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(alignment | Qt::AlignVCenter);
    return item;
}

QString kbpsText(double kbps)
{
    return QString::number(kbps, 'g', 15);
}
} // namespace

StorageDesignPanel::StorageDesignPanel(PlanSession* session, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::StorageDesignPanel>()), m_session(session)
{
    m_ui->setupUi(this);
    setRange(m_ui->m_spinMotionPercent, DesignInputs::kMotionPercent);
    setRange(m_ui->m_spinDiskTB, DesignInputs::kDiskTB);
    setRange(m_ui->m_spinHotSpares, DesignInputs::kHotSpares);
    setRange(m_ui->m_spinChannelsPerRecorder, DesignInputs::kChannelsPerRecorder);
    setRange(m_ui->m_spinRecorderIncomingMbps, DesignInputs::kRecorderIncomingMbps);
    for (RaidLevel raid : kRaidLevels)
        m_ui->m_comboRaid->addItem(StorageDesign::raidText(raid), int(raid));
    m_ui->m_tableGroups->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    createChart();
    showPlan();

    for (QSpinBox* box : {m_ui->m_spinMotionPercent, m_ui->m_spinDiskTB, m_ui->m_spinHotSpares,
                          m_ui->m_spinChannelsPerRecorder, m_ui->m_spinRecorderIncomingMbps})
        connect(box, &QSpinBox::valueChanged, this, &StorageDesignPanel::onInputChanged);
    connect(m_ui->m_comboRaid, &QComboBox::currentIndexChanged, this,
            &StorageDesignPanel::onInputChanged);
    connect(m_ui->m_btnRemove, &QPushButton::clicked, session,
            [session] { session->setDesign(std::nullopt); });
    connect(session, &PlanSession::signalPlanChanged, this, &StorageDesignPanel::showPlan);
}

StorageDesignPanel::~StorageDesignPanel() = default;

void StorageDesignPanel::createChart()
{
    // The view's own chart: a chart set in its place would leave that one without an owner.
    QChart* chart = m_ui->m_chartView->chart();
    m_series = new QBarSeries(chart);
    m_series->append(new QBarSet(tr("Storage (GB)")));
    chart->addSeries(m_series);
    m_groupAxis = new QBarCategoryAxis(chart);
    m_storageAxis = new QValueAxis(chart);
    m_storageAxis->setLabelFormat(QStringLiteral("%.0f"));
    m_storageAxis->setTitleText(tr("GB"));
    chart->addAxis(m_groupAxis, Qt::AlignBottom);
    chart->addAxis(m_storageAxis, Qt::AlignLeft);
    m_series->attachAxis(m_groupAxis);
    m_series->attachAxis(m_storageAxis);
    chart->legend()->hide();
    m_ui->m_chartView->setRenderHint(QPainter::Antialiasing);
}

void StorageDesignPanel::showPlan()
{
    const Plan plan = m_session->currentPlan();
    const StorageDesign design = StorageDesign::of(plan);
    showInputs(design.inputs);
    showFigures(design);
    showGroups(design);
    m_ui->m_btnRemove->setEnabled(plan.design.has_value());
}

void StorageDesignPanel::showInputs(const DesignInputs& inputs)
{
    showValue(m_ui->m_spinMotionPercent, inputs.motionPercent);
    showValue(m_ui->m_spinDiskTB, inputs.diskTB);
    showValue(m_ui->m_spinHotSpares, inputs.hotSpares);
    showValue(m_ui->m_spinChannelsPerRecorder, inputs.channelsPerRecorder);
    showValue(m_ui->m_spinRecorderIncomingMbps, inputs.recorderIncomingMbps);
    const QSignalBlocker blocker(m_ui->m_comboRaid);
    m_ui->m_comboRaid->setCurrentIndex(m_ui->m_comboRaid->findData(int(inputs.raid)));
}

void StorageDesignPanel::showFigures(const StorageDesign& design)
{
    m_ui->m_labelSaveHours->setText(tr("%1 h").arg(design.saveHours));
    m_ui->m_labelRecordedChannels->setText(QString::number(design.recordedChannels));
    m_ui->m_labelRecordingKbps->setText(tr("%1 kbps").arg(kbpsText(design.recordingKbps)));
    m_ui->m_labelRequiredTB->setText(tr("%1 TB").arg(design.requiredTB));
    m_ui->m_labelRecorders->setText(QString::number(design.recorders));
    m_ui->m_labelDisksPerRecorder->setText(QString::number(design.disksPerRecorder));
    m_ui->m_labelDisks->setText(QString::number(design.disks));
    m_ui->m_labelUsableTB->setText(tr("%1 TB").arg(design.usableTB));
}

void StorageDesignPanel::showGroups(const StorageDesign& design)
{
    QTableWidget* table = m_ui->m_tableGroups;
    table->setRowCount(int(design.groups.size()));
    QStringList names;
    QList<qreal> storage;
    for (int row = 0; row < design.groups.size(); ++row) {
        const StorageDesign::GroupShare& group = design.groups.at(row);
        table->setItem(row, 0, cell(group.name, Qt::AlignLeft));
        table->setItem(row, 1, cell(kbpsText(group.recordingKbps), Qt::AlignRight));
        table->setItem(row, 2, cell(group.sharePercent, Qt::AlignRight));
        table->setItem(row, 3, cell(group.storageGBText, Qt::AlignRight));
        names << group.name;
        storage << group.storageGB;
    }

    QBarSet* bars = m_series->barSets().constFirst();
    bars->remove(0, bars->count());
    bars->append(storage);
    m_groupAxis->clear();
    m_groupAxis->append(names);
    const qreal highest = storage.isEmpty() ? 0 : *std::max_element(storage.begin(), storage.end());
    m_storageAxis->setRange(0, std::max<qreal>(highest, 1));
    m_storageAxis->applyNiceNumbers();
}

void StorageDesignPanel::onInputChanged()
{
    DesignInputs inputs;
    inputs.motionPercent = m_ui->m_spinMotionPercent->value();
    inputs.diskTB = m_ui->m_spinDiskTB->value();
    inputs.raid = RaidLevel(m_ui->m_comboRaid->currentData().toInt());
    inputs.hotSpares = m_ui->m_spinHotSpares->value();
    inputs.channelsPerRecorder = m_ui->m_spinChannelsPerRecorder->value();
    inputs.recorderIncomingMbps = m_ui->m_spinRecorderIncomingMbps->value();
    m_session->setDesign(inputs);
}
