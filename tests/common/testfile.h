// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef TESTFILE_H
#define TESTFILE_H

#include <QByteArray>
#include <QString>

class QTemporaryDir;

// Writes a fixture file with exactly these bytes, creating its folders and replacing an older
// file; false on any failure.
bool writeTestFile(const QString& path, const QByteArray& content);
// The same for a file named inside a folder; gives its path. The test program stops when the
// file cannot be written, since nothing after could hold.
QString writeTestFileIn(const QTemporaryDir& folder, const QString& name,
                        const QByteArray& content);

#endif
