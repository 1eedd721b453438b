// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/fileerror.h"

#include <QFile>

#include <cerrno>

QString FileError::ofErrno(int error)
{
    return qt_error_string(error);
}

QString FileError::of(const QFileDevice& file)
{
    const int lastError = errno;
    // Where the device recorded no reason, it gives the placeholder that a new one gives.
    const QString reason = file.errorString();
    if (file.error() != QFileDevice::NoError && reason != QFile().errorString())
        return reason;
    // A write cut short (a full disk) is often no error to the device, only a smaller count.
    return lastError != 0 ? ofErrno(lastError) : tr("The file could not be written");
}

QString FileError::notRegularFile()
{
    return tr("Not a regular file");
}
