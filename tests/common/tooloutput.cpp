// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "tooloutput.h"

#include <QProcess>

QString toolOutput(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A program that never starts also fails waitForFinished, so a missing tool gives an empty
    // string just like a failing one.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return QString();
    // Only standard output is returned; standard error is dropped.
    return QString::fromUtf8(process.readAllStandardOutput());
}
