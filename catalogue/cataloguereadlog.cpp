// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/cataloguereadlog.h"

#include <QFileInfo>
#include <QMap>
#include <QMutex>
#include <QMutexLocker>

namespace
{
QMutex& logMutex()
{
    // Function-local statics are built on first use, which C++ makes thread-safe, so the log works
    // from any thread.
    static QMutex mutex;
    return mutex;
}

QMap<QString, CatalogueReadLog::Problem>& logEntries()
{
    static QMap<QString, CatalogueReadLog::Problem> entries;
    return entries;
}
} // namespace

void CatalogueReadLog::noteRead(const QString& path)
{
    const QMutexLocker lock(&logMutex());
    logEntries().remove(path);
}

void CatalogueReadLog::noteUnreadable(const QString& path, qint64 maxBytes)
{
    // Checks run from absence to type to size, so a folder is always Folder whatever its size; no
    // lock is taken here because note takes it.
    const QFileInfo file(path);
    if (!file.exists())
        note(path, Problem::Missing);
    else if (file.isDir())
        note(path, Problem::Folder);
    else if (file.isFile() && file.size() > maxBytes)
        note(path, Problem::TooLarge);
    else
        note(path, Problem::NotReadable);
}

void CatalogueReadLog::note(const QString& path, Problem problem)
{
    const QMutexLocker lock(&logMutex());
    logEntries().insert(path, problem);
}

QList<CatalogueReadLog::Entry> CatalogueReadLog::problems()
{
    const QMutexLocker lock(&logMutex());
    QList<Entry> list;
    const auto& entries = logEntries();
    // Copied under the lock, so callers get a snapshot in path order, which is QMap's key order.
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        list.append({it.key(), it.value()});
    return list;
}

void CatalogueReadLog::clear()
{
    const QMutexLocker lock(&logMutex());
    logEntries().clear();
}

QString CatalogueReadLog::describe(Problem problem)
{
    switch (problem) {
    case Problem::Missing:
        return tr("it does not exist");
    case Problem::Folder:
        return tr("it is a folder, not a file");
    case Problem::NotReadable:
        return tr("it cannot be opened for reading");
    case Problem::TooLarge:
        return tr("it is too large");
    case Problem::Malformed:
        return tr("it is not a well-formed XML table, or it nests too deeply");
    }
    // Reached only for a value outside the enum, and gives a null string.
    return QString();
}
