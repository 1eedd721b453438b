// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "sheets/workbookwriter.h"

#include "core/groupcolumns.h"
#include "core/summaryfigures.h"

#include <QFile>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <optional>

namespace
{
// Bounds, in the spreadsheet's column-width units, applied after fitColumns adds its two-unit
// margin.
const int kMinimumWidth = 8;
const int kMaximumWidth = 60;

// A sheet's cells written row by row, the widest text of each column noted on the way.
class SheetWriter
{
public:
    // The sheet is added to the workbook here, so the order in which writers are built is the
    // order of the tabs. If the library returns no sheet, isValid is false and nothing may be
    // written through this writer.
    SheetWriter(lxw_workbook* book, const char* name, lxw_format* bold)
        : m_sheet(workbook_add_worksheet(book, name)), m_bold(bold)
    {
    }

    bool isValid() const { return m_sheet; }

    // Call before any row, since it writes at the current row: the names become bold text cells,
    // and freezing one row and no columns keeps that first row in view.
    void header(const QStringList& names)
    {
        QVariantList cells;
        for (const QString& name : names)
            cells << name;
        row(cells, m_bold);
        worksheet_freeze_panes(m_sheet, 1, 0);
    }

    // Each call fills one row from column 0 and then moves to the next row. A null QVariant leaves
    // its cell empty but still takes its place.
    void row(const QVariantList& cells, lxw_format* format = nullptr)
    {
        for (int column = 0; column < cells.size(); ++column)
            cell(column, cells.at(column), format);
        ++m_row;
    }

    // Call after the last row, because widths only cover what was written. For example, a widest
    // text of "Warehouse north" (15) gives 17, "Gate" (4) gives 6 and is raised to 8, and a
    // 100-character name is cut to 60.
    void fitColumns()
    {
        for (int column = 0; column < m_widths.size(); ++column) {
            const int width = std::clamp(m_widths.at(column) + 2, kMinimumWidth, kMaximumWidth);
            worksheet_set_column(m_sheet, lxw_col_t(column), lxw_col_t(column), width, nullptr);
        }
    }

private:
    void cell(int column, const QVariant& value, lxw_format* format)
    {
        if (value.isNull())
            return;
        QString shown;
        // Only a QVariant holding a double becomes a number cell, so callers turn counts into
        // double. Anything else is stored as a string. The width is measured on the number printed
        // with up to 15 significant digits, so 1536.5 counts as 6.
        if (value.typeId() == QMetaType::Double) {
            worksheet_write_number(m_sheet, m_row, lxw_col_t(column), value.toDouble(), format);
            shown = QString::number(value.toDouble(), 'g', 15);
        } else {
            shown = value.toString();
            worksheet_write_string(m_sheet, m_row, lxw_col_t(column), shown.toUtf8().constData(),
                                   format);
        }
        // The width list grows to the furthest column seen. A column first reached here starts at
        // 0.
        if (m_widths.size() <= column)
            m_widths.resize(column + 1);
        m_widths[column] = std::max(m_widths.at(column), displayWidth(shown));
    }

    // Wide characters take two columns' worth of a spreadsheet's width unit.
    static int displayWidth(const QString& text)
    {
        int width = 0;
        for (const QChar c : text)
            width += c.unicode() >= 0x1100 ? 2 : 1;
        return width;
    }

    lxw_worksheet* m_sheet;
    lxw_format* m_bold;
    lxw_row_t m_row = 0;
    QList<int> m_widths;
};

void writeGroups(SheetWriter& sheet, const PlanSummary& summary)
{
    sheet.header(GroupColumns::keys());
    // One row per group, in the plan's order, with the cells GroupColumns gives for that index.
    for (int i = 0; i < summary.plan.groups.size(); ++i)
        sheet.row(GroupColumns::cells(summary, i));
    sheet.fitColumns();
}

void writeSummary(SheetWriter& sheet, const PlanSummary& summary)
{
    sheet.header(
        {WorkbookWriter::tr("Figure"), WorkbookWriter::tr("Value"), WorkbookWriter::tr("Unit")});
    for (const SummaryFigures::Figure& figure : SummaryFigures::of(summary))
        sheet.row({figure.label, figure.value,
                   figure.unit.isEmpty() ? QVariant() : QVariant(figure.unit)});
    sheet.fitColumns();
}
// The figures as the design shows them, rounded, yet in number cells.
void writeRecorders(SheetWriter& sheet, const StorageDesign& design)
{
    sheet.header({WorkbookWriter::tr("Recorder"), WorkbookWriter::tr("Channels"),
                  WorkbookWriter::tr("Input (Mbps)"), WorkbookWriter::tr("Storage (TB)"),
                  WorkbookWriter::tr("Data disks"), WorkbookWriter::tr("Disks"),
                  WorkbookWriter::tr("Usable (TB)"), WorkbookWriter::tr("Groups")});
    int number = 0;
    // Recorders are numbered from 1 in list order. Every figure except the groups text is a
    // double, so each lands in a number cell.
    for (const StorageDesign::Recorder& recorder : design.recorderList)
        sheet.row({double(++number), double(recorder.channels), recorder.incomingMbps.toDouble(),
                   recorder.storageTB.toDouble(), double(recorder.dataDisks),
                   double(recorder.disks), double(recorder.usableTB),
                   StorageDesign::groupsText(recorder)});
    sheet.fitColumns();
}
} // namespace

QByteArray WorkbookWriter::xlsx(const PlanSummary& summary, QString& error)
{
    // The library writes only to a named file; the caller saves the bytes as it saves any file.
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("plan.xlsx"));
    // An invalid temporary folder skips the library entirely and reports the same failure as a
    // workbook the library would not create.
    lxw_workbook* book =
        folder.isValid() ? workbook_new(QFile::encodeName(path).constData()) : nullptr;
    if (!book) {
        error = tr("the workbook cannot be made in the temporary folder");
        return QByteArray();
    }
    // One bold format, made by the workbook, is shared by the header rows of all the sheets.
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    SheetWriter groups(book, "Groups", bold);
    SheetWriter figures(book, "Summary", bold);
    const bool designed = summary.plan.design.has_value();
    // The Recorders sheet exists only when the plan has a design; without one the workbook has
    // just Groups and Summary.
    std::optional<SheetWriter> recorders;
    if (designed)
        recorders.emplace(book, "Recorders", bold);
    // Every sheet must exist before any is written, so a missing one means nothing is written at
    // all.
    const bool sheets =
        groups.isValid() && figures.isValid() && (!designed || recorders->isValid());
    if (sheets) {
        writeGroups(groups, summary);
        writeSummary(figures, summary);
        if (designed)
            writeRecorders(*recorders, summary.design);
    }
    // The workbook is closed on every path once it exists, because closing is what writes the file
    // and releases the library's workbook. The bytes can only be read back after this call.
    const lxw_error closed = workbook_close(book);
    if (!sheets || closed != LXW_NO_ERROR) {
        error =
            tr("the workbook cannot be written: %1").arg(QString::fromUtf8(lxw_strerror(closed)));
        return QByteArray();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = tr("the workbook cannot be read back: %1").arg(file.errorString());
        return QByteArray();
    }
    // The whole file is returned, so the caller holds every byte before the temporary folder is
    // removed.
    return file.readAll();
}
