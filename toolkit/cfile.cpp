// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "cfile.h"

#include "guisettings.h"

#include <QDir>
#include <QFile>
#include <QTextCodec>

namespace TesselGUIToolkit
{

QString CFile::ReadAll(const QString& path)
{
    if (path.isEmpty())
        return QString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    // codecForUtfText picks a UTF codec when the bytes begin with a byte-order mark, and otherwise
    // returns GuiTextCodec().
    return QTextCodec::codecForUtfText(bytes, GuiTextCodec())->toUnicode(bytes);
}

QString CFile::ReadAll(const QStringList& names, const QString& folder)
{
    const QDir dir(folder);
    QString text;
    // Each file is read on its own, so a missing one only leaves a gap; an empty list gives empty
    // text.
    for (const QString& name : names)
        text += ReadAll(dir.filePath(name));
    return text;
}

} // namespace TesselGUIToolkit
