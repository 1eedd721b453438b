// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "tabwidget.h"

#include <QStyle>
#include <QTabBar>

namespace aptui
{

TabWidget::TabWidget(QWidget* parent) : QTabWidget(parent)
{
    tabBar()->setExpanding(true);
    nameTabBar(objectName());
    // Through the signal the bar is renamed even when the name is set via a QObject pointer.
    connect(this, &QObject::objectNameChanged, this, &TabWidget::nameTabBar);
}

void TabWidget::nameTabBar(const QString& name)
{
    QTabBar* bar = tabBar();
    bar->setObjectName(name + QStringLiteral("_tabBar"));
    // Style sheet rules are matched against the name only when polishing.
    bar->style()->unpolish(bar);
    bar->style()->polish(bar);
}

} // namespace aptui
