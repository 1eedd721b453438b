// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/recentplans.h"

#include <QFileInfo>
#include <QSettings>

namespace
{
const char kKey[] = "recentPlans";

QSettings settings()
{
    return QSettings(QStringLiteral("Kestrel"), QStringLiteral("Kestrel"));
}
} // namespace

QStringList RecentPlans::files()
{
    return settings().value(QLatin1String(kKey)).toStringList().mid(0, kMaxCount);
}

void RecentPlans::add(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList list = files();
    list.removeAll(file);
    list.prepend(file);
    store(list.mid(0, kMaxCount));
}

void RecentPlans::remove(const QString& path)
{
    QStringList list = files();
    list.removeAll(QFileInfo(path).absoluteFilePath());
    store(list);
}

void RecentPlans::store(const QStringList& files)
{
    settings().setValue(QLatin1String(kKey), files);
}
