#include "desktopopenrecorder.h"
#include "fakeupdateserver.h"
#include "upgrade.h"

#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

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

} // namespace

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
    m_server = std::make_unique<FakeUpdateServer>();
    QVERIFY(m_server->start());
    m_recorder.opened.clear();
}

void TestUpgrade::cleanup()
{
    m_server.reset();
    QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).removeRecursively();
}

QStringList TestUpgrade::downloads() const
{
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
    QTest::newRow("not found") << 404 << updateXml("Kestrel", "4.0.0.51") << false << "";
    QTest::newRow("server error") << 500 << updateXml("Kestrel", "4.0.0.51") << false << "";
    QTest::newRow("garbage") << 200 << QByteArray("\x01\x02 no xml <<") << false << "";
    QTest::newRow("other root") << 200 << QByteArray("<Other><Version>9</Version></Other>") << false
                                << "";
    QTest::newRow("other product") << 200 << updateXml("Kestrel Pro", "9.0") << false << "";
    QTest::newRow("version not numbers") << 200 << updateXml("Kestrel", "4.1.beta") << false << "";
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
    std::string newVersion = "untouched";
    QCOMPARE(upgrade.checkUpdate(newVersion, kestrel()), found);
    QCOMPARE(QString::fromStdString(newVersion), found ? version : QStringLiteral("untouched"));
    QCOMPARE(m_server->requests.size(), 1);
}

void TestUpgrade::checkAsksForProductVersionAndType()
{
    m_server->answer("/update.xml", 200, updateXml("Kestrel", "4.0.0.50"));
    upgrade::Upgrade upgrade;
    upgrade.setServerAddr(m_server->address().toStdString());
    std::string newVersion;
    upgrade::tagAppProperty property = kestrel("4.0.0.50");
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
    const QByteArray body = QByteArray("installer ").repeated(5000);
    m_server->answer("/packages/kestrel-5.1.bin", 200, body);
    upgrade::Upgrade upgrade;
    // A relative package address is taken from the server's folder.
    QVERIFY(findUpdate(upgrade, "packages/kestrel-5.1.bin", body));

    QVERIFY(upgrade.dowmloadPackage());
    QCOMPARE(downloads(), QStringList{QStringLiteral("kestrel-5.1.bin")});
    const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                             .filePath(QStringLiteral("kestrel-5.1.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), body);
    QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
}

void TestUpgrade::downloadRefusesBadPackage_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<bool>("close");

    QTest::newRow("wrong digest") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n")
                                  << QByteArray("tampered") << true;
    QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 8\r\n")
                               << QByteArray("original") << true;
    // Left open, the transfer would only end at the stall timeout if the size were not checked.
    QTest::newRow("announced too big")
        << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: ") +
               QByteArray::number(upgrade::Upgrade::kMaxPackageSize + 1) + "\r\n"
        << QByteArray("original") << false;
}

void TestUpgrade::downloadRefusesBadPackage()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, served);
    QFETCH(bool, close);

    m_server->answerRaw("/p/setup.bin", head, served, close);
    upgrade::Upgrade upgrade;
    QVERIFY(findUpdate(upgrade, "/p/setup.bin", "original"));
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!upgrade.dowmloadPackage());
    QVERIFY(clock.elapsed() < upgrade::Upgrade::kDownloadStallTimeoutMs / 2);
    QCOMPARE(downloads(), QStringList());
    QVERIFY(m_recorder.opened.isEmpty());
}

void TestUpgrade::downloadNeedsAFoundUpdate()
{
    m_server->answer("/p/setup.bin", 200, "original");
    upgrade::Upgrade upgrade;
    QVERIFY(!upgrade.dowmloadPackage());
    QVERIFY(m_server->requests.isEmpty());
    QVERIFY(m_recorder.opened.isEmpty());
}

QTEST_GUILESS_MAIN(TestUpgrade)
#include "tst_upgrade.moc"
