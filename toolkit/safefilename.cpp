// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "safefilename.h"

#include <QDir>
#include <QFileInfo>

namespace TesselGUIToolkit
{

namespace
{

constexpr int kMaxNameBytes = 255;

bool isPlainName(const QString& name)
{
    // A leading dot also covers "." and "..", and keeps a hidden file (a shell's start-up file in
    // a download folder that is the home folder) from being planted where nobody sees it.
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        return false;
    if (name.toUtf8().size() > kMaxNameBytes)
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString withSlash(const QString& folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool isInside(const QString& path, const QString& folder)
{
    const QString prefix = withSlash(folder);
    return path.startsWith(prefix) && path.size() > prefix.size();
}

// A link already standing under that name must not lead out of the folder either.
bool resolvesInside(const QString& path, const QString& folder)
{
    const QFileInfo target(path);
    if (!target.exists() && !target.isSymLink())
        return true;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalTarget = target.canonicalFilePath();
    return !canonicalFolder.isEmpty() && isInside(canonicalTarget, canonicalFolder);
}

} // namespace

QString SafeFilePath(const QString& folder, const QString& untrustedName)
{
    if (folder.isEmpty() || !isPlainName(untrustedName))
        return QString();
    const QString absoluteFolder = QDir::cleanPath(QDir(folder).absolutePath());
    const QString path = QDir::cleanPath(withSlash(absoluteFolder) + untrustedName);
    if (!isInside(path, absoluteFolder) || !resolvesInside(path, absoluteFolder))
        return QString();
    return path;
}

QString LastPathComponent(const QString& path)
{
    const qsizetype separator =
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(separator + 1);
}

} // namespace TesselGUIToolkit
