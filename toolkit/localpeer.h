// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef LOCALPEER_H
#define LOCALPEER_H

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

namespace SharedTools
{

// The message channel between the instances of one program run by one user: the first one
// listens on a local socket of the given name, a later one hands it a text and learns whether it
// arrived. Only this user's processes may connect.
class LocalPeer : public QObject
{
    Q_OBJECT
public:
    explicit LocalPeer(const QString& serverName, QObject* parent = nullptr);

    // Takes the name over from any socket file a crashed instance left behind: to be called only
    // by the instance that knows itself to be the first. False when the socket cannot be made.
    bool listen();
    bool isListening() const;
    // False when no instance took the message before the time ran out; waits for one that has
    // not started listening yet.
    bool sendMessage(const QString& message, int timeoutMs) const;

    // Longer messages are refused by both ends.
    static constexpr int kMaxMessageBytes = 64 * 1024;

signals:
    // Sent from the event loop after the sender has its answer, so a receiver may run dialogs.
    void messageReceived(const QString& message);

private:
    void onNewConnection();
    void readMessage(QLocalSocket* socket);

    QString m_serverName;
    QLocalServer* m_server = nullptr;
};

} // namespace SharedTools

#endif
