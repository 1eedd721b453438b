// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef READONLYFOLDER_H
#define READONLYFOLDER_H

#include <QFileDevice>
#include <QString>

// Makes a folder take no new files while it lives, the files already in it keeping their own
// permissions. Root ignores a folder's write bits, so as root the calling thread also gives up
// the capabilities that let it; everything is restored at the end.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    // Whether creating a file in the folder really fails; a case that relies on it skips if not.
    bool refusesNewFiles() const;

private:
    QString m_path;
    QFileDevice::Permissions m_permissions;
    quint32 m_droppedCapabilities = 0;
};

#endif
