// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "dialogfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace TesselGUIToolkit
{

QString DialogFolder(const QString& remembered)
{
    if (!remembered.isEmpty() && QDir::isAbsolutePath(remembered) && QFileInfo(remembered).isDir())
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Not every home has one.
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace TesselGUIToolkit
