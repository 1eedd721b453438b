// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "cwidgetsizefactory.h"

#include <QWidget>

namespace TesselGUIToolkit
{

bool CWidgetSizeFactory::IsMaximized(const QWidget* window)
{
    // A null window counts as neither maximised nor full screen.
    return window && window->isMaximized();
}

bool CWidgetSizeFactory::IsFullScreen(const QWidget* window)
{
    return window && window->isFullScreen();
}

void CWidgetSizeFactory::ShowMaximized(QWidget* window)
{
    if (window)
        window->showMaximized();
}

void CWidgetSizeFactory::ShowNormal(QWidget* window, const QSize& size)
{
    if (!window)
        return;
    window->showNormal();
    // The default QSize() is invalid, and a zero width or height is empty; both keep the size
    // showNormal restored.
    if (size.isValid() && !size.isEmpty())
        window->resize(size);
}

} // namespace TesselGUIToolkit
