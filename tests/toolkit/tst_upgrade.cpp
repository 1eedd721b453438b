// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "desktopopenrecorder.h"
#include "fakeupdateserver.h"
#include "upgrade.h"
#include "workingfolder.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

#include <optional>

namespace
{

QByteArray updateXml(const QByteArray& product, const QByteArray& version,
                     const QByteArray& package = "/packages/kestrel-setup.bin",
                     const QByteArray& sha256 = QByteArray(64, 'a'))
{
    return FakeUpdateServer::updateXmlWithDigest(product, version, package, sha256);
}

upgrade::tagAppProperty kestrel(const std::string& version = "4.0.0.50")
{
    return upgrade::tagAppProperty{0, 0, "Kestrel", version};
}

using Failure = upgrade::Upgrade::Failure;
using Limits = upgrade::Upgrade::DownloadLimits;

} // namespace

// Registering the type lets DownloadLimits be a QTest data column.
Q_DECLARE_METATYPE(upgrade::Upgrade::DownloadLimits)

class TestUpgrade : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void check_data();
    void check();
    void checkAsksForProductVersionAndType();
    void serverAddress_data();
    void serverAddress();
    void silentServerGivesUpInTime();

    void downloadOpensVerifiedPackage();
    void downloadRefusesBadPackage_data();
    void downloadRefusesBadPackage();
    void downloadNeedsAFoundUpdate();
    void downloadRefusesUnsafeName_data();
    void downloadRefusesUnsafeName();
    void downloadEndsAtItsBounds_data();
    void downloadEndsAtItsBounds();
    void downloadStreamsToATemporaryFileAndCancels();

private:
    bool findUpdate(upgrade::Upgrade& upgrade, const QByteArray& package, const QByteArray& body);
    QStringList downloads() const;

    QTemporaryDir m_home;
    std::unique_ptr<FakeUpdateServer> m_server;
    DesktopOpenRecorder m_recorder;
};

void TestUpgrade::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The package goes to the download folder of this throw-away home.
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
                .startsWith(m_home.path()));
}

void TestUpgrade::cleanupTestCase() {}

void TestUpgrade::init()
{
    // A new server for each test keeps answers and recorded requests from leaking between tests.
    m_server = std::make_unique<FakeUpdateServer>();
    QVERIFY(m_server->start());
    m_recorder.opened.clear();
}

void TestUpgrade::cleanup()
{
    m_server.reset();
    // Clearing the download folder after each test lets downloads() start empty.
    QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).removeRecursively();
}

QStringList TestUpgrade::downloads() const
{
    // Hidden files are listed so that a dot-named or temporary file would also show up.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
        .entryList(QDir::Files | QDir::Hidden);
}

void TestUpgrade::check_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("version");

    QTest::newRow("newer") << 200 << updateXml("Kestrel", "4.0.0.51") << true << "4.0.0.51";
    QTest::newRow("newer major, fewer numbers") << 200 << updateXml("Kestrel", "5") << true << "5";
    QTest::newRow("numbers, not text")
        << 200 << updateXml("Kestrel", "4.0.0.100") << true << "4.0.0.100";
    QTest::newRow("same") << 200 << updateXml("Kestrel", "4.0.0.50") << false << "";
    QTest::newRow("same with a trailing zero")
        << 200 << updateXml("Kestrel", "4.0.0.50.0") << false << "";
    QTest::newRow("older") << 200 << updateXml("Kestrel", "4.0.0.9") << false << "";
    // Any status other than 200 means no update, even when the body names a newer version.
    QTest::newRow("not found") << 404 << updateXml("Kestrel", "4.0.0.51") << false << "";
    QTest::newRow("server error") << 500 << updateXml("Kestrel", "4.0.0.51") << false << "";
    QTest::newRow("garbage") << 200 << QByteArray("\x01\x02 no xml <<") << false << "";
    QTest::newRow("other root") << 200 << QByteArray("<Other><Version>9</Version></Other>") << false
                                << "";
    QTest::newRow("other product") << 200 << updateXml("Kestrel Pro", "9.0") << false << "";
    QTest::newRow("version not numbers") << 200 << updateXml("Kestrel", "4.1.beta") << false << "";
    // An update is refused as a whole if its package address is missing or not on the web, or its
    // digest does not have the SHA-256 form.
    QTest::newRow("no package") << 200 << updateXml("Kestrel", "5", "") << false << "";
    QTest::newRow("package not on the web")
        << 200 << updateXml("Kestrel", "5", "file:///etc/passwd") << false << "";
    QTest::newRow("digest not SHA-256")
        << 200 << updateXml("Kestrel", "5", "/p.bin", "abc123") << false << "";
}

