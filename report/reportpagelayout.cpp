// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "report/reportpagelayout.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>

#include <algorithm>
#include <numeric>

namespace
{
const QColor kTitleBackground(0xFB, 0xFB, 0xFB);
const QColor kCaptionBackground(0xD9, 0xD9, 0xD9);
const QColor kBorder(0xAB, 0xBD, 0xD1);
const qreal kTableShare = 0.9; // of the page's width, centred
const qreal kTitleScale = 1.5; // the title's size against the text's
const int kCellFlags = Qt::AlignCenter | Qt::TextWordWrap;
} // namespace

ReportPageLayout::ReportPageLayout(QPagedPaintDevice& device, const QFont& font)
    : m_device(device), m_painter(&device), m_font(font, &device), m_titleFont(m_font)
{
    // An application font given in pixels has no point size.
    if (m_font.pointSizeF() > 0)
        m_titleFont.setPointSizeF(m_font.pointSizeF() * kTitleScale);
    else
        m_titleFont.setPixelSize(qRound(m_font.pixelSize() * kTitleScale));
    const qreal width = device.width() * kTableShare;
    m_table = QRectF((device.width() - width) / 2, 0, width, device.height());
    m_padding = mm(1);
    m_painter.setPen(Qt::black);
}

qreal ReportPageLayout::mm(qreal millimetres) const
{
    return millimetres * m_device.logicalDpiX() / 25.4;
}

void ReportPageLayout::makeRoom(qreal height)
{
    if (m_y > 0 && m_y + height > m_table.bottom()) {
        m_device.newPage();
        m_y = 0;
    }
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
    QList<Measured> measured;
    for (const ReportTable& table : section.tables)
        measured << measure(table);
    makeRoom(titleHeight + (measured.isEmpty() ? 0 : measured.constFirst().startHeight()));
    drawTitle(section.title, titleHeight);
    for (qsizetype i = 0; i < section.tables.size(); ++i)
        drawTable(section.tables.at(i), measured.at(i));
}

qreal ReportPageLayout::Measured::startHeight() const
{
    return captionHeight + (rowHeights.isEmpty() ? 0 : rowHeights.constFirst());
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

void ReportPageLayout::drawTable(const ReportTable& table, const Measured& measured)
{
    makeRoom(measured.startHeight());
    drawRow(table.captions, measured.widths, measured.captionHeight, true);
    for (qsizetype row = 0; row < table.rows.size(); ++row) {
        const qreal height = measured.rowHeights.at(row);
        if (m_y + height > m_table.bottom()) {
            makeRoom(measured.captionHeight + height);
            drawRow(table.captions, measured.widths, measured.captionHeight, true);
        }
        drawRow(table.rows.at(row), measured.widths, height, false);
    }
}

QList<qreal> ReportPageLayout::columnWidths(const ReportTable& table) const
{
    const QFontMetricsF metrics(m_font, &m_device);
    QList<qreal> widest;
    for (const QString& caption : table.captions)
        widest << metrics.horizontalAdvance(caption);
    for (const QStringList& cells : table.rows) {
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
    return metrics.boundingRect(QRectF(0, 0, width, 1e9), kCellFlags, text).height();
}

qreal ReportPageLayout::rowHeight(const QStringList& cells, const QList<qreal>& widths) const
{
    const QFontMetricsF metrics(m_font, &m_device);
    qreal height = metrics.height();
    for (qsizetype column = 0; column < std::min(cells.size(), widths.size()); ++column)
        height =
            std::max(height, textHeight(metrics, cells[column], widths[column] - 2 * m_padding));
    return height + 2 * m_padding;
}

void ReportPageLayout::drawRow(const QStringList& cells, const QList<qreal>& widths, qreal height,
                               bool caption)
{
    m_painter.setFont(m_font);
    qreal x = m_table.left();
    for (qsizetype column = 0; column < widths.size(); ++column) {
        const QRectF cell(x, m_y, widths[column], height);
        if (caption)
            m_painter.fillRect(cell, kCaptionBackground);
        m_painter.setPen(QPen(kBorder, mm(0.25)));
        m_painter.drawRect(cell);
        m_painter.setPen(Qt::black);
        m_painter.drawText(cell.adjusted(m_padding, m_padding, -m_padding, -m_padding), kCellFlags,
                           cells.value(column));
        x += widths[column];
    }
    m_y += height;
}

void ReportPageLayout::drawTitle(const QString& title, qreal height)
{
    const QRectF band(m_table.left(), m_y, m_table.width(), height);
    m_painter.fillRect(band, kTitleBackground);
    m_painter.setFont(m_titleFont);
    m_painter.drawText(band.adjusted(m_padding, m_padding, -m_padding, -m_padding), kCellFlags,
                       title);
    m_y += height;
}
