// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef REPORTPAGELAYOUT_H
#define REPORTPAGELAYOUT_H

#include "core/reportsection.h"

#include <QFont>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QStringList>

#include <deque>

class QPagedPaintDevice;

// Lays the report's sections out page by page on a paged device, top to bottom: each table row
// is measured once, no row is cut across pages, and a table that goes on to another page repeats
// its caption row at the top of it. Titles stay on the page of what follows them, and a table
// that is split leaves neither a single row behind nor a single row to the next page. Every page
// gets the same header and a footer that counts the pages, so the pages are painted only once
// all are laid out.
class ReportPageLayout
{
public:
    // The header's left, middle and right part.
    ReportPageLayout(QPagedPaintDevice& device, const QFont& font, const QStringList& header);

    // The section is kept by reference until print(): it must live that long.
    void addSection(const ReportSection& section);
    void print();

private:
    // A table's sizes, each row measured once: what keeps the title with the table's start, and
    // what the rows take on their pages.
    struct Measured {
        QList<qreal> widths;
        qreal captionHeight = 0;
        QList<qreal> rowHeights;
    };
    // A title (no widths) or a row of cells, where it goes on its page.
    struct Placed {
        const QStringList* cells = nullptr;
        const QString* title = nullptr;
        const QList<qreal>* widths = nullptr;
        qreal y = 0;
        qreal height = 0;
        bool caption = false;
    };

    Measured measure(const ReportTable& table) const;
    void placeTable(const ReportTable& table, const Measured& measured);
    // How many rows from the first fit below the current position; at least one on a new page.
    qsizetype rowsFitting(const Measured& measured, qsizetype first) const;
    // The height of the caption row and the rows a table keeps together at its start.
    static qreal startHeight(const Measured& measured);
    // Column widths that share the table's width in proportion to the widest text of each.
    QList<qreal> columnWidths(const ReportTable& table) const;
    qreal rowHeight(const QStringList& cells, const QList<qreal>& widths) const;
    qreal textHeight(const QFontMetricsF& metrics, const QString& text, qreal width) const;
    void place(const Placed& placed);
    // Starts a new page when less than height is left on this one, unless the page is empty.
    void makeRoom(qreal height);
    void newPage();
    void drawRow(const Placed& row);
    void drawTitle(const Placed& title);
    void drawHeaderAndFooter(int page, int pages);
    qreal mm(qreal millimetres) const;

    QPagedPaintDevice& m_device;
    QPainter m_painter;
    QFont m_font;
    QFont m_titleFont;
    QStringList m_header;
    QRectF m_table; // the tables' band on the page: left and width; top and bottom between the
                    // header and the footer
    qreal m_padding = 0;
    qreal m_y = 0;
    bool m_firstSection = true;
    std::deque<Measured> m_measured; // where the placed rows find their widths
    QList<QList<Placed>> m_pages;
};

#endif
