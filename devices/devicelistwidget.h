// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef DEVICELISTWIDGET_H
#define DEVICELISTWIDGET_H

#include <QList>
#include <QListWidget>
#include <QPointer>

namespace NM_Kestrel
{
class DeviceItemWidget;
}

// The device list's view. Every row carries its card as item widget, but only the cards of the
// rows in view are shown, placed and laid out: a plan of thousands of groups then costs a change
// or a resize no more than a plan of a screenful.
class DeviceListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit DeviceListWidget(QWidget* parent = nullptr);

    void doItemsLayout() override;
    void reset() override;

protected:
    void updateEditorGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                     const QList<int>& roles = QList<int>()) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Shows and places the cards of the rows in view and hides those that left it.
    void placeCards();
    // The first row whose rectangle reaches down to y, by a binary search over the rows.
    int firstRowEndingBelow(int y) const;
    // Whether rows from this one on are all below the view, as far as it can be told without a
    // layout.
    bool isBelowView(int row) const;
    NM_Kestrel::DeviceItemWidget* cardAt(int row) const;

    QList<QPointer<NM_Kestrel::DeviceItemWidget>> m_cardsInView;
    bool m_placementQueued = false;
    // What changed since the last layout. Rows only added after the last one in view move
    // nothing in view, so that layout need not repaint the view.
    enum class Change { None, AddedBelowView, Other };
    Change m_changeSinceLayout = Change::None;
    int m_firstRowBelowView = 0; // while rows were only added below the view
};

#endif
