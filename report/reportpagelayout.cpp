// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "report/reportpagelayout.h"

#include "core/reportcontent.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <algorithm>
#include <numeric>

namespace
{
// Colours of the title band, the caption cells, the cell borders and header rule, and the header
// and footer text.
const QColor kTitleBackground(0xFB, 0xFB, 0xFB);
const QColor kCaptionBackground(0xD9, 0xD9, 0xD9);
const QColor kBorder(0xAB, 0xBD, 0xD1);
const QColor kPageInfo(0x59, 0x59, 0x59);
const qreal kTableShare = 0.9; // of the page's width, centred
const qreal kTitleScale = 1.5; // the title's size against the text's
// Shared by measuring and drawing, so a text is measured with the same wrapping it is drawn with.
const int kCellFlags = Qt::AlignCenter | Qt::TextWordWrap;
const qsizetype kRowsKeptTogether = 2; // at a table's start and at its end when it is split
} // namespace

// The painter begins on the device here, and the page geometry is fixed once from the device's
// size. The title font is the text font scaled: 10 pt gives 15 pt, 16 px gives 24 px.
ReportPageLayout::ReportPageLayout(QPagedPaintDevice& device, const QFont& font,
                                   const QStringList& header)
    : m_device(device), m_painter(&device), m_font(font, &device), m_titleFont(m_font),
      m_header(header)
{
    // An application font given in pixels has no point size.
    if (m_font.pointSizeF() > 0)
        m_titleFont.setPointSizeF(m_font.pointSizeF() * kTitleScale);
    else
        m_titleFont.setPixelSize(qRound(m_font.pixelSize() * kTitleScale));
    // One millimetre in device units: about 47.2 on a 1200 dpi device.
    m_padding = mm(1);
    // The header and the footer take a line each, with some room towards the tables.
    const qreal pageInfoHeight = QFontMetricsF(m_font, &device).height() + mm(5);
    // A page 1000 units wide gives a band 900 wide that starts at 50.
    const qreal width = device.width() * kTableShare;
    m_table = QRectF((device.width() - width) / 2, pageInfoHeight, width,
                     device.height() - 2 * pageInfoHeight);
    m_y = m_table.top();
    // The first page exists from the start, so place() can always append to the last page.
    m_pages.append(QList<Placed>());
}

qreal ReportPageLayout::mm(qreal millimetres) const
{
    // Horizontal dpi only, also used for vertical lengths.
    return millimetres * m_device.logicalDpiX() / 25.4;
}

void ReportPageLayout::newPage()
{
    // A page of the layout only; the device's pages are started in print().
    m_pages.append(QList<Placed>());
    m_y = m_table.top();
}

void ReportPageLayout::makeRoom(qreal height)
{
    // On an empty page the content goes on even when it is taller than the page, so an oversized
    // item never opens page after page.
    if (m_y > m_table.top() && m_y + height > m_table.bottom())
        newPage();
}

void ReportPageLayout::place(const Placed& placed)
{
    // Stores pointers to the section's strings and to m_measured, not copies, with the current
    // position as its y.
    Placed at = placed;
    at.y = m_y;
    m_pages.last().append(at);
    m_y += at.height;
}

void ReportPageLayout::addSection(const ReportSection& section)
{
    const QFontMetricsF metrics(m_font, &m_device);
    // Two empty lines between sections.
    if (!m_firstSection)
        m_y += 2 * metrics.lineSpacing();
    m_firstSection = false;

    const QFontMetricsF titleMetrics(m_titleFont, &m_device);
    const qreal titleHeight =
        textHeight(titleMetrics, section.title, m_table.width()) + 2 * m_padding;
    // Every table is measured first so the title's room can count the first table's start.
    // m_measured is a deque because appending to one keeps its earlier elements in place, and
    // placed rows point into them.
    const qsizetype firstMeasured = qsizetype(m_measured.size());
    for (const ReportTable& table : section.tables)
        m_measured.push_back(measure(table));
    // The title and the first table's start must fit together, so a title never ends a page on its
    // own; a section without tables needs room for its title only.
    makeRoom(titleHeight + (section.tables.isEmpty() ? 0 : startHeight(m_measured[firstMeasured])));
    place({nullptr, &section.title, nullptr, 0, titleHeight, false});
    for (qsizetype i = 0; i < section.tables.size(); ++i)
        placeTable(section.tables.at(i), m_measured[firstMeasured + i]);
}

