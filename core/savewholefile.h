// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef SAVEWHOLEFILE_H
#define SAVEWHOLEFILE_H

#include <QByteArray>
#include <QString>

// Replaces the file with exactly these bytes; false when any of them could not be written. The
// bytes go to a file aside that is then renamed over the old one, so a failed save leaves the old
// file whole. Only where the folder takes no new files is an existing file written in place.
bool SaveWholeFile(const QString& path, const QByteArray& content);

#endif
