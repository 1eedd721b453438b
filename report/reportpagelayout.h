// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef REPORTPAGELAYOUT_H
#define REPORTPAGELAYOUT_H

#include "core/reportsection.h"

#include <QFont>
#include <QPainter>
#include <QRectF>

class QPagedPaintDevice;

// Lays the report's sections out page by page on a paged device, top to bottom: each table row
// is measured once, no row is cut across pages, and a table that goes on to another page repeats
// its caption row at the top of it. Titles stay on the page of what follows them.
class ReportPageLayout
{
public:
    ReportPageLayout(QPagedPaintDevice& device, const QFont& font);

    void addSection(const ReportSection& section);

private:
    // A table's sizes, each row measured once: what keeps the title with the table's start, and
    // what the rows take on their pages.
    struct Measured {
        QList<qreal> widths;
        qreal captionHeight = 0;
        QList<qreal> rowHeights;
        qreal startHeight() const; // the caption row and the first row
    };

    Measured measure(const ReportTable& table) const;
    void drawTable(const ReportTable& table, const Measured& measured);
    // Column widths that share the table's width in proportion to the widest text of each.
    QList<qreal> columnWidths(const ReportTable& table) const;
    qreal rowHeight(const QStringList& cells, const QList<qreal>& widths) const;
    qreal textHeight(const QFontMetricsF& metrics, const QString& text, qreal width) const;
    void drawRow(const QStringList& cells, const QList<qreal>& widths, qreal height, bool caption);
    void drawTitle(const QString& title, qreal height);
    // Starts a new page when less than height is left on this one, unless the page is empty.
    void makeRoom(qreal height);
    qreal mm(qreal millimetres) const;

    QPagedPaintDevice& m_device;
    QPainter m_painter;
    QFont m_font;
    QFont m_titleFont;
    QRectF m_table; // the table's band on the page: its left and width; the page's height
    qreal m_y = 0;
    qreal m_padding = 0;
    bool m_firstSection = true;
};

#endif
