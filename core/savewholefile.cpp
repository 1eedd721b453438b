// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/savewholefile.h"

#include <QSaveFile>

bool SaveWholeFile(const QString& path, const QByteArray& content)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    // The last buffered bytes are written only on flush, and commit() renames the file into place
    // even when that write came up short: hence the flush of its own, before committing.
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() &&
           file.flush() && file.commit();
}
