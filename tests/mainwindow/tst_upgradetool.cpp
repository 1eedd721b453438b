#include "catalogue/xmlnode.h"
#include "desktopopenrecorder.h"
#include "fakeupdateserver.h"
#include "mainwindow/upgradetool.h"
#include "testdatadir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

QByteArray upgradeXml(const QString& address, const QByteArray& prompt)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Upgrade><ServerAddress><Value>" +
           address.toUtf8() + "</Value></ServerAddress><Prompt><Value>" + prompt +
           "</Value></Prompt></Upgrade>";
}

QString storedPrompt(const TestDataDir& data)
{
    XmlNode root;
    if (!root.load(data.filePath(QStringLiteral("Upgrade.xml"))))
        return QStringLiteral("(no file)");
    return root.child(QStringLiteral("Prompt")).child(QStringLiteral("Value")).text();
}

std::unique_ptr<UpgradeTool> makeTool()
{
    return std::make_unique<UpgradeTool>(upgrade::tagAppProperty{0, 0, "Kestrel", "4.0.0.50"},
                                         nullptr);
}

QLabel* versionLabel(UpgradeTool& tool)
{
    return tool.findChild<QLabel*>(QStringLiteral("versionLabel"));
}

} // namespace

class TestUpgradeTool : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void readsPromptSetting_data();
    void readsPromptSetting();
    void setPromptWritesBack_data();
    void setPromptWritesBack();
    void checkBoxStoresChoice();
    void checkShowsFoundVersion();
    void failedCheckKeepsLastVersion();
    void upgradeButtonAcceptsAndDownloads();

private:
    std::unique_ptr<TestDataDir> m_data;
    FakeUpdateServer m_server;
    QTemporaryDir m_home;
};

void TestUpgradeTool::initTestCase()
{
    QVERIFY(m_server.start());
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
}

void TestUpgradeTool::init()
{
    m_data = std::make_unique<TestDataDir>();
    m_server.requests.clear();
}

void TestUpgradeTool::cleanup()
{
    m_data.reset(); // before the next one is made: each restores the folder it found
}

void TestUpgradeTool::readsPromptSetting_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no Upgrade.xml
    QTest::addColumn<bool>("noPrompt");

    QTest::newRow("prompt") << upgradeXml(QString(), "1") << false;
    QTest::newRow("no prompt") << upgradeXml(QString(), "0") << true;
    QTest::newRow("not a number") << upgradeXml(QString(), "yes") << true;
    QTest::newRow("no Prompt element")
        << QByteArray("<Upgrade><ServerAddress><Value/></ServerAddress></Upgrade>") << true;
    QTest::newRow("no file") << QByteArray() << true;
}

void TestUpgradeTool::readsPromptSetting()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, noPrompt);

    if (!file.isEmpty())
        QVERIFY(m_data->writeFile(QStringLiteral("Upgrade.xml"), file));
    const auto tool = makeTool();
    QCOMPARE(tool->isNoPrompt(), noPrompt);
    // Whatever the file says, the box starts unticked.
    QVERIFY(!tool->findChild<QCheckBox*>(QStringLiteral("checkBox"))->isChecked());
}

void TestUpgradeTool::setPromptWritesBack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("shipped file") << QByteArray();
    QTest::newRow("no file") << QByteArray("-");
    QTest::newRow("no Prompt element")
        << QByteArray("<Upgrade><ServerAddress><Value>http://h/</Value></ServerAddress></Upgrade>");
}

void TestUpgradeTool::setPromptWritesBack()
{
    QFETCH(QByteArray, file);

    if (file.isEmpty())
        QVERIFY(m_data->copyShippedData());
    else if (file != "-")
        QVERIFY(m_data->writeFile(QStringLiteral("Upgrade.xml"), file));
    const auto tool = makeTool();
    if (file.isEmpty())
        QVERIFY(!tool->isNoPrompt()); // shipped with "Prompt" 1

    tool->setPrompt(false);
    QVERIFY(tool->isNoPrompt());
    QCOMPARE(storedPrompt(*m_data), QStringLiteral("0"));
    QVERIFY(makeTool()->isNoPrompt());

    tool->setPrompt(true);
    QVERIFY(!tool->isNoPrompt());
    QCOMPARE(storedPrompt(*m_data), QStringLiteral("1"));
    QVERIFY(!makeTool()->isNoPrompt());
}

