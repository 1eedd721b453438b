// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef APTUI_TABWIDGET_H
#define APTUI_TABWIDGET_H

#include <QTabWidget>

namespace aptui
{

// A tab widget whose bar is named "<name>_tabBar", so style sheets can address the bar of
// each tab widget; the name follows every setObjectName.
class TabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit TabWidget(QWidget* parent = nullptr);

private:
    void nameTabBar(const QString& name);
};

} // namespace aptui

#endif // APTUI_TABWIDGET_H
