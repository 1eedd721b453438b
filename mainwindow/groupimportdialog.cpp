// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/groupimportdialog.h"

#include "ui_groupimportdialog.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QHeaderView>
#include <QPushButton>

#include <algorithm>

namespace NM_Kestrel
{

namespace
{
// A file may hold as many rows as a plan holds groups: a model reads them where they are.
class RowModel : public QAbstractTableModel
{
public:
    // The column order of the table; ColumnCount is their number, and the last column shows the
    // row's problem or OK.
    enum Column { Line, Name, Channels, Resolution, Problem, ColumnCount };

    // The rows are held by reference, not copied: the dialog passes in its own list.
    RowModel(const QList<GroupCsv::Row>& rows, QObject* parent)
        : QAbstractTableModel(parent), m_rows(rows)
    {
    }

    int rowCount(const QModelIndex& parent) const override
    {
        // A flat table, so only the invalid root index has children.
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    int columnCount(const QModelIndex& parent) const override
    {
        return parent.isValid() ? 0 : ColumnCount;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        const GroupCsv::Row& row = m_rows.at(index.row());
        // A row with an error is red in every column.
        if (role == Qt::ForegroundRole && !row.error.isEmpty())
            return QColor(Qt::red);
        // Tool tips get the same value as the display.
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return QVariant();
        switch (index.column()) {
        case Line:
            return row.line;
        case Name:
            return row.given.value(QLatin1String("name")).toString();
        case Channels:
            // Channels keep the stored value's own type through toVariant, while the other fields
            // are turned into text.
            return row.given.value(QLatin1String("channels")).toVariant();
        case Resolution:
            return row.given.value(QLatin1String("resolution")).toString();
        default:
            return row.error.isEmpty() ? GroupImportDialog::tr("OK") : row.error;
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        // The titles are in the order of Column, so section indexes them directly.
        const QString titles[] = {GroupImportDialog::tr("Line"), GroupImportDialog::tr("Name"),
                                  GroupImportDialog::tr("Channels"),
                                  GroupImportDialog::tr("Resolution"),
                                  GroupImportDialog::tr("Problem")};
        return titles[section];
    }

private:
    const QList<GroupCsv::Row>& m_rows;
};

// A row is good exactly when it carries no error text.
bool isGood(const GroupCsv::Row& row)
{
    return row.error.isEmpty();
}
} // namespace

GroupImportDialog::GroupImportDialog(const QString& fileName, const QList<GroupCsv::Row>& rows,
                                     QWidget* parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent),
      m_ui(std::make_unique<Ui::GroupImportDialog>()), m_rows(rows)
{
    auto* content = new QWidget;
    m_ui->setupUi(content);
    setContentWidget(content);
    setEnableDefaultConnections(true, true, true, true, true);
    setObjectName(QStringLiteral("GroupImportDialog"));
    resize(680, 460);
    setTitle(tr("Import Groups"));
    // The model reads m_rows, the dialog's own copy, not the caller's list.
    m_ui->m_tableRows->setModel(new RowModel(m_rows, this));
    m_ui->m_tableRows->horizontalHeader()->setStretchLastSection(true);
    m_ui->m_tableRows->verticalHeader()->hide();

    // Counts the rows without an error; for example, 10 rows with 3 errors give "7 of 10 rows" in
    // the label.
    const qsizetype good = std::count_if(m_rows.cbegin(), m_rows.cend(), isGood);
    m_ui->m_labelCounts->setText(
        tr("%1: %2 of %3 rows can be imported. Rows with a problem are left out.")
            .arg(fileName)
            .arg(good)
            .arg(m_rows.size()));
    setConfirmButtonText(tr("Import"));
    // Import can be pressed only when at least one row is good.
    confirmButton()->setEnabled(good > 0);
}

GroupImportDialog::~GroupImportDialog() = default;

QList<GroupCsv::Row> GroupImportDialog::goodRows() const
{
    QList<GroupCsv::Row> good;
    // The rows keep their file order, and those with a problem are left out.
    std::copy_if(m_rows.cbegin(), m_rows.cend(), std::back_inserter(good), isGood);
    return good;
}

} // namespace NM_Kestrel
