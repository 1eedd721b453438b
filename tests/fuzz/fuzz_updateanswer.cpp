// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The update check's answer: the input's first line is the running version, the rest the
// server's answer. The offer is read, compared with the running version, and its package named
// inside the download folder or refused.
#include "fuzzsupport.h"
#include "safefilename.h"
#include "updateanswer.h"

namespace
{
// parseOffer reads every answer against this server address.
const QUrl kServer(QStringLiteral("http://127.0.0.1:8080/update/check?product=Kestrel"));
// strVersion is the running version that the input's own first line is compared with.
const upgrade::tagAppProperty kProperty{0, 0, "Kestrel", "4.0.0.50"};
QString g_downloads;

// Checks one pair of versions both ways. They cannot each be newer than the other, and a version
// is never newer than itself. isNewer takes one QString and one std::string, hence the
// conversions.
void compareVersions(const QString& offered, const std::string& running)
{
    const bool newer = upgrade::isNewer(offered, running);
    const bool older = upgrade::isNewer(QString::fromStdString(running), offered.toStdString());
    fuzzRequire(!(newer && older), "two versions are not each newer than the other");
    fuzzRequire(!upgrade::isNewer(offered, offered.toStdString()),
                "no version is newer than itself");
}

void checkPackagePath(const upgrade::Offer& offer)
{
    const QString path = upgrade::packageFilePath(g_downloads, offer);
    if (path.isNull())
        return;
    // The name is what follows the folder and its slash. For example, folder "/d/downloads" and
    // path "/d/downloads/a.bin" give "a.bin".
    const QString name = path.mid(g_downloads.size() + 1);
    fuzzRequire(path.startsWith(g_downloads + QLatin1Char('/')) && !name.isEmpty() &&
                    !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char(':')) &&
                    !name.startsWith(QLatin1Char('.')),
                "the package is saved right in the download folder, not hidden");
    // Besides lying in the folder, the path must be exactly what SafeFilePath builds for that
    // name.
    fuzzRequire(path == TesselGUIToolkit::SafeFilePath(g_downloads, name),
                "the package path is the safe path of its own name");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Puts a package in the download folder before any input, so an offered name can meet a file
    // that is already there.
    writeDataFile(QStringLiteral("downloads/kestrel-setup.bin"), QByteArray("old package"));
    g_downloads = fuzzDataDir().filePath(QStringLiteral("downloads"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    // With no newline the running version is empty and the whole input is the answer. For example,
    // "1.2\nbody" gives running "1.2" and answer "body".
    const qsizetype lineEnd = input.indexOf('\n');
    const std::string running = input.left(lineEnd < 0 ? 0 : lineEnd).toStdString();
    const QByteArray answer = lineEnd < 0 ? input : input.mid(lineEnd + 1);

    const std::optional<upgrade::Offer> offer = upgrade::parseOffer(answer, kServer, kProperty);
    // Runs whether or not an offer was read: the input's first line against the fixed running
    // version.
    compareVersions(QString::fromStdString(running), kProperty.strVersion);
    if (!offer)
        return 0;
    fuzzRequire(upgrade::isWebAddress(offer->package), "an offered package is a web address");
    // The offered version is then compared with the version taken from the input's first line.
    compareVersions(offer->version, running);
    checkPackagePath(*offer);
    return 0;
}
