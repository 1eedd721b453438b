// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "upgrade.h"

#include "logcategories.h"
#include "updateanswer.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTimer>
#include <QUrlQuery>
#include <QVariant>

#include <functional>
#include <optional>

namespace upgrade
{

namespace
{

// The answer to a check is a few lines; anything much bigger is not ours.
constexpr qint64 kMaxAnswerSize = 64 * 1024;
// How much of a package may wait in memory between two reads.
constexpr qint64 kReadBufferSize = 1024 * 1024;

// An invalid server gives an empty URL, which checkUpdate takes as no update.
QUrl checkAddress(const QUrl& server, const tagAppProperty& property)
{
    if (!isWebAddress(server))
        return QUrl();
    QUrl url = server;
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path + QStringLiteral("/update.xml"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("product"), QString::fromStdString(property.strProductName));
    query.addQueryItem(QStringLiteral("version"), QString::fromStdString(property.strVersion));
    query.addQueryItem(QStringLiteral("type"), QString::number(property.iVersionType));
    url.setQuery(query);
    url.setFragment(QString());
    return url;
}

// Waits for the reply without taking user input, so no click can start a second request
// meanwhile; a reply still running after timeoutMs is aborted.
void waitFor(QNetworkReply* reply, int timeoutMs)
{
    // A reply that has already finished will not emit finished again, so waiting on it would last
    // the whole timeout.
    if (reply->isFinished())
        return;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    deadline.start(timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    // abort() leaves an error on the reply, so succeeded() then fails for a reply cut off by the
    // deadline.
    if (!reply->isFinished())
        reply->abort();
}

int httpStatus(const QNetworkReply& reply)
{
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

bool succeeded(const QNetworkReply& reply)
{
    return reply.error() == QNetworkReply::NoError && httpStatus(reply) == 200;
}

// The size the server announced, or -1.
qint64 announcedSize(const QNetworkReply& reply)
{
    const QVariant size = reply.header(QNetworkRequest::ContentLengthHeader);
    // An absent header gives -1 rather than 0, so an empty body stays distinguishable from an
    // unknown size.
    return size.isValid() ? size.toLongLong() : -1;
}

// Stops a reply whose body would grow beyond limit, announced or as it arrives.
void limitSize(QNetworkReply* reply, qint64 limit)
{
    const auto stopAbove = [reply, limit](qint64 size) {
        if (size > limit && !reply->isFinished())
            reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, stopAbove] {
        // A missing Content-Length reads as 0 and passes; the progress check below still stops the
        // body as it grows.
        stopAbove(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [stopAbove](qint64 received, qint64) { stopAbove(received); });
}

} // namespace

struct Upgrade::Private {
    // Created on first use, so an Upgrade that never checks or downloads makes no
    // QNetworkAccessManager.
    QNetworkAccessManager& network()
    {
        if (!manager)
            manager = std::make_unique<QNetworkAccessManager>();
        return *manager;
    }

    QUrl server;
    std::optional<Offer> offer; // from the last check that found an update
    std::unique_ptr<QNetworkAccessManager> manager;
    DownloadLimits limits;
    Failure failure = Failure::None;
    int httpStatus = 0;
    std::function<void(Failure)> stopDownload; // set while a download runs
};

Upgrade::Upgrade(QObject* parent) : QObject(parent), d(std::make_unique<Private>()) {}

Upgrade::~Upgrade() = default;

void Upgrade::setServerAddr(const std::string& address)
{
    // StrictMode leaves a malformed address invalid rather than repairing it, so isWebAddress
    // rejects it at each check.
    d->server = QUrl(QString::fromStdString(address).trimmed(), QUrl::StrictMode);
}

bool Upgrade::checkUpdate(std::string& newVersion, const tagAppProperty& property)
{
    const QUrl address = checkAddress(d->server, property);
    if (address.isEmpty())
        return false;
    QNetworkRequest request(address);
    // The transfer timeout ends a silent connection, while waitFor below bounds the whole exchange
    // to the same 5000 ms.
    request.setTransferTimeout(kCheckTimeoutMs);
    const std::unique_ptr<QNetworkReply> reply(d->network().get(request));
    // Connected before waiting so the first metadata and progress signals are not missed.
    limitSize(reply.get(), kMaxAnswerSize);
    waitFor(reply.get(), kCheckTimeoutMs);
    if (!succeeded(*reply))
        return false;
    // reply->url() is the address the answer finally came from after any redirect, so a relative
    // package resolves against it.
    const std::optional<Offer> offer = parseOffer(reply->readAll(), reply->url(), property);
    if (!offer || !isNewer(offer->version, property.strVersion))
        return false;
    // A failed check returns before this, so an earlier offer stays available to
    // dowmloadPackage().
    d->offer = offer;
    newVersion = offer->version.toStdString();
    return true;
}

bool Upgrade::dowmloadPackage()
{
    // stopDownload is set only while receive() runs, so a call made from a slot during the
    // download returns here, leaving that download's failure and status alone.
    if (d->stopDownload)
        return false; // one at a time; the running one goes on
    d->httpStatus = 0;
    d->failure = fetchPackage();
    if (d->failure != Failure::None)
        qCWarning(lcUpdate) << "The update package was not installed:" << d->failure
                            << "HTTP status" << d->httpStatus;
    return d->failure == Failure::None;
}

Upgrade::Failure Upgrade::lastFailure() const
{
    return d->failure;
}

int Upgrade::lastHttpStatus() const
{
    return d->httpStatus;
}

void Upgrade::setDownloadLimits(const DownloadLimits& limits)
{
    d->limits = limits;
}

void Upgrade::cancelDownload()
{
    if (d->stopDownload)
        d->stopDownload(Failure::Cancelled);
}

Upgrade::Failure Upgrade::fetchPackage()
{
    if (!d->offer)
        return Failure::NoUpdate;
    // Copied so a check run from the download's event loop cannot change the offer being fetched.
    const Offer offer = *d->offer;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return Failure::NoFolder;
    const QString path = packageFilePath(folder, offer);
    if (path.isEmpty())
        return Failure::UnsafeName;

    // Written beside the target and renamed only once verified; dropped otherwise.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Failure::NotSaved;
    const Failure failure = receive(offer, file);
    if (failure != Failure::None)
        return failure;
    // commit() renames even when the last buffered write came up short; flush() tells.
    if (!file.flush() || !file.commit())
        return Failure::NotSaved;
    // Opening is the last step, so NotOpened means the verified package is already saved under
    // path.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path)) ? Failure::None
                                                                : Failure::NotOpened;
}

Upgrade::Failure Upgrade::receive(const Offer& offer, QSaveFile& file)
{
    QEventLoop loop;
    QTimer stall;
    stall.setSingleShot(true);
    QTimer deadline;
    deadline.setSingleShot(true);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 received = 0;
    Failure failure = Failure::None;

    // No transfer timeout is set here; the stall and deadline timers bound this request.
    const std::unique_ptr<QNetworkReply> reply(d->network().get(QNetworkRequest(offer.package)));
    // Qt holds no more than this of the answer; the rest waits in the socket until read.
    reply->setReadBufferSize(kReadBufferSize);
    // Keeps the first reason only, since aborting makes the reply finish and a later timer or
    // cancel must not replace it.
    const auto stop = [&](Failure why) {
        if (failure == Failure::None)
            failure = why;
        if (!reply->isFinished())
            reply->abort();
        loop.quit();
    };
    // Lets cancelDownload() end this loop; the guard clears it on every return because stop refers
    // to locals of this call.
    d->stopDownload = stop;
    const auto running = qScopeGuard([this] { d->stopDownload = nullptr; });

    const auto store = [&] {
        // Checked on each read so an error page's body is never written into the package file.
        if (httpStatus(*reply) != 200)
            return stop(Failure::Refused);
        while (reply->bytesAvailable() > 0) {
            const QByteArray chunk = reply->read(kReadBufferSize);
            received += chunk.size();
            // Checked before hashing and writing: with maxBytes 100 and 60 received, a 50-byte
            // piece makes 110 and is not stored.
            if (received > d->limits.maxBytes)
                return stop(Failure::TooLarge);
            hash.addData(chunk);
            if (file.write(chunk) != chunk.size())
                return stop(Failure::NotSaved);
        }
        // start() without an argument reuses stallMs set below, so the stall timer measures time
        // since the last data.
        stall.start();
        emit downloadProgress(received, announcedSize(*reply));
    };
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, &loop, [&] {
        if (announcedSize(*reply) > d->limits.maxBytes)
            stop(Failure::TooLarge);
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, &loop, store);
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QObject::connect(&stall, &QTimer::timeout, &loop, [&] { stop(Failure::Stalled); });
    QObject::connect(&deadline, &QTimer::timeout, &loop, [&] { stop(Failure::TimedOut); });
    stall.start(d->limits.stallMs);
    deadline.start(d->limits.deadlineMs);
    loop.exec();
    // Left early when the application quits.
    if (!reply->isFinished())
        stop(Failure::Cancelled);
    // Bytes still buffered when the loop ended are stored so the digest covers the whole body.
    if (failure == Failure::None && reply->bytesAvailable() > 0)
        store();

    // Recorded before the failure checks so lastHttpStatus() has the status even after TooLarge or
    // a digest mismatch.
    d->httpStatus = httpStatus(*reply);
    if (failure != Failure::None)
        return failure;
    if (d->httpStatus != 200)
        return d->httpStatus == 0 ? Failure::ConnectionFailed : Failure::Refused;
    // A 200 answer can still end with a network error, such as a connection closed before the body
    // was complete.
    if (reply->error() != QNetworkReply::NoError)
        return Failure::ConnectionFailed;
    return hash.result().toHex() == offer.sha256 ? Failure::None : Failure::DigestMismatch;
}

} // namespace upgrade
