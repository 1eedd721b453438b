// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef SAVEWHOLEFILE_H
#define SAVEWHOLEFILE_H

#include <QByteArray>
#include <QString>

class QFileDevice;

// Whether an existing file may be written in place where its folder takes no new files. Such a
// write is not all or nothing: a failure can leave the file cut short.
enum class InPlaceWrite { Refused, WhereFolderTakesNoNewFiles };

// Replaces the file with exactly these bytes; false when any of them could not be written, with
// the reason in *reason (worded by FileError) where asked for. The bytes go to a file aside that is
// then renamed over the old one, so a failed save leaves the old file whole. A folder, pipe or
// device of that name, or a read-only file, is refused and left as it is.
bool SaveWholeFile(const QString& path, const QByteArray& content, QString* reason = nullptr,
                   InPlaceWrite inPlace = InPlaceWrite::WhereFolderTakesNoNewFiles);

// Writes the bytes to an open file and out of its buffer; false when the file took fewer, its
// error then saying why.
bool WriteWhole(QFileDevice& file, const QByteArray& content);

#endif
