// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/imagedetailpanel.h"

#include "catalogue/detailtablereader.h"
#include "mainwindow/imagedetaildelegate.h"
#include "mainwindow/plansession.h"
#include "ui_imagedetailpanel.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

namespace
{
using Column = ImageDetailDelegate::Column;

// Format 'g' with 15 significant digits drops trailing zeros and keeps the binary tail of a double
// out of sight, so 2.8 shows as "2.8" and 0.1 as "0.1", not 0.100000000000000006.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}
} // namespace

// The tables are read once here, and both the delegate and the distance columns take their levels
// from this copy, so the distance table's column order is the order of m_tables.levels.
ImageDetailPanel::ImageDetailPanel(PlanSession* session, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::ImageDetailPanel>()), m_session(session),
      m_tables(DetailTableReader::read())
{
    m_ui->setupUi(this);
    QTableWidget* table = m_ui->m_tableGroups;
    // The delegate is parented to the table and is deleted with it; it gets the same level list
    // the distance columns are built from.
    table->setItemDelegate(new ImageDetailDelegate(m_tables.levels, table));
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Must come after setupUi, which creates m_tableDistances.
    createDistanceColumns();

    // itemChanged carries an edit back into the plan. currentCellChanged's four arguments are
    // dropped, since showDistances takes none. A plan change only redraws while shown, because
    // showPlan returns early when the panel is hidden.
    connect(table, &QTableWidget::itemChanged, this, &ImageDetailPanel::onItemChanged);
    connect(table, &QTableWidget::currentCellChanged, this, &ImageDetailPanel::showDistances);
    connect(session, &PlanSession::signalPlanChanged, this, &ImageDetailPanel::showPlan);
}

ImageDetailPanel::~ImageDetailPanel() = default;

// One column per level and a single row, so column i holds the farthest distance of level i and
// showDistances can index detail.farthest by column.
void ImageDetailPanel::createDistanceColumns()
{
    QTableWidget* distances = m_ui->m_tableDistances;
    QStringList levels;
    for (const DetailTables::Level& level : m_tables.levels)
        levels << ImageDetail::levelText(level.name);
    distances->setColumnCount(int(levels.size()));
    distances->setHorizontalHeaderLabels(levels);
    distances->setRowCount(1);
    distances->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

// Catches up with the changes that showPlan skipped while hidden. With no current row yet, the
// first group is made current; that emits currentCellChanged, so the distance table fills in at
// once.
void ImageDetailPanel::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    showPlan();
    QTableWidget* table = m_ui->m_tableGroups;
    if (table->currentRow() < 0 && table->rowCount() > 0)
        table->setCurrentCell(0, Column::Group);
}

// Keeps its own copy of the groups and their computed details, so later edits and the distance
// view work on what is shown, not on the live plan.
void ImageDetailPanel::showPlan()
{
    if (!isVisible())
        return;
    m_groups = m_session->currentPlan().groups;
    m_details.clear();
    for (const StructDeviceItem& group : std::as_const(m_groups))
        m_details << ImageDetail::of(group, m_tables);
    {
        const QSignalBlocker blocker(m_ui->m_tableGroups);
        // Rows are sized first. setCell then reuses the items of rows that stay and creates items
        // for new rows, and shrinking drops the surplus rows.
        m_ui->m_tableGroups->setRowCount(int(m_groups.size()));
        for (int row = 0; row < m_groups.size(); ++row)
            showGroup(row);
    }
    m_ui->m_labelShortfalls->setText(
        tr("Groups short of their required detail: %1").arg(ImageDetail::shortfalls(m_details)));
    showDistances();
}

