#include "upgrade.h"

#include "updateanswer.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrlQuery>

#include <optional>

namespace upgrade
{

namespace
{

// The answer to a check is a few lines; anything much bigger is not ours.
constexpr qint64 kMaxAnswerSize = 64 * 1024;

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
// meanwhile; a reply still running after timeoutMs (when above 0) is aborted.
void waitFor(QNetworkReply* reply, int timeoutMs)
{
    if (reply->isFinished())
        return;
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (timeoutMs > 0)
        deadline.start(timeoutMs);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!reply->isFinished())
        reply->abort();
}

bool succeeded(const QNetworkReply& reply)
{
    return reply.error() == QNetworkReply::NoError &&
           reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

// Stops a reply whose body would grow beyond limit, announced or as it arrives.
void limitSize(QNetworkReply* reply, qint64 limit)
{
    const auto stopAbove = [reply, limit](qint64 size) {
        if (size > limit && !reply->isFinished())
            reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, stopAbove] {
        stopAbove(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                     [stopAbove](qint64 received, qint64) { stopAbove(received); });
}

} // namespace

struct Upgrade::Private {
    QNetworkAccessManager& network()
    {
        if (!manager)
            manager = std::make_unique<QNetworkAccessManager>();
        return *manager;
    }

    QUrl server;
    std::optional<Offer> offer; // from the last check that found an update
    std::unique_ptr<QNetworkAccessManager> manager;
};

Upgrade::Upgrade() : d(std::make_unique<Private>()) {}

Upgrade::~Upgrade() = default;

void Upgrade::setServerAddr(const std::string& address)
{
    d->server = QUrl(QString::fromStdString(address).trimmed(), QUrl::StrictMode);
}

bool Upgrade::checkUpdate(std::string& newVersion, const tagAppProperty& property)
{
    const QUrl address = checkAddress(d->server, property);
    if (address.isEmpty())
        return false;
    QNetworkRequest request(address);
    request.setTransferTimeout(kCheckTimeoutMs);
    const std::unique_ptr<QNetworkReply> reply(d->network().get(request));
    limitSize(reply.get(), kMaxAnswerSize);
    waitFor(reply.get(), kCheckTimeoutMs);
    if (!succeeded(*reply))
        return false;
    const std::optional<Offer> offer = parseOffer(reply->readAll(), reply->url(), property);
    if (!offer || !isNewer(offer->version, property.strVersion))
        return false;
    d->offer = offer;
    newVersion = offer->version.toStdString();
    return true;
}

bool Upgrade::dowmloadPackage()
{
    if (!d->offer)
        return false;
    const Offer offer = *d->offer;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    const QString path = packageFilePath(folder, offer);
    if (path.isEmpty())
        return false;

    // Written beside the target and renamed only once verified; dropped otherwise.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QNetworkRequest request(offer.package);
    request.setTransferTimeout(kDownloadStallTimeoutMs);
    const std::unique_ptr<QNetworkReply> reply(d->network().get(request));
    limitSize(reply.get(), kMaxPackageSize);
    bool written = true;
    const auto store = [&] {
        if (reply->bytesAvailable() <= 0)
            return;
        const QByteArray chunk = reply->readAll();
        hash.addData(chunk);
        if (file.write(chunk) != chunk.size()) {
            written = false;
            reply->abort();
        }
    };
    QObject::connect(reply.get(), &QNetworkReply::readyRead, reply.get(), store);
    waitFor(reply.get(), 0);
    store();

    if (!written || !succeeded(*reply) || hash.result().toHex() != offer.sha256 || !file.commit())
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace upgrade
