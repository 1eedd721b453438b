// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "testfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

bool writeTestFile(const QString& path, const QByteArray& content)
{
    // mkpath also succeeds when the folder already exists, so only a folder that cannot be made
    // fails here.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QFile file(path);
    // Truncate drops the older content; comparing the written count catches a short write, as on a
    // full disk or under a file size cap.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

QString writeTestFileIn(const QTemporaryDir& folder, const QString& name, const QByteArray& content)
{
    const QString path = folder.filePath(name);
    if (!writeTestFile(path, content))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}