qreal ReportPageLayout::startHeight(const Measured& measured)
{
    // Caption 30 with rows of 20, 25 and 40 gives 30 + 20 + 25 = 75; a table with one row needs
    // its caption and that row.
    const qsizetype kept = std::min(kRowsKeptTogether, measured.rowHeights.size());
    return std::accumulate(measured.rowHeights.cbegin(), measured.rowHeights.cbegin() + kept,
                           measured.captionHeight);
}

ReportPageLayout::Measured ReportPageLayout::measure(const ReportTable& table) const
{
    Measured measured;
    measured.widths = columnWidths(table);
    measured.captionHeight = rowHeight(table.captions, measured.widths);
    for (const QStringList& cells : table.rows)
        measured.rowHeights << rowHeight(cells, measured.widths);
    return measured;
}

qsizetype ReportPageLayout::rowsFitting(const Measured& measured, qsizetype first) const
{
    // Counts rows from the current position for as long as each one fits wholly above the band's
    // bottom.
    qreal y = m_y;
    qsizetype last = first;
    while (last < measured.rowHeights.size() &&
           y + measured.rowHeights.at(last) <= m_table.bottom())
        y += measured.rowHeights.at(last++);
    // A row taller than a whole page still goes on one, cut at its foot.
    if (last == first && m_y == m_table.top() + measured.captionHeight)
        ++last;
    return last - first;
}

void ReportPageLayout::placeTable(const ReportTable& table, const Measured& measured)
{
    const qsizetype rows = table.rows.size();
    // The caption and up to two rows must fit, or the whole table starts on a new page.
    makeRoom(startHeight(measured));
    // Each pass fills one page: the caption row first, then as many rows as fit.
    for (qsizetype row = 0;;) {
        place({&table.captions, nullptr, &measured.widths, 0, measured.captionHeight, true});
        qsizetype fitting = rowsFitting(measured, row);
        // Rather than leave one row for the next page, take a row more over with it.
        const qsizetype left = rows - row - fitting;
        // With 10 rows and 9 fitting, one would be left: 9 − 1 = 8 is still at least 2, so 8 are
        // placed and 2 go over. With only 2 fitting, one row moved would leave one behind, so
        // nothing changes.
        if (left > 0 && left < kRowsKeptTogether &&
            fitting - (kRowsKeptTogether - left) >= kRowsKeptTogether)
            fitting -= kRowsKeptTogether - left;
        for (const qsizetype end = row + fitting; row < end; ++row)
            place({&table.rows.at(row), nullptr, &measured.widths, 0, measured.rowHeights.at(row),
                   false});
        if (row >= rows)
            return;
        // The caption row is placed again at the top of the new page on the next pass.
        newPage();
    }
}

// Widest texts of 100 and 300 with padding 5 become 111 and 311, total 422; shared over a 900-unit
// band they are about 236.7 and 663.3.
QList<qreal> ReportPageLayout::columnWidths(const ReportTable& table) const
{
    const QFontMetricsF metrics(m_font, &m_device);
    QList<qreal> widest;
    for (const QString& caption : table.captions)
        widest << metrics.horizontalAdvance(caption);
    for (const QStringList& cells : table.rows) {
        // Cells beyond the caption count are ignored; a short row leaves the other columns at
        // their caption width.
        for (qsizetype column = 0; column < std::min(cells.size(), widest.size()); ++column)
            widest[column] = std::max(widest[column], metrics.horizontalAdvance(cells[column]));
    }
    for (qreal& width : widest)
        width += 2 * m_padding + 1; // one unit spare, so a measured text is not wrapped again
    const qreal total = std::accumulate(widest.cbegin(), widest.cend(), qreal(0));
    for (qreal& width : widest)
        width = total > 0 ? width * m_table.width() / total : 0;
    return widest;
}

qreal ReportPageLayout::textHeight(const QFontMetricsF& metrics, const QString& text,
                                   qreal width) const
{
    // Most cells fit on one line; only the others need the wrapped layout.
    if (metrics.horizontalAdvance(text) <= width && !text.contains(QLatin1Char('\n')))
        return metrics.height();
    // The rectangle's height of 1e9 leaves the wrapped text room to grow downwards.
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), kCellFlags, text).height();
}

