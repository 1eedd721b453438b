// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "updateanswer.h"

#include "safefilename.h"
#include "xmllimits.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QVersionNumber>

namespace upgrade
{

namespace
{

// Dotted whole numbers only; "1.2" and "1.2.0" are the same version.
std::optional<QVersionNumber> parseVersion(const QString& text)
{
    // Each part has one to nine digits, so it fits an int; "1..2", "1." and "v1" are rejected.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,9}(\\.[0-9]{1,9})*$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    return QVersionNumber::fromString(text).normalized();
}

bool isSha256(const QByteArray& hex)
{
    // Only lower-case digits pass, which is why parseOffer lowers the field first.
    static const QRegularExpression pattern(QStringLiteral("^[0-9a-f]{64}$"));
    return pattern.match(QString::fromLatin1(hex)).hasMatch();
}

} // namespace

bool isWebAddress(const QUrl& url)
{
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
}

std::optional<Offer> parseOffer(const QByteArray& answer, const QUrl& from,
                                const tagAppProperty& property)
{
    QDomDocument document;
    // A parse error yields no offer, the same as an answer beyond the size or depth bounds.
    if (!TesselGUIToolkit::XmlWithinLimits(answer, from.toDisplayString()) ||
        !document.setContent(answer))
        return std::nullopt;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("Update"))
        return std::nullopt;
    // Only the first child with that name counts; a missing one reads as empty text.
    const auto field = [&root](const char* name) {
        return root.firstChildElement(QLatin1String(name)).text().trimmed();
    };
    if (field("Product") != QString::fromStdString(property.strProductName))
        return std::nullopt;
    const QString package = field("Package");
    Offer offer{field("Version"), from.resolved(QUrl(package)),
                field("Sha256").toLatin1().toLower()};
    // The empty check is separate because an empty reference resolves to the answer's own address,
    // which isWebAddress would accept.
    if (package.isEmpty() || !isWebAddress(offer.package) || !isSha256(offer.sha256) ||
        !parseVersion(offer.version))
        return std::nullopt;
    return offer;
}

bool isNewer(const QString& offered, const std::string& running)
{
    const auto offeredNumber = parseVersion(offered);
    const auto runningNumber = parseVersion(QString::fromStdString(running));
    // A malformed running version makes every offer read as not newer.
    return offeredNumber && runningNumber &&
           QVersionNumber::compare(*offeredNumber, *runningNumber) > 0;
}

QString packageFilePath(const QString& folder, const Offer& offer)
{
    // A package URL ending in "/" has an empty file name, which SafeFilePath refuses.
    return TesselGUIToolkit::SafeFilePath(folder, offer.package.fileName());
}

} // namespace upgrade
