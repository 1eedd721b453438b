// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef FILEERROR_H
#define FILEERROR_H

#include <QCoreApplication>
#include <QString>

class QFileDevice;

// Why a file operation failed, worded for the end of a message such as "Cannot save the plan to
// <path>: No space left on device".
class FileError
{
    Q_DECLARE_TR_FUNCTIONS(FileError)

public:
    // The system's words for an errno value.
    static QString ofErrno(int error);
    // The device's own account of its last failure, else the system's for the last failed call:
    // to be asked right after the failure.
    static QString of(const QFileDevice& file);
    // An existing path that is a folder, a pipe or a device: writing there would never give a
    // file, and replacing it would destroy what is there.
    static QString notRegularFile();
};

#endif
