// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/edgeresizer.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace aptui
{

// The window is the parent, so the resizer is deleted together with it.
EdgeResizer::EdgeResizer(QWidget* window) : QObject(window), m_window(window)
{
    // The native window sees every move of the pointer, whichever child it is over.
    window->windowHandle()->installEventFilter(this);
}

// Position is in window coordinates. With width 800 and kBorder 5, x 0–4 is the left edge and
// 795–799 the right; a corner gives two edges.
Qt::Edges EdgeResizer::edgesAt(const QPoint& position) const
{
    Qt::Edges edges;
    if (m_window->isMaximized() || m_window->isFullScreen() ||
        m_window->minimumSize() == m_window->maximumSize())
        return edges;
    // No edges at all when maximised, full-screen or fixed-size, so there is neither a resize
    // cursor nor a drag.
    if (position.x() < kBorder)
        edges |= Qt::LeftEdge;
    if (position.x() >= m_window->width() - kBorder)
        edges |= Qt::RightEdge;
    if (position.y() < kBorder)
        edges |= Qt::TopEdge;
    if (position.y() >= m_window->height() - kBorder)
        edges |= Qt::BottomEdge;
    return edges;
}

bool EdgeResizer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return press(static_cast<QMouseEvent*>(event));
    case QEvent::MouseMove: {
        const auto* move = static_cast<QMouseEvent*>(event);
        // During a self-run drag, every move sets the geometry and is consumed, so children see no
        // moves.
        if (m_dragged) {
            m_window->setGeometry(resizedTo(move->globalPosition().toPoint()));
            return true;
        }
        // The cursor is only updated with no button held, so a drag inside the content keeps its
        // cursor.
        if (move->buttons() == Qt::NoButton)
            showCursorFor(edgesAt(move->position().toPoint()));
        break;
    }
    case QEvent::MouseButtonRelease:
        // The release ending a self-run drag is consumed.
        if (m_dragged && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            m_dragged = {};
            return true;
        }
        break;
    case QEvent::Leave:
        showCursorFor({});
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool EdgeResizer::press(const QMouseEvent* event)
{
    // The press on an edge is consumed even when the window system takes over, so the child under
    // the border gets no click.
    const Qt::Edges edges = edgesAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || !edges)
        return false;
    // startSystemResize returns false where the platform cannot do it. Then the press position and
    // geometry are recorded, and moves resize by hand.
    if (!m_window->windowHandle()->startSystemResize(edges)) {
        m_dragged = edges;
        m_pressPosition = event->globalPosition().toPoint();
        m_pressGeometry = m_window->geometry();
    }
    return true;
}

void EdgeResizer::showCursorFor(Qt::Edges edges)
{
    const bool horizontal = edges & (Qt::LeftEdge | Qt::RightEdge);
    const bool vertical = edges & (Qt::TopEdge | Qt::BottomEdge);
    if (!horizontal && !vertical) {
        // The window's cursor is only unset when this class set it, so a cursor set on the window
        // elsewhere is not cleared by plain moves.
        if (m_cursorShown)
            m_window->unsetCursor();
        m_cursorShown = false;
        return;
    }
    Qt::CursorShape shape = horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor;
    if (horizontal && vertical) {
        // Top-left and bottom-right corners use the "falling" diagonal, which is FDiag; the other
        // two corners use BDiag.
        const bool falling =
            edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge);
        shape = falling ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    m_window->setCursor(shape);
    m_cursorShown = true;
}

QRect EdgeResizer::resizedTo(const QPoint& globalPosition) const
{
    // QRect's right and bottom are inclusive, hence the +1 and -1. Example: left 100, right 499,
    // minimum width 300, left edge dragged +150 → left = min(250, 200) = 200, width 300.
    const QPoint moved = globalPosition - m_pressPosition;
    const QSize least = m_window->minimumSize();
    QRect geometry = m_pressGeometry;
    // The opposite edge stays put; the dragged one stops where the window reaches its minimum.
    if (m_dragged & Qt::LeftEdge)
        geometry.setLeft(qMin(geometry.left() + moved.x(), geometry.right() + 1 - least.width()));
    if (m_dragged & Qt::RightEdge)
        geometry.setRight(qMax(geometry.right() + moved.x(), geometry.left() + least.width() - 1));
    if (m_dragged & Qt::TopEdge)
        geometry.setTop(qMin(geometry.top() + moved.y(), geometry.bottom() + 1 - least.height()));
    if (m_dragged & Qt::BottomEdge)
        geometry.setBottom(
            qMax(geometry.bottom() + moved.y(), geometry.top() + least.height() - 1));
    return geometry;
}

} // namespace aptui
