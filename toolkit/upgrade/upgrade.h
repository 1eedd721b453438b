#ifndef UPGRADE_UPGRADE_H
#define UPGRADE_UPGRADE_H

#include "tagappproperty.h"

#include <QtGlobal>
#include <memory>
#include <string>

namespace upgrade
{

// Asks an update server whether a newer version exists and fetches its package.
//
// A check requests <server>/update.xml?product=..&version=..&type=.. and expects
//   <Update><Product/><Version>1.2.3.4</Version><Package>url</Package><Sha256>hex</Sha256></Update>
// The package address may be relative to the server address.
//
// Both calls run to their end before they return, with a local event loop that takes no user
// input. The package is opened through QDesktopServices, so a handler registered for the "file"
// scheme (QDesktopServices::setUrlHandler) sees it instead of the desktop.
class Upgrade
{
public:
    static constexpr int kCheckTimeoutMs = 5000;
    // A download that stalls this long is given up.
    static constexpr int kDownloadStallTimeoutMs = 30000;
    static constexpr qint64 kMaxPackageSize = qint64(256) * 1024 * 1024;

    Upgrade();
    ~Upgrade();
    Upgrade(const Upgrade&) = delete;
    Upgrade& operator=(const Upgrade&) = delete;

    // An http or https base address; anything else makes every check fail.
    void setServerAddr(const std::string& address);

    // True exactly when the server offers the same product in a higher version; the version is
    // then written into newVersion. Every failure reads as "no update" and leaves it alone.
    bool checkUpdate(std::string& newVersion, const tagAppProperty& property);

    // Downloads the package of the last successful check into the user's download folder and,
    // once its size and SHA-256 digest are right, opens it with the desktop. A package that fails
    // is deleted. False when nothing was opened.
    bool dowmloadPackage();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace upgrade

#endif
