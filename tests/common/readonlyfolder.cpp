// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "readonlyfolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_LINUX
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace
{

#ifdef Q_OS_LINUX
// Turns the given effective capabilities (of the first 32) off or on for the calling thread;
// returns the ones that were on and are now off, or 0.
quint32 setEffective(quint32 capabilities, bool on)
{
    // A version 3 header with pid 0 addresses the calling thread; the data array holds two 32-bit
    // words, and only the first, for capabilities 0 to 31, is touched.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, data) != 0)
        return 0;
    // When turning off, only the requested capabilities that are actually effective count, so the
    // destructor turns back on exactly what was dropped; if only CAP_DAC_OVERRIDE was effective,
    // changed holds just its bit.
    const quint32 changed = on ? capabilities : data[0].effective & capabilities;
    if (on)
        data[0].effective |= changed;
    else
        data[0].effective &= ~changed;
    // A failed capset gives 0, which the caller reads as nothing dropped.
    return syscall(SYS_capset, &header, data) == 0 ? changed : 0;
}

// These two let a process pass over file read, write and search permission checks, which is how
// root would still write into the folder.
const quint32 kPermissionOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);
#endif

} // namespace

// The old permissions are read before the change so the destructor can put them back.
ReadOnlyFolder::ReadOnlyFolder(const QString& path)
    : m_path(path), m_permissions(QFileInfo(path).permissions())
{
    // Read and search for everyone and write for no one: entries can be neither added nor removed,
    // while files inside keep their own modes.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                    QFileDevice::ReadOther | QFileDevice::ExeOther);
#ifdef Q_OS_LINUX
    // For a process without these capabilities in effect nothing changes and 0 is stored.
    m_droppedCapabilities = setEffective(kPermissionOverrides, false);
#endif
}

ReadOnlyFolder::~ReadOnlyFolder()
{
#ifdef Q_OS_LINUX
    // Only what was dropped is turned back on, so capabilities the thread did not have stay off.
    if (m_droppedCapabilities != 0)
        setEffective(m_droppedCapabilities, true);
#endif
    QFile::setPermissions(m_path, m_permissions);
}

bool ReadOnlyFolder::refusesNewFiles() const
{
    // A real create attempt tests what the process can do, capabilities included, not just the
    // mode bits; a probe that gets created is removed again.
    QFile probe(QDir(m_path).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return true;
    probe.remove();
    return false;
}
