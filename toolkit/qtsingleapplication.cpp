// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "qtsingleapplication.h"

#include "localpeer.h"

#include <QDir>
#include <QUrl>

namespace SharedTools
{

namespace
{
QString currentUserName()
{
    for (const char* variable : {"USER", "LOGNAME", "USERNAME"}) {
        const QString name = qEnvironmentVariable(variable);
        if (!name.isEmpty())
            return name;
    }
    return QDir::home().dirName();
}

// Percent-encoding keeps any id and user name usable as a file name without two of them
// ending up on the same file. The lock and the socket get this name with their own suffix.
QString instancePath(const QString& id, const char* suffix)
{
    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(id)) + QLatin1Char('-') +
                         QString::fromLatin1(QUrl::toPercentEncoding(currentUserName())) +
                         QLatin1String(suffix);
    return QDir(QDir::tempPath()).filePath(name);
}
} // namespace

QtSingleApplication::QtSingleApplication(const QString& id, int& argc, char** argv)
    : QApplication(argc, argv), m_id(id), m_lock(instancePath(id, ".lock")),
      m_peer(new LocalPeer(instancePath(id, ".socket"), this))
{
    connect(m_peer, &LocalPeer::messageReceived, this, &QtSingleApplication::messageReceived);
    // By default a lock file older than 30 s counts as stale; where the file system has no native
    // locks, that would let a second instance in beside a long-running first one. Only a lock
    // whose owner process is gone is stale.
    m_lock.setStaleLockTime(0);
    m_lock.tryLock(0);
}

bool QtSingleApplication::isRunning()
{
    if (m_lock.isLocked() || m_lock.tryLock(0))
        return false;
    // Only another owner keeps us out; a temporary folder we cannot write must not stop the
    // program from starting.
    return m_lock.error() == QLockFile::LockFailedError;
}

bool QtSingleApplication::listenForMessages()
{
    return m_lock.isLocked() && m_peer->listen();
}

bool QtSingleApplication::sendMessage(const QString& message, int timeoutMs)
{
    return m_peer->sendMessage(message, timeoutMs);
}

} // namespace SharedTools
