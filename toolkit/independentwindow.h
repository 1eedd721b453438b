// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef INDEPENDENTWINDOW_H
#define INDEPENDENTWINDOW_H

class QWidget;

namespace TesselGUIToolkit
{

// The window that contains the widget: the nearest ancestor (or the widget itself) that is a
// window and inherits className, or simply the top-level window when className is null or no
// such ancestor exists. Null for a null widget.
QWidget* GetIndependentWindow(QWidget* widget, const char* className = nullptr);

} // namespace TesselGUIToolkit

#endif
