// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "pathkind.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <sys/sysmacros.h>

QString pathKind(const QString& path)
{
    struct stat status {};
    // lstat rather than stat, so a symbolic link reports as "link", not as what it points at; any
    // lstat failure, not only a missing path, gives "nothing".
    if (lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("nothing");
    if (S_ISDIR(status.st_mode))
        return QStringLiteral("folder");
    if (S_ISFIFO(status.st_mode))
        return QStringLiteral("pipe");
    if (S_ISCHR(status.st_mode))
        return QStringLiteral("device");
    if (S_ISLNK(status.st_mode))
        return QStringLiteral("link");
    // Sockets, block devices and regular files all land here; one that cannot be opened reads as
    // "file: " with nothing after it.
    QFile file(path);
    return QStringLiteral("file: ") +
           QString::fromUtf8(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
}

bool makePathKind(const QString& path, const QString& kind)
{
    const QByteArray name = QFile::encodeName(path);
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path);
    if (kind == QLatin1String("pipe"))
        return mkfifo(name.constData(), 0644) == 0;
    if (kind == QLatin1String("device"))
        return mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // Any other kind, "link" and "file" included, is not made and gives false.
    return false;
}
