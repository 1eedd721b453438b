// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CFANCYTITLE_H
#define CFANCYTITLE_H

#include "cwidgetsizefactory.h"

#include <QFrame>
#include <QPoint>

namespace TesselGUIToolkit
{

// Caption bar of a frameless window: dragging it with the left button moves the window, and a
// double click maximises or restores it unless that is switched off.
class CFancyTitle : public QFrame, public CWidgetSizeFactory
{
    Q_OBJECT
public:
    explicit CFancyTitle(QWidget* parent = nullptr);

    void SetOpenDoubleClickEnable(bool enable);
    bool IsOpenDoubleClickEnable() const { return m_doubleClickEnabled; }

signals:
    void SignalWndSizeStatusChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_doubleClickEnabled = true;
    bool m_dragging = false;
    QPoint m_pressOffset; // cursor position relative to the window's top-left at the press
};

} // namespace TesselGUIToolkit

#endif