qreal ReportPageLayout::rowHeight(const QStringList& cells, const QList<qreal>& widths) const
{
    const QFontMetricsF metrics(m_font, &m_device);
    // Empty cells and a row with no cells still get one line.
    qreal height = metrics.height();
    for (qsizetype column = 0; column < std::min(cells.size(), widths.size()); ++column)
        height =
            std::max(height, textHeight(metrics, cells[column], widths[column] - 2 * m_padding));
    return height + 2 * m_padding;
}

void ReportPageLayout::print()
{
    // The pages are counted before drawing so every footer can show the total; the layout is
    // emptied afterwards, so a second call draws nothing.
    const int pages = int(m_pages.size());
    for (int page = 0; page < pages; ++page) {
        // The device is already on its first page; only the later ones need starting.
        if (page > 0)
            m_device.newPage();
        drawHeaderAndFooter(page + 1, pages);
        for (const Placed& placed : m_pages.at(page)) {
            if (placed.title)
                drawTitle(placed);
            else
                drawRow(placed);
        }
    }
    m_pages.clear();
}

void ReportPageLayout::drawHeaderAndFooter(int page, int pages)
{
    m_painter.setFont(m_font);
    const QFontMetricsF metrics(m_font, &m_device);
    const QRectF header(m_table.left(), 0, m_table.width(), metrics.height());
    const QRectF footer(m_table.left(), m_device.height() - metrics.height(), m_table.width(),
                        metrics.height());
    m_painter.setPen(kPageInfo);
    // The date and the standard are short; the plan's name gives up its end when it is long.
    const QString middle = m_header.value(1);
    // Missing parts of the header come out as empty strings.
    const QString right = m_header.value(2);
    // Half the header, less half the middle text, less a 5 mm gap: a header 900 wide with a middle
    // 200 wide and a gap of 47 leaves 303.
    const qreal nameWidth = header.width() / 2 - metrics.horizontalAdvance(middle) / 2 - mm(5);
    m_painter.drawText(header, Qt::AlignLeft | Qt::AlignVCenter,
                       metrics.elidedText(m_header.value(0), Qt::ElideRight, nameWidth));
    m_painter.drawText(header, Qt::AlignHCenter | Qt::AlignVCenter, middle);
    m_painter.drawText(header, Qt::AlignRight | Qt::AlignVCenter, right);
    m_painter.setPen(QPen(kBorder, mm(0.25)));
    m_painter.drawLine(header.bottomLeft() + QPointF(0, mm(1)),
                       header.bottomRight() + QPointF(0, mm(1)));
    m_painter.setPen(kPageInfo);
    m_painter.drawText(footer, Qt::AlignHCenter | Qt::AlignVCenter,
                       ReportContent::pageFooter(page, pages));
}

void ReportPageLayout::drawRow(const Placed& row)
{
    m_painter.setFont(m_font);
    qreal x = m_table.left();
    // Cells missing from a row are drawn as empty bordered cells, since value() gives an empty
    // string past the end.
    for (qsizetype column = 0; column < row.widths->size(); ++column) {
        const qreal width = row.widths->at(column);
        const QRectF cell(x, row.y, width, row.height);
        if (row.caption)
            m_painter.fillRect(cell, kCaptionBackground);
        m_painter.setPen(QPen(kBorder, mm(0.25)));
        m_painter.drawRect(cell);
        // Set after the border's pen so the text is black, not the border colour.
        m_painter.setPen(Qt::black);
        m_painter.drawText(cell.adjusted(m_padding, m_padding, -m_padding, -m_padding), kCellFlags,
                           row.cells->value(column));
        x += width;
    }
}

void ReportPageLayout::drawTitle(const Placed& title)
{
    // The band spans the whole table width, whatever the columns of the table below it.
    const QRectF band(m_table.left(), title.y, m_table.width(), title.height);
    m_painter.fillRect(band, kTitleBackground);
    m_painter.setFont(m_titleFont);
    m_painter.setPen(Qt::black);
    m_painter.drawText(band.adjusted(m_padding, m_padding, -m_padding, -m_padding), kCellFlags,
                       *title.title);
}
