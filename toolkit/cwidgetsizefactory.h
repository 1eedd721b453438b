// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CWIDGETSIZEFACTORY_H
#define CWIDGETSIZEFACTORY_H

#include <QSize>

class QWidget;

namespace TesselGUIToolkit
{

// Window-size services of frameless windows, which have no system frame to do this for them.
class CWidgetSizeFactory
{
public:
    virtual ~CWidgetSizeFactory() = default;

    static bool IsMaximized(const QWidget* window);
    static bool IsFullScreen(const QWidget* window);
    static void ShowMaximized(QWidget* window);
    // Restores the window; a valid size is applied after restoring, an empty one keeps the
    // size the window had before it was maximised.
    static void ShowNormal(QWidget* window, const QSize& size = QSize());
};

} // namespace TesselGUIToolkit

#endif
