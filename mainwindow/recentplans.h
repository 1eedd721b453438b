// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef RECENTPLANS_H
#define RECENTPLANS_H

#include <QString>
#include <QStringList>

// The plans opened or saved last, newest first, kept with the program's settings. Adding or
// removing one is false when the settings could not be written; the settings warn of it.
class RecentPlans
{
public:
    static constexpr int kMaxCount = 6;

    static QStringList files();
    static bool add(const QString& path);
    static bool remove(const QString& path);

private:
    static bool store(const QStringList& files);
};

#endif