// Which inputs can be edited follows the optics. Optics and required level always can. Field of
// view can with FieldOfView optics. Focal length and sensor width can only with Lens. Distance can
// with either kind.
void ImageDetailPanel::showGroup(int row)
{
    const StructDeviceItem& group = m_groups.at(row);
    const DetailInputs& inputs = group.detail;
    const ImageDetail& detail = m_details.at(row);
    const bool fieldOfView = inputs.optics == DetailInputs::Optics::FieldOfView;
    const bool lens = inputs.optics == DetailInputs::Optics::Lens;

    QTableWidgetItem* name = setCell(row, Column::Group, group.strChannelName);
    setCell(row, Column::Resolution, group.strResolution);
    setCell(row, Column::Optics, ImageDetailDelegate::opticsName(int(inputs.optics)), true,
            int(inputs.optics));
    // With a lens the angle is a result, not an input, so it shows the computed detail.hfov
    // read-only. With no optics the cell is blank.
    if (fieldOfView)
        setCell(row, Column::FieldOfView, tr("%1°").arg(numberText(inputs.hfovDegrees)), true,
                inputs.hfovDegrees);
    else
        setCell(row, Column::FieldOfView,
                lens ? tr("%1°").arg(ImageDetail::decimalText(detail.hfov)) : QString());
    setCell(row, Column::FocalLength, lens ? tr("%1 mm").arg(numberText(inputs.focalLengthMm)) : "",
            lens, inputs.focalLengthMm);
    setCell(row, Column::SensorWidth, lens ? tr("%1 mm").arg(numberText(inputs.sensorWidthMm)) : "",
            lens, inputs.sensorWidthMm);
    const bool hasOptics = fieldOfView || lens;
    // A missing distance shows "None" and carries the value 0, the same value onItemChanged reads
    // as none.
    setCell(row, Column::Distance,
            hasOptics ? (inputs.distanceM ? ImageDetail::distanceText(inputs) : tr("None"))
                      : QString(),
            hasOptics, inputs.distanceM.value_or(0));
    // The cell's value is the raw level name, possibly empty, while its text is the readable form.
    setCell(row, Column::RequiredLevel,
            inputs.requiredLevel.isEmpty() ? tr("None")
                                           : ImageDetail::levelText(inputs.requiredLevel),
            true, inputs.requiredLevel);

    // Density, scene width and level reached exist only once a density could be worked out.
    // Without one, the density cell tells what is missing instead.
    const bool atDistance = detail.density.has_value();
    setCell(row, Column::Density,
            atDistance ? ImageDetail::densityText(*detail.density) : detail.missingText());
    setCell(row, Column::SceneWidth,
            atDistance ? ImageDetail::metresText(*detail.sceneWidth) : QString());
    setCell(row, Column::LevelReached, atDistance ? ImageDetail::levelText(detail.level) : "");
    setCell(row, Column::NeededLens,
            detail.neededFocalLength ? ImageDetail::millimetresText(*detail.neededFocalLength)
                                     : QString());
    QTableWidgetItem* meets = setCell(row, Column::RequiredDetail,
                                      detail.meets ? ImageDetail::meetsText(*detail.meets) : "");
    // An unknown result (meets empty) counts as not short, so only a definite false marks the
    // group.
    const bool isShort = !detail.meets.value_or(true);
    // The empty icon and default brush are set explicitly because cells are reused. Otherwise a
    // group that stops being short would keep its old warning and red bold text.
    const QIcon mark = isShort ? style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon();
    name->setIcon(mark);
    meets->setIcon(mark);
    QFont font = meets->font();
    font.setBold(isShort);
    meets->setFont(font);
    meets->setForeground(isShort ? QBrush(Qt::red) : QBrush());
}

// Items are created only when a cell has none. Setting the flags each time lets a cell switch
// between input and result as the optics change.
QTableWidgetItem* ImageDetailPanel::setCell(int row, int column, const QString& text, bool editable,
                                            const QVariant& value)
{
    QTableWidget* table = m_ui->m_tableGroups;
    QTableWidgetItem* item = table->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table->setItem(row, column, item);
    }
    item->setText(text);
    item->setData(ImageDetailDelegate::ValueRole, value);
    item->setFlags(editable ? Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable
                            : Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// The current row can be -1, or past the end just after the plan shrank. Both fall back to a
// default detail and an empty name, which clears the distance cells.
void ImageDetailPanel::showDistances()
{
    QTableWidget* distances = m_ui->m_tableDistances;
    const int row = m_ui->m_tableGroups->currentRow();
    const bool selected = row >= 0 && row < m_details.size();
    const ImageDetail detail = selected ? m_details.at(row) : ImageDetail();
    const QString name = selected ? m_groups.at(row).strChannelName : QString();
    if (!selected)
        m_ui->m_labelDistances->setText(tr("Select a group for the farthest distance per level."));
    else if (!detail.hasOptics)
        m_ui->m_labelDistances->setText(tr("%1 has no optics.").arg(name));
    else if (!detail.hasFigures())
        m_ui->m_labelDistances->setText(tr("%1: %2").arg(name, detail.missingText()));
    else
        m_ui->m_labelDistances->setText(tr("Farthest distance per level for %1:").arg(name));
    distances->setVerticalHeaderLabels({name});
    for (int column = 0; column < distances->columnCount(); ++column) {
        // Levels with no farthest entry stay blank, so a detail without figures leaves the whole
        // row empty.
        const QString text = column < detail.farthest.size()
                                 ? ImageDetail::metresText(detail.farthest.at(column).distanceM)
                                 : QString();
        // Each call puts in fresh items, one per column.
        auto* item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignCenter);
        distances->setItem(0, column, item);
    }
}

// Works from the plan's copy of the group's inputs and the cell's ValueRole value, not its text.
// Only input columns go on; a result column returns before the session is touched.
void ImageDetailPanel::onItemChanged(QTableWidgetItem* item)
{
    const int row = item->row();
    if (row < 0 || row >= m_groups.size())
        return;
    DetailInputs detail = m_groups.at(row).detail;
    const QVariant value = item->data(ImageDetailDelegate::ValueRole);
    switch (item->column()) {
    case Column::Optics:
        // Switching optics goes through ImageDetail::withOptics rather than changing one field, so
        // the inputs the new kind depends on are set together.
        detail = ImageDetail::withOptics(detail, DetailInputs::Optics(value.toInt()));
        break;
    case Column::FieldOfView:
        detail.hfovDegrees = value.toDouble();
        break;
    case Column::FocalLength:
        detail.focalLengthMm = value.toDouble();
        break;
    case Column::SensorWidth:
        detail.sensorWidthMm = value.toDouble();
        break;
    case Column::Distance:
        // The box's lowest value stands for none; what lies between it and the shortest distance
        // is taken as the shortest.
        detail.distanceM = value.toDouble() > 0
                               ? std::optional<double>(
                                     std::max(value.toDouble(), DetailInputs::kDistanceM.minimum))
                               : std::nullopt;
        break;
    case Column::RequiredLevel:
        detail.requiredLevel = value.toString();
        break;
    default:
        return;
    }
    // Nothing changed: the cell shows its value again as the plan has it.
    if (!m_session->setGroupDetail(row, detail))
        showPlan();
}
