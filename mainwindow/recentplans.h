// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef RECENTPLANS_H
#define RECENTPLANS_H

#include <QString>
#include <QStringList>

// The plans opened or saved last, newest first, kept in the user's settings.
class RecentPlans
{
public:
    static constexpr int kMaxCount = 6;

    static QStringList files();
    static void add(const QString& path);
    static void remove(const QString& path);

private:
    static void store(const QStringList& files);
};

#endif