void TestUpgrade::check()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, found);
    QFETCH(QString, version);

    m_server->answer("/update.xml", status, body);
    upgrade::Upgrade upgrade;
    upgrade.setServerAddr(m_server->address().toStdString());
    // The "untouched" marker shows that newVersion is written only when checkUpdate reports an
    // update.
    std::string newVersion = "untouched";
    QCOMPARE(upgrade.checkUpdate(newVersion, kestrel()), found);
    QCOMPARE(QString::fromStdString(newVersion), found ? version : QStringLiteral("untouched"));
    // Every case, including refusals, costs exactly one request.
    QCOMPARE(m_server->requests.size(), 1);
}

void TestUpgrade::checkAsksForProductVersionAndType()
{
    m_server->answer("/update.xml", 200, updateXml("Kestrel", "4.0.0.50"));
    upgrade::Upgrade upgrade;
    upgrade.setServerAddr(m_server->address().toStdString());
    std::string newVersion;
    upgrade::tagAppProperty property = kestrel("4.0.0.50");
    // iVersionType 3 must reach the server as the "type" query item.
    property.iVersionType = 3;
    upgrade.checkUpdate(newVersion, property);

    QCOMPARE(m_server->requests.size(), 1);
    const QUrlQuery query(m_server->requests.first());
    QCOMPARE(query.queryItemValue(QStringLiteral("product")), QStringLiteral("Kestrel"));
    QCOMPARE(query.queryItemValue(QStringLiteral("version")), QStringLiteral("4.0.0.50"));
    QCOMPARE(query.queryItemValue(QStringLiteral("type")), QStringLiteral("3"));
}

void TestUpgrade::serverAddress_data()
{
    QTest::addColumn<QString>("address"); // %1: the server's host and port
    QTest::addColumn<int>("requests");

    // update.xml is resolved inside the base folder, so the server answers at /kestrel/update.xml.
    // Every other form must be refused before any request is made.
    QTest::newRow("base with a folder") << "http://%1/kestrel/" << 1;
    QTest::newRow("not http") << "ftp://%1/kestrel/" << 0;
    QTest::newRow("no scheme") << "%1/kestrel/" << 0;
    QTest::newRow("no address") << "" << 0;
}

void TestUpgrade::serverAddress()
{
    QFETCH(QString, address);
    QFETCH(int, requests);

    m_server->answer("/kestrel/update.xml", 200, updateXml("Kestrel", "5"));
    upgrade::Upgrade upgrade;
    upgrade.setServerAddr(
        address.replace(QStringLiteral("%1"), m_server->hostAndPort()).toStdString());
    std::string newVersion;
    QCOMPARE(upgrade.checkUpdate(newVersion, kestrel()), requests == 1);
    QCOMPARE(m_server->requests.size(), requests);
}

void TestUpgrade::silentServerGivesUpInTime()
{
    upgrade::Upgrade upgrade;
    upgrade.setServerAddr(m_server->address().toStdString()); // no answer for any path
    std::string newVersion;
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!upgrade.checkUpdate(newVersion, kestrel()));
    // Allows kCheckTimeoutMs plus 1500 ms of slack, and prints the elapsed time on failure.
    QVERIFY2(clock.elapsed() < upgrade::Upgrade::kCheckTimeoutMs + 1500,
             qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(m_server->requests.size(), 1);
}

bool TestUpgrade::findUpdate(upgrade::Upgrade& upgrade, const QByteArray& package,
                             const QByteArray& body)
{
    m_server->answer("/update.xml", 200,
                     FakeUpdateServer::updateXml("Kestrel", "5.1", package, body));
    upgrade.setServerAddr(m_server->address().toStdString());
    std::string newVersion;
    return upgrade.checkUpdate(newVersion, kestrel());
}

