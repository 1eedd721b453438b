// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef FAKEUPDATESERVER_H
#define FAKEUPDATESERVER_H

#include <QByteArray>
#include <QCryptographicHash>
#include <QHash>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

// An HTTP server on the loopback that serves canned answers by path. A path it has no answer for
// gets none at all: the connection stays open and silent. Besides whole answers it serves bodies
// that never end: one byte at a time at an interval, or as fast as the client reads.
class FakeUpdateServer
{
public:
    bool start()
    {
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { serve(socket); });
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString hostAndPort() const
    {
        return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort());
    }
    QString address() const { return QStringLiteral("http://") + hostAndPort(); }

    void answer(const QByteArray& path, int status, const QByteArray& body)
    {
        answerRaw(path,
                  "HTTP/1.1 " + QByteArray::number(status) + " Canned\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n",
                  body);
    }
    // head: the status line and headers; close: whether the server hangs up after the body.
    void answerRaw(const QByteArray& path, const QByteArray& head, const QByteArray& body,
                   bool close = true)
    {
        m_answers.insert(path, Answer{head, body, close});
    }
    // After head, one byte every intervalMs until the client hangs up.
    void answerTrickle(const QByteArray& path, const QByteArray& head, int intervalMs)
    {
        m_answers.insert(path, Answer{head, QByteArray(), false, Body::Trickle, intervalMs});
    }
    // After head, bytes for as long as the client reads them.
    void answerEndless(const QByteArray& path, const QByteArray& head)
    {
        m_answers.insert(path, Answer{head, QByteArray(), false, Body::Endless});
    }
    static QByteArray okHead() { return "HTTP/1.1 200 OK\r\n"; }

    // What a check expects, with the digest of the package body given.
    static QByteArray updateXml(const QByteArray& product, const QByteArray& version,
                                const QByteArray& package = "/packages/kestrel-setup.bin",
                                const QByteArray& packageBody = "package")
    {
        return updateXmlWithDigest(
            product, version, package,
            QCryptographicHash::hash(packageBody, QCryptographicHash::Sha256).toHex());
    }
    static QByteArray updateXmlWithDigest(const QByteArray& product, const QByteArray& version,
                                          const QByteArray& package, const QByteArray& sha256)
    {
        return "<?xml version=\"1.0\"?><Update><Product>" + product + "</Product><Version>" +
               version + "</Version><Package>" + package + "</Package><Sha256>" + sha256 +
               "</Sha256></Update>";
    }

    QList<QUrl> requests;

private:
    enum class Body { Whole, Trickle, Endless };
    struct Answer {
        QByteArray head;
        QByteArray body;
        bool close;
        Body kind = Body::Whole;
        int intervalMs = 0;
    };

    void serve(QTcpSocket* socket)
    {
        QByteArray& request = m_pending[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QUrl url(QString::fromLatin1(request.split(' ').value(1)));
        m_pending.remove(socket);
        requests << url;
        const auto found = m_answers.constFind(url.path().toLatin1());
        if (found == m_answers.constEnd())
            return;
        socket->write(found->head + "\r\n" + found->body);
        if (found->kind == Body::Trickle)
            trickle(socket, found->intervalMs);
        else if (found->kind == Body::Endless)
            flood(socket);
        else if (found->close)
            socket->disconnectFromHost();
    }

    static void trickle(QTcpSocket* socket, int intervalMs)
    {
        auto* timer = new QTimer(socket);
        QObject::connect(timer, &QTimer::timeout, socket, [socket] { socket->write("x"); });
        timer->start(intervalMs);
    }

    // Keeps a little more than one chunk queued, so the server's own memory stays small.
    static void flood(QTcpSocket* socket)
    {
        static const QByteArray chunk(64 * 1024, 'x');
        const auto topUp = [socket] {
            while (socket->state() == QAbstractSocket::ConnectedState &&
                   socket->bytesToWrite() < 2 * chunk.size())
                socket->write(chunk);
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, topUp);
        topUp();
    }

    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
    QHash<QTcpSocket*, QByteArray> m_pending;
};

#endif
