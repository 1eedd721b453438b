// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "cfancytitle.h"

#include <QMouseEvent>

namespace TesselGUIToolkit
{

CFancyTitle::CFancyTitle(QWidget* parent) : QFrame(parent) {}

void CFancyTitle::SetOpenDoubleClickEnable(bool enable)
{
    m_doubleClickEnabled = enable;
}

void CFancyTitle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        // The offset is measured from the frame's top-left, the point move() places, so the cursor
        // keeps its grip on the window during a drag. For example, a press at global (500,300) on
        // a window at (400,280) stores (100,20); a move to (600,350) then puts the window at
        // (500,330).
        m_pressOffset = event->globalPosition().toPoint() - window()->frameGeometry().topLeft();
    }
    QFrame::mousePressEvent(event);
}

void CFancyTitle::mouseMoveEvent(QMouseEvent* event)
{
    // A maximised window stays where it is; it has to be restored before it can be moved.
    if (m_dragging && (event->buttons() & Qt::LeftButton) && !IsMaximized(window()) &&
        !IsFullScreen(window()))
        window()->move(event->globalPosition().toPoint() - m_pressOffset);
    QFrame::mouseMoveEvent(event);
}

void CFancyTitle::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the left button ends the drag; the move handler also checks that the left button is
    // still held.
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QFrame::mouseReleaseEvent(event);
}

void CFancyTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    // When disabled, or for other buttons, the event goes straight on to QFrame.
    if (m_doubleClickEnabled && event->button() == Qt::LeftButton) {
        QWidget* w = window();
        if (IsMaximized(w))
            ShowNormal(w);
        else
            ShowMaximized(w);
        // Emitted after either switch, so listeners can read the window's new state.
        emit SignalWndSizeStatusChanged();
    }
    QFrame::mouseDoubleClickEvent(event);
}

} // namespace TesselGUIToolkit
