// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef UPGRADE_UPDATEANSWER_H
#define UPGRADE_UPDATEANSWER_H

#include "tagappproperty.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>
#include <string>

namespace upgrade
{

// What an update server offers, read from its answer to a check:
//   <Update><Product/><Version>1.2.3.4</Version><Package>url</Package><Sha256>hex</Sha256></Update>
struct Offer {
    QString version;
    QUrl package;
    QByteArray sha256; // lower-case hex
};

// An http or https address with a host.
bool isWebAddress(const QUrl& url);

// The offer in an answer fetched from address `from` (a relative package address is resolved
// against it), or nothing when the answer is not one for this product with a well-formed
// version, an http(s) package address and a SHA-256 digest.
std::optional<Offer> parseOffer(const QByteArray& answer, const QUrl& from,
                                const tagAppProperty& property);

// True when both are dotted whole numbers and the offered one is higher ("1.2" == "1.2.0").
bool isNewer(const QString& offered, const std::string& running);

// Where the package is saved in folder: under the name the server gave it, or nowhere (a null
// string) when that name could leave the folder.
QString packageFilePath(const QString& folder, const Offer& offer);

} // namespace upgrade

#endif
