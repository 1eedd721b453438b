// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef APTUI_EDGERESIZER_H
#define APTUI_EDGERESIZER_H

#include <QObject>
#include <QPoint>
#include <QRect>

class QMouseEvent;
class QWidget;

namespace aptui
{

// Lets a frameless window be resized by dragging its edges and corners. The window system does
// the resizing where it offers to (QWindow::startSystemResize); elsewhere the window follows the
// pointer itself, never below its minimum size.
class EdgeResizer : public QObject
{
    Q_OBJECT
public:
    // How far in from the window's border a press grabs an edge.
    static constexpr int kBorder = 5;

    // The window must have its native window already (it has been shown, or winId() was called).
    explicit EdgeResizer(QWidget* window);

    Qt::Edges edgesAt(const QPoint& position) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool press(const QMouseEvent* event);
    void showCursorFor(Qt::Edges edges);
    QRect resizedTo(const QPoint& globalPosition) const;

    QWidget* m_window;
    Qt::Edges m_dragged; // the edges the pointer drags while the window follows it
    QPoint m_pressPosition;
    QRect m_pressGeometry;
    bool m_cursorShown = false;
};

} // namespace aptui

#endif
