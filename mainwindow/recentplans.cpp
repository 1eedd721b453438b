// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/recentplans.h"

#include "catalogue/configuremanager.h"

#include <QFileInfo>
#include <QSettings>

using apt::ConfigureManager;

namespace
{
// Where earlier versions kept the list; read until the settings hold a list of their own.
QStringList earlierList()
{
    return QSettings(QStringLiteral("Kestrel"), QStringLiteral("Kestrel"))
        .value(QStringLiteral("recentPlans"))
        .toStringList();
}
} // namespace

QStringList RecentPlans::files()
{
    const apt::Configure* setting =
        ConfigureManager::GetInstance()->find(ConfigureManager::RecentPlans);
    // A stored setting, even an empty one, wins over the earlier list; either is cut to kMaxCount
    // entries.
    return (setting ? setting->values() : earlierList()).mid(0, kMaxCount);
}

bool RecentPlans::add(const QString& path)
{
    // The absolute path makes one file named by different relative paths count once.
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(file);
    // An existing entry moves to the front: adding b to a b c gives b a c, and past kMaxCount the
    // oldest drops.
    list.prepend(file);
    return store(list.mid(0, kMaxCount));
}

bool RecentPlans::remove(const QString& path)
{
    QStringList list = files();
    list.removeAll(QFileInfo(path).absoluteFilePath());
    // No cut is needed here, as files() already returns at most kMaxCount entries.
    return store(list);
}

bool RecentPlans::store(const QStringList& files)
{
    return ConfigureManager::GetInstance()->setValues(ConfigureManager::RecentPlans, files);
}
