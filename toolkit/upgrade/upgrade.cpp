#include "upgrade.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QDomDocument>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUrlQuery>
#include <QVersionNumber>

#include <optional>

namespace upgrade
{

namespace
{

// The answer to a check is a few lines; anything much bigger is not ours.
constexpr qint64 kMaxAnswerSize = 64 * 1024;

struct Offer {
    QString version;
    QUrl package;
    QByteArray sha256; // lower-case hex
};

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

// Dotted whole numbers only; "1.2" and "1.2.0" are the same version.
std::optional<QVersionNumber> parseVersion(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})*$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    return QVersionNumber::fromString(text).normalized();
}

bool isNewer(const QString& offered, const std::string& running)
{
    const auto offeredNumber = parseVersion(offered);
    const auto runningNumber = parseVersion(QString::fromStdString(running));
    return offeredNumber && runningNumber &&
           QVersionNumber::compare(*offeredNumber, *runningNumber) > 0;
}

bool isSha256(const QByteArray& hex)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{64}$"));
    return pattern.match(QString::fromLatin1(hex)).hasMatch();
}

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

std::optional<Offer> parseOffer(const QByteArray& answer, const QUrl& from,
                                const tagAppProperty& property)
{
    QDomDocument document;
    if (!document.setContent(answer))
        return std::nullopt;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("Update"))
        return std::nullopt;
    const auto field = [&root](const char* name) {
        return root.firstChildElement(QLatin1String(name)).text().trimmed();
    };
    if (field("Product") != QString::fromStdString(property.strProductName))
        return std::nullopt;
    const QString package = field("Package");
    Offer offer{field("Version"), from.resolved(QUrl(package)),
                field("Sha256").toLatin1().toLower()};
    if (package.isEmpty() || !isWebAddress(offer.package) || !isSha256(offer.sha256) ||
        !parseVersion(offer.version))
        return std::nullopt;
    return offer;
}

// The package keeps the name the server gave it, as long as that is a plain file name.
QString packageFileName(const Offer& offer)
{
    QString name = offer.package.fileName();
    name.replace(QLatin1Char('\\'), QLatin1Char('_'));
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = QStringLiteral("package-") + offer.version;
    return name;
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
    const QString path = QDir(folder).filePath(packageFileName(offer));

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