void TestUpgrade::downloadOpensVerifiedPackage()
{
    // 10 bytes repeated 5000 times makes a 50,000-byte package.
    const QByteArray body = QByteArray("installer ").repeated(5000);
    m_server->answer("/packages/kestrel-5.1.bin", 200, body);
    upgrade::Upgrade upgrade;
    // A relative package address is taken from the server's folder.
    QVERIFY(findUpdate(upgrade, "packages/kestrel-5.1.bin", body));

    QVERIFY(upgrade.dowmloadPackage());
    // The file is named after the last part of the package address, and it is the only file left.
    QCOMPARE(downloads(), QStringList{QStringLiteral("kestrel-5.1.bin")});
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                             .filePath(QStringLiteral("kestrel-5.1.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), body);
    // The verified file is opened exactly once, as a local-file URL.
    QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
}

void TestUpgrade::downloadRefusesBadPackage_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<bool>("close");
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<int>("status");

    // Each row gives a raw head, a body, and whether the server closes afterwards. In "cut short",
    // 80 bytes are announced but only 8 arrive before the close.
    QTest::newRow("wrong digest") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n")
                                  << QByteArray("tampered") << true << Failure::DigestMismatch
                                  << 200;
    QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 8\r\n")
                               << QByteArray("original") << true << Failure::Refused << 404;
    // Left open, the transfer would only end at the stall timeout if the size were not checked.
    QTest::newRow("announced too big")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: ") +
               QByteArray::number(upgrade::Upgrade::kMaxPackageSize + 1) + "\r\n"
        << QByteArray("original") << false << Failure::TooLarge << 200;
    QTest::newRow("cut short") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 80\r\n")
                               << QByteArray("original") << true << Failure::ConnectionFailed
                               << 200;
}

void TestUpgrade::downloadRefusesBadPackage()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, served);
    QFETCH(bool, close);
    QFETCH(Failure, failure);
    QFETCH(int, status);

    m_server->answerRaw("/p/setup.bin", head, served, close);
    upgrade::Upgrade upgrade;
    QVERIFY(findUpdate(upgrade, "/p/setup.bin", "original"));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!upgrade.dowmloadPackage());
    // Every refusal must come well before half the stall timeout, so it is found from the response
    // rather than waited out.
    QVERIFY(clock.elapsed() < upgrade::Upgrade::kDownloadStallTimeoutMs / 2);
    QCOMPARE(upgrade.lastFailure(), failure);
    // The HTTP status is kept even when the download fails.
    QCOMPARE(upgrade.lastHttpStatus(), status);
    QCOMPARE(downloads(), QStringList());
    QVERIFY(m_recorder.opened.isEmpty());
}

void TestUpgrade::downloadNeedsAFoundUpdate()
{
    m_server->answer("/p/setup.bin", 200, "original");
    upgrade::Upgrade upgrade;
    // Without a successful check first, the download fails as NoUpdate without sending any
    // request.
    QVERIFY(!upgrade.dowmloadPackage());
    QCOMPARE(upgrade.lastFailure(), Failure::NoUpdate);
    QVERIFY(m_server->requests.isEmpty());
    QVERIFY(m_recorder.opened.isEmpty());
}

void TestUpgrade::downloadRefusesUnsafeName_data()
{
    QTest::addColumn<QByteArray>("package");

    // The percent-encoded rows are decoded before checking: %3A is a colon, %2e and %2E are dots,
    // %5C is a backslash and %01 is a control character.
    QTest::newRow("colon") << QByteArray("/p/:");
    QTest::newRow("colon before the name") << QByteArray("/p/:kestrel-setup.bin");
    QTest::newRow("drive") << QByteArray("/p/C%3Akestrel-setup.bin");
    QTest::newRow("dot dot") << QByteArray("/p/%2e%2e");
    QTest::newRow("hidden") << QByteArray("/p/.kestrel-setup.bin");
    QTest::newRow("encoded hidden") << QByteArray("/p/%2Ebashrc");
    QTest::newRow("back slashes") << QByteArray("/p/..%5C..%5Ckestrel-setup.bin");
    QTest::newRow("control character") << QByteArray("/p/%01");
    QTest::newRow("no name") << QByteArray("/p/");
    QTest::newRow("300 characters") << "/p/" + QByteArray(300, 'a');
}

