// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef UPGRADE_UPGRADE_H
#define UPGRADE_UPGRADE_H

#include "tagappproperty.h"

#include <QObject>
#include <memory>
#include <string>

class QSaveFile;

namespace upgrade
{

struct Offer;

// Asks an update server whether a newer version exists and fetches its package.
//
// A check requests <server>/update.xml?product=..&version=..&type=.. and expects
//   <Update><Product/><Version>1.2.3.4</Version><Package>url</Package><Sha256>hex</Sha256></Update>
// The package address may be relative to the server address.
//
// Both calls run to their end before they return. The check is short and takes no user input
// meanwhile. The download takes user input, so the program can show its progress and offer
// cancelDownload(); it is bounded by a stall limit, an overall deadline and a size limit. The
// package is opened through QDesktopServices, so a handler registered for the "file" scheme
// (QDesktopServices::setUrlHandler) sees it instead of the desktop.
class Upgrade : public QObject
{
    Q_OBJECT
public:
    static constexpr int kCheckTimeoutMs = 5000;
    // A download that receives nothing this long is given up.
    static constexpr int kDownloadStallTimeoutMs = 30000;
    static constexpr int kDownloadDeadlineMs = 10 * 60 * 1000;
    static constexpr qint64 kMaxPackageSize = qint64(256) * 1024 * 1024;

    // Why the last download brought nothing.
    enum class Failure {
        None,
        NoUpdate,         // no check has found an update to fetch
        NoFolder,         // the download folder cannot be made
        UnsafeName,       // the package name could leave the download folder
        NotSaved,         // writing or renaming the package failed
        Refused,          // the server answered with another status than 200
        ConnectionFailed, // no complete answer came
        Stalled,
        TimedOut,
        TooLarge,
        DigestMismatch,
        Cancelled,
        NotOpened, // verified and saved, but the desktop would not open it
    };
    Q_ENUM(Failure)

    struct DownloadLimits {
        qint64 maxBytes = kMaxPackageSize;
        int stallMs = kDownloadStallTimeoutMs;
        int deadlineMs = kDownloadDeadlineMs;
    };

    explicit Upgrade(QObject* parent = nullptr);
    ~Upgrade() override;

    // An http or https base address; anything else makes every check fail.
    void setServerAddr(const std::string& address);

    // True exactly when the server offers the same product in a higher version; the version is
    // then written into newVersion. Every failure reads as "no update" and leaves it alone.
    bool checkUpdate(std::string& newVersion, const tagAppProperty& property);

    // Downloads the package of the last successful check into the user's download folder and,
    // once its SHA-256 digest is right, opens it with the desktop. The package is written to a
    // temporary file beside its final name as it arrives and renamed only once verified; a
    // package that fails leaves nothing behind. False when nothing was opened; lastFailure()
    // then tells why.
    bool dowmloadPackage();

    Failure lastFailure() const;
    // The status of the last download's answer; 0 when no answer came.
    int lastHttpStatus() const;
    void setDownloadLimits(const DownloadLimits& limits);

public slots:
    // Ends a running download as Failure::Cancelled; does nothing otherwise.
    void cancelDownload();

signals:
    // total is -1 while the server has not said how big the package is.
    void downloadProgress(qint64 received, qint64 total);

private:
    struct Private;
    Failure fetchPackage();
    Failure receive(const Offer& offer, QSaveFile& file);

    std::unique_ptr<Private> d;
};

} // namespace upgrade

#endif
