// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fileerror.h"

#include <QFileDevice>

#include <cerrno>

QString FileError::ofErrno(int error)
{
    return qt_error_string(error);
}

QString FileError::of(const QFileDevice& file)
{
    const int lastError = errno;
    if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
        return file.errorString();
    // A write cut short (a full disk) is no error to the device, only a smaller count.
    return lastError != 0 ? ofErrno(lastError) : tr("The file could not be written");
}

QString FileError::notRegularFile()
{
    return tr("Not a regular file");
}