void TestUpgrade::downloadRefusesUnsafeName()
{
    QFETCH(QByteArray, package);

    // Whatever the name, nothing may land in the working folder either.
    QTemporaryDir working;
    // The temporary folder becomes the current one, so a name resolved against the current folder
    // would show up in its listing.
    const WorkingFolder inWorking(working.path());
    QVERIFY(inWorking.isEntered());

    upgrade::Upgrade upgrade;
    QVERIFY(findUpdate(upgrade, package, "original"));
    QVERIFY(!upgrade.dowmloadPackage());
    QCOMPARE(upgrade.lastFailure(), Failure::UnsafeName);
    // The one request is the update check.
    QCOMPARE(m_server->requests.size(), 1); // the package itself was never asked for
    QCOMPARE(downloads(), QStringList());
    QCOMPARE(QDir(working.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    QVERIFY(m_recorder.opened.isEmpty());
}

void TestUpgrade::downloadEndsAtItsBounds_data()
{
    QTest::addColumn<int>("trickleMs"); // 0: as fast as the client reads
    QTest::addColumn<Limits>("limits");
    QTest::addColumn<Failure>("failure");

    // In "stalled", bytes arrive every 400 ms against a 100 ms limit while 60000 is far off. In
    // the deadline row, 20 ms gaps stay within 2000 but the whole transfer runs past 600.
    QTest::newRow("stalled") << 400 << Limits{upgrade::Upgrade::kMaxPackageSize, 100, 60000}
                             << Failure::Stalled;
    // Bytes keep coming, so only the deadline can end it.
    QTest::newRow("past the deadline")
        << 20 << Limits{upgrade::Upgrade::kMaxPackageSize, 2000, 600} << Failure::TimedOut;
    QTest::newRow("endless, no length")
        << 0 << Limits{4 * 1024 * 1024, 60000, 60000} << Failure::TooLarge;
}

void TestUpgrade::downloadEndsAtItsBounds()
{
    QFETCH(int, trickleMs);
    QFETCH(Limits, limits);
    QFETCH(Failure, failure);

    if (trickleMs > 0)
        m_server->answerTrickle("/p/setup.bin", FakeUpdateServer::okHead(), trickleMs);
    else
        m_server->answerEndless("/p/setup.bin", FakeUpdateServer::okHead());
    upgrade::Upgrade upgrade;
    upgrade.setDownloadLimits(limits);
    QVERIFY(findUpdate(upgrade, "/p/setup.bin", "original"));
    QSignalSpy progress(&upgrade, &upgrade::Upgrade::downloadProgress);

    QVERIFY(!upgrade.dowmloadPackage());
    QCOMPARE(upgrade.lastFailure(), failure);
    for (const QList<QVariant>& step : std::as_const(progress)) {
        // No progress report may go past the byte cap.
        QVERIFY(step.at(0).toLongLong() <= limits.maxBytes);
        // The total is reported as -1 because the served head announces no length.
        QCOMPARE(step.at(1).toLongLong(), qint64(-1));
    }
    QCOMPARE(downloads(), QStringList());
    QVERIFY(m_recorder.opened.isEmpty());
}

void TestUpgrade::downloadStreamsToATemporaryFileAndCancels()
{
    m_server->answerTrickle("/p/setup.bin", FakeUpdateServer::okHead(), 50);
    upgrade::Upgrade upgrade;
    QVERIFY(findUpdate(upgrade, "/p/setup.bin", "original"));
    std::optional<QStringList> whileRunning;
    connect(&upgrade, &upgrade::Upgrade::downloadProgress, this, [&](qint64 received) {
        // Waits until at least 3 bytes have arrived, then lists the folder and cancels from inside
        // the progress slot. The blocking download must then return false with Cancelled.
        if (received < 3)
            return;
        whileRunning = downloads();
        upgrade.cancelDownload();
    });

    QVERIFY(!upgrade.dowmloadPackage());
    QCOMPARE(upgrade.lastFailure(), Failure::Cancelled);
    // The file being written has no name where the system allows that, else a temporary one;
    // never the package's own before it is verified.
    QVERIFY(whileRunning);
    QVERIFY(!whileRunning->contains(QStringLiteral("setup.bin")));
    // After cancelling, nothing is left behind, not even the file that was being written.
    QCOMPARE(downloads(), QStringList());
    QVERIFY(m_recorder.opened.isEmpty());
}

QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