void TestUpgradeTool::checkBoxStoresChoice()
{
    QVERIFY(m_data->writeFile(QStringLiteral("Upgrade.xml"), upgradeXml(QString(), "1")));
    const auto tool = makeTool();
    auto* box = tool->findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QCOMPARE(box->text(), QStringLiteral("No Prompt"));

    box->setChecked(true);
    QVERIFY(tool->isNoPrompt());
    QCOMPARE(storedPrompt(*m_data), QStringLiteral("0"));
    box->setChecked(false);
    QVERIFY(!tool->isNoPrompt());
    QCOMPARE(storedPrompt(*m_data), QStringLiteral("1"));
}

void TestUpgradeTool::checkShowsFoundVersion()
{
    QVERIFY(m_data->writeFile(QStringLiteral("Upgrade.xml"), upgradeXml(m_server.address(), "1")));
    const auto tool = makeTool();
    QSignalSpy over(tool.get(), &UpgradeTool::signalUpdateCheckOver);

    m_server.answer("/update.xml", 200, FakeUpdateServer::updateXml("Kestrel", "4.0.0.51"));
    tool->checkUpdate();
    m_server.answer("/update.xml", 200, FakeUpdateServer::updateXml("Kestrel", "4.1"));
    tool->checkUpdate();

    QCOMPARE(over.size(), 2);
    QCOMPARE(over.at(1).at(0).toBool(), true);
    QCOMPARE(tool->newVersion(), QStringLiteral("V4.1"));
    QCOMPARE(versionLabel(*tool)->text(), QStringLiteral("V4.1"));
    QCOMPARE(m_server.requests.size(), 2);
}

void TestUpgradeTool::failedCheckKeepsLastVersion()
{
    QVERIFY(m_data->writeFile(QStringLiteral("Upgrade.xml"), upgradeXml(m_server.address(), "1")));
    const auto tool = makeTool();
    QVERIFY(tool->newVersion().isNull());
    QSignalSpy over(tool.get(), &UpgradeTool::signalUpdateCheckOver);

    m_server.answer("/update.xml", 200, FakeUpdateServer::updateXml("Kestrel", "5"));
    tool->checkUpdate();
    m_server.answer("/update.xml", 404, QByteArray());
    tool->checkUpdate();

    QCOMPARE(over.size(), 2);
    QCOMPARE(over.at(1).at(0).toBool(), false);
    QCOMPARE(tool->newVersion(), QStringLiteral("V5"));
    QCOMPARE(versionLabel(*tool)->text(), QStringLiteral("V5"));
}

void TestUpgradeTool::upgradeButtonAcceptsAndDownloads()
{
    QVERIFY(m_data->writeFile(QStringLiteral("Upgrade.xml"), upgradeXml(m_server.address(), "1")));
    m_server.answer("/update.xml", 200,
                    FakeUpdateServer::updateXml("Kestrel", "5", "/kestrel-5.bin", "setup"));
    m_server.answer("/kestrel-5.bin", 200, "setup");
    const auto tool = makeTool();
    tool->checkUpdate();

    QCOMPARE(tool->confirmButton()->text(), QStringLiteral("Upgrade"));
    QCOMPARE(tool->windowTitle(), QStringLiteral("Upgrade"));
    QCOMPARE(tool->size(), QSize(420, 198));
    QTimer::singleShot(0, tool.get(), [&tool] {
        QCOMPARE(QApplication::activeModalWidget(), tool.get());
        QTest::mouseClick(tool->confirmButton(), Qt::LeftButton);
    });
    QCOMPARE(tool->exec(), 1);

    DesktopOpenRecorder recorder;
    const bool started = tool->onUpgrade();
    QVERIFY(started);
    const QString package =
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + "/kestrel-5.bin";
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(package)});
}

QTEST_MAIN(TestUpgradeTool)
#include "tst_upgradetool.moc"
