// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "devices/devicelistwidget.h"

#include "devices/deviceitemwidget.h"

#include <QAbstractItemDelegate>
#include <QStyleOptionViewItem>

using NM_Kestrel::DeviceItemWidget;

DeviceListWidget::DeviceListWidget(QWidget* parent) : QListWidget(parent)
{
    // Every row has the same height: the view then lays out rows without asking each one.
    setUniformItemSizes(true);
}

int DeviceListWidget::firstRowEndingBelow(int y) const
{
    int low = 0;
    int high = count();
    while (low < high) {
        const int middle = (low + high) / 2;
        // By model index: a row's item would be looked up by a search once rows were removed.
        if (visualRect(model()->index(middle, 0)).bottom() < y)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

DeviceItemWidget* DeviceListWidget::cardAt(int row) const
{
    return qobject_cast<DeviceItemWidget*>(indexWidget(model()->index(row, 0)));
}

// Called on every row inserted, before the rows have their places: the cards are placed once
// the events of the moment have been handled, so that a batch of rows is laid out only once.
void DeviceListWidget::updateEditorGeometries()
{
    if (m_placementQueued)
        return;
    m_placementQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_placementQueued = false;
            placeCards();
        },
        Qt::QueuedConnection);
}

void DeviceListWidget::placeCards()
{
    const int first = firstRowEndingBelow(0);
    const int end = std::min(count(), firstRowEndingBelow(viewport()->height()) + 1);

    QStyleOptionViewItem option;
    initViewItemOption(&option);
    QList<QPointer<DeviceItemWidget>> inView;
    for (int row = first; row < end; ++row) {
        DeviceItemWidget* card = cardAt(row);
        if (!card)
            continue;
        card->setInView(true); // builds its form before it is placed
        const QModelIndex index = model()->index(row, 0);
        option.rect = visualRect(index);
        itemDelegateForIndex(index)->updateEditorGeometry(card, option, index);
        inView << card;
    }
    for (const QPointer<DeviceItemWidget>& card : std::as_const(m_cardsInView)) {
        if (card && !inView.contains(card))
            card->setInView(false);
    }
    m_cardsInView = inView;
}

void DeviceListWidget::doItemsLayout()
{
    const bool repaint = m_changeSinceLayout != Change::AddedBelowView;
    m_changeSinceLayout = Change::None;
    if (repaint) {
        QListWidget::doItemsLayout();
        return;
    }
    // The base class repaints the whole view after every layout; set directly, the attribute
    // holds that back without the repaint that switching updates on again would ask for.
    QWidget* view = viewport();
    const bool wasDisabled = view->testAttribute(Qt::WA_UpdatesDisabled);
    view->setAttribute(Qt::WA_UpdatesDisabled, true);
    QListWidget::doItemsLayout();
    view->setAttribute(Qt::WA_UpdatesDisabled, wasDisabled);
}

bool DeviceListWidget::isBelowView(int row) const
{
    if (m_changeSinceLayout == Change::AddedBelowView)
        return row >= m_firstRowBelowView;
    // With no change since the last layout, the rows before have their places still: asking
    // for one lays out nothing.
    return m_changeSinceLayout == Change::None && row > 0 &&
           visualRect(model()->index(row - 1, 0)).bottom() + 1 >= viewport()->height();
}

void DeviceListWidget::rowsInserted(const QModelIndex& parent, int start, int end)
{
    const bool appended = end == model()->rowCount(parent) - 1;
    if (appended && isBelowView(start)) {
        if (m_changeSinceLayout == Change::None)
            m_firstRowBelowView = start;
        m_changeSinceLayout = Change::AddedBelowView;
    } else {
        m_changeSinceLayout = Change::Other;
    }
    QListWidget::rowsInserted(parent, start, end);
}

void DeviceListWidget::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    m_changeSinceLayout = Change::Other;
    QListWidget::rowsAboutToBeRemoved(parent, start, end);
}

void DeviceListWidget::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                   const QList<int>& roles)
{
    // A new row's size and card come as data changes of that row.
    if (m_changeSinceLayout != Change::AddedBelowView || topLeft.row() < m_firstRowBelowView)
        m_changeSinceLayout = Change::Other;
    QListWidget::dataChanged(topLeft, bottomRight, roles);
}

void DeviceListWidget::resizeEvent(QResizeEvent* event)
{
    m_changeSinceLayout = Change::Other;
    QListWidget::resizeEvent(event);
}

void DeviceListWidget::reset()
{
    m_changeSinceLayout = Change::Other;
    QListWidget::reset();
}

void DeviceListWidget::scrollContentsBy(int dx, int dy)
{
    QListWidget::scrollContentsBy(dx, dy);
    placeCards(); // at once, so no row shows empty while the list scrolls
}
