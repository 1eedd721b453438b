// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/tabwidget.h"

#include <QTabBar>
#include <QTest>

class TestTabWidget : public QObject
{
    Q_OBJECT
private slots:
    void tabBarIsNamedAfterWidget();
    void tabsExpand();
};

void TestTabWidget::tabBarIsNamedAfterWidget()
{
    aptui::TabWidget tabs;
    // With no object name, the tab bar's name is just the suffix "_tabBar"; a name is put in front
    // of it.
    QCOMPARE(tabs.tabBar()->objectName(), QStringLiteral("_tabBar"));

    tabs.setObjectName(QStringLiteral("settingsTabs"));
    QCOMPARE(tabs.tabBar()->objectName(), QStringLiteral("settingsTabs_tabBar"));

    // Forms name their widgets through any pointer type.
    static_cast<QObject&>(tabs).setObjectName(QStringLiteral("pages"));
    QCOMPARE(tabs.tabBar()->objectName(), QStringLiteral("pages_tabBar"));
}

void TestTabWidget::tabsExpand()
{
    aptui::TabWidget tabs;
    // A fresh tab widget's bar is set to stretch its tabs.
    QVERIFY(tabs.tabBar()->expanding());
}

QTEST_MAIN(TestTabWidget)
#include "tst_tabwidget.moc"
