// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/savewholefile.h"

#include "core/fileerror.h"
#include "core/outputpath.h"

#include <QSaveFile>

#include <cerrno>

bool SaveWholeFile(const QString& path, const QByteArray& content, QString* reason,
                   InPlaceWrite inPlace)
{
    const QString refusal = OutputPath::refusal(path);
    if (!refusal.isEmpty()) {
        if (reason)
            *reason = refusal;
        return false;
    }
    QSaveFile file(path);
    file.setDirectWriteFallback(inPlace == InPlaceWrite::WhereFolderTakesNoNewFiles);
    errno = 0; // an earlier call's failure is not this save's reason
    if (file.open(QIODevice::WriteOnly) && WriteWhole(file, content) && file.commit())
        return true;
    if (reason)
        *reason = FileError::of(file);
    return false;
}

bool WriteWhole(QFileDevice& file, const QByteArray& content)
{
    // The last buffered bytes are written only on flush, and QSaveFile::commit() renames the file
    // into place even when that write came up short: hence the flush of its own.
    return file.write(content) == content.size() && file.flush();
}
