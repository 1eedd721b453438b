// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "independentwindow.h"

#include <QWidget>

namespace TesselGUIToolkit
{

QWidget* GetIndependentWindow(QWidget* widget, const char* className)
{
    if (!widget)
        return nullptr;
    if (className) {
        // The walk begins at the widget itself and climbs through its parents, so the nearest
        // matching window wins over outer ones.
        for (QWidget* w = widget; w; w = w->parentWidget()) {
            if (w->isWindow() && w->inherits(className))
                return w;
        }
    }
    // The fallback when className is null or no ancestor matched.
    return widget->window();
}

} // namespace TesselGUIToolkit
