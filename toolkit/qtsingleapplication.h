// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef QTSINGLEAPPLICATION_H
#define QTSINGLEAPPLICATION_H

#include <QApplication>
#include <QLockFile>
#include <QString>

namespace SharedTools
{

class LocalPeer;

// Application object that knows whether another instance with the same id runs for this user,
// and through which a later instance hands the first one a message (a file to open). The first
// instance holds a lock file in the temporary folder for as long as it lives; a lock left behind
// by a crashed instance is recognised as stale and taken over. The message channel is a local
// socket beside the lock.
class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(const QString& id, int& argc, char** argv);

    QString id() const { return m_id; }
    // True when another live instance holds the lock. An instance that could not take it at
    // start-up tries again here, so it takes over once the other one has gone.
    bool isRunning();

    // Starts taking messages, once the program is ready to act on them; only the instance that
    // holds the lock listens. False when it does not.
    bool listenForMessages();
    // Hands the message to the running instance; false when none took it in time.
    bool sendMessage(const QString& message, int timeoutMs = 5000);

signals:
    void messageReceived(const QString& message);

private:
    QString m_id;
    QLockFile m_lock;
    LocalPeer* m_peer;
};

} // namespace SharedTools

#endif
