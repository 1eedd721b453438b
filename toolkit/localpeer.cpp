// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "localpeer.h"

#include "logcategories.h"

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <QtEndian>

namespace SharedTools
{

namespace
{
// A message goes as its length (4 bytes, big-endian) and its UTF-8 bytes; the receiver answers
// with one byte once it has the whole message.
const int kHeaderBytes = 4;
// The answer byte; sendMessage treats any other byte it reads back as failure.
const char kReceived = '\x06';
// The pause between connection attempts while no instance is listening yet.
const int kRetryMs = 50;

int remaining(const QDeadlineTimer& deadline)
{
    // Clamped at zero, so an expired deadline makes each wait a single immediate check.
    return int(qMax<qint64>(0, deadline.remainingTime()));
}
} // namespace

LocalPeer::LocalPeer(const QString& serverName, QObject* parent)
    : QObject(parent), m_serverName(serverName)
{
}

bool LocalPeer::listen()
{
    if (isListening())
        return true;
    if (!m_server) {
        m_server = new QLocalServer(this);
        // Restricts connections to the current user's processes.
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, &LocalPeer::onNewConnection);
    }
    // Removes a socket left by an earlier instance, which would otherwise make listen fail.
    QLocalServer::removeServer(m_serverName);
    if (m_server->listen(m_serverName))
        return true;
    qCWarning(lcToolkit) << "Later starts cannot hand files over:" << m_server->errorString();
    return false;
}

bool LocalPeer::isListening() const
{
    return m_server && m_server->isListening();
}

bool LocalPeer::sendMessage(const QString& message, int timeoutMs) const
{
    const QByteArray payload = message.toUtf8();
    // Checked before connecting, because the receiver aborts on any larger length.
    if (payload.size() > kMaxMessageBytes)
        return false;
    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    // The first instance takes its lock at once but listens only once its window is up.
    socket.connectToServer(m_serverName);
    // With a 1000 ms timeout, a failed attempt is followed by a 50 ms sleep and a reconnect, until
    // the deadline passes.
    while (!socket.waitForConnected(remaining(deadline))) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kRetryMs);
        socket.connectToServer(m_serverName);
    }
    QByteArray frame(kHeaderBytes, '\0');
    // The length is written into the 4 zero bytes, so a 5-byte payload is sent as 00 00 00 05
    // followed by the payload.
    qToBigEndian<quint32>(quint32(payload.size()), frame.data());
    frame += payload;
    // A partial write counts as failure, as does an unfinished flush before the deadline.
    if (socket.write(frame) != frame.size() || !socket.waitForBytesWritten(remaining(deadline)))
        return false;
    // The reply is the single answer byte, which is waited for until the deadline.
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(remaining(deadline)))
            return false;
    }
    return socket.read(1).at(0) == kReceived;
}

void LocalPeer::onNewConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        // Each socket deletes itself once the sender disconnects, so finished connections do not
        // build up.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
    }
}

void LocalPeer::readMessage(QLocalSocket* socket)
{
    // readyRead can fire with only part of a frame. Returning leaves the bytes buffered, and the
    // next readyRead tries again. peek leaves the header unread.
    if (socket->bytesAvailable() < kHeaderBytes)
        return;
    const quint32 size = qFromBigEndian<quint32>(socket->peek(kHeaderBytes).constData());
    // The sender then gets no answer byte, and its sendMessage returns false.
    if (size > quint32(kMaxMessageBytes)) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < kHeaderBytes + qint64(size))
        return;
    socket->skip(kHeaderBytes);
    const QString message = QString::fromUtf8(socket->read(size));
    // The answer is written only after the whole payload has been read.
    socket->write(&kReceived, 1);
    socket->flush();
    socket->disconnectFromServer();
    // The message is captured by value, because the socket may already be deleted when the lambda
    // runs.
    QTimer::singleShot(0, this, [this, message] { emit messageReceived(message); });
}

} // namespace SharedTools
