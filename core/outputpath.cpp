// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/outputpath.h"

#include "core/fileerror.h"

#include <QFileInfo>

#include <cerrno>

bool OutputPath::isInput(const QString& output, const QString& input)
{
    if (input.isEmpty())
        return false;
    const QString canonical = QFileInfo(output).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(input).canonicalFilePath();
}

QString OutputPath::refusal(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    if (!info.isFile())
        return FileError::notRegularFile();
    // Root may write any file, but a file that nobody may write is not replaced behind its owner.
    const QFileDevice::Permissions anyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    if (!(info.permissions() & anyWrite) || !info.isWritable())
        return FileError::ofErrno(EACCES);
    return QString();
}
