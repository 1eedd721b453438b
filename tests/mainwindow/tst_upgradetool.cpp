// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/warningdialog.h"
#include "catalogue/xmlnode.h"
#include "desktopopenrecorder.h"
#include "fakeupdateserver.h"
#include "mainwindow/downloaddialog.h"
#include "mainwindow/upgradetool.h"
#include "modaldriver.h"
#include "nextmodal.h"
#include "testdatadir.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDir>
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
    // prompt is passed as raw bytes so that rows can store values that are not numbers.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Upgrade><ServerAddress><Value>" +
           address.toUtf8() + "</Value></ServerAddress><Prompt><Value>" + prompt +
           "</Value></Prompt></Upgrade>";
}

QString storedPrompt(const TestDataDir& data)
{
    XmlNode root;
    // "(no file)" keeps a missing file apart from an empty Value.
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

using Limits = upgrade::Upgrade::DownloadLimits;

QStringList downloads()
{
    // Hidden files are listed too, so a hidden partial package would also show up.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
        .entryList(QDir::Files | QDir::Hidden);
}

// Reads and closes every warning; the other dialogs are left to `other`.
ModalDriver::Handler noteWarnings(QStringList* warnings,
                                  std::function<void(QWidget*)> other = nullptr)
{
    return [warnings, other](QWidget* dialog) {
        // The cast selects warnings by type; any other dialog goes to other, or is left alone when
        // there is none.
        if (auto* warning = qobject_cast<NM_Kestrel::WarningDialog*>(dialog)) {
            *warnings << ModalDriver::labelText(warning, "m_labelWarnText");
            warning->close();
        } else if (other) {
            other(dialog);
        }
    };
}

} // namespace

// Registering the type lets Limits be a QTest data column.
Q_DECLARE_METATYPE(upgrade::Upgrade::DownloadLimits)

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
    void failedDownloadIsShown_data();
    void failedDownloadIsShown();
    void cancelEndsDownloadAndSaysSo();

private:
    // A tool whose check has found version 5 with the package at packagePath.
    std::unique_ptr<UpgradeTool> toolOfferingPackage(const QByteArray& packagePath);

    std::unique_ptr<TestDataDir> m_data;
    // Started once for the whole run; each test sets its own answers, and requests is cleared in
    // init.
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
    // Cleared so request counts, such as the 2 expected in checkShowsFoundVersion, start at zero.
    m_server.requests.clear();
}

void TestUpgradeTool::cleanup()
{
    m_data.reset(); // before the next one is made: each restores the folder it found
    // Emptied after each test, so downloads() sees only the current test's files.
    QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)).removeRecursively();
}

void TestUpgradeTool::readsPromptSetting_data()
{
    QTest::addColumn<QByteArray>("file"); // empty: no Upgrade.xml
    QTest::addColumn<bool>("noPrompt");

    QTest::newRow("prompt") << upgradeXml(QString(), "1") << false;
    QTest::newRow("no prompt") << upgradeXml(QString(), "0") << true;
    // In these rows only the value 1 gives prompting; a non-number, a missing element and a
    // missing file all read as no prompt.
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
    // "-" means no Upgrade.xml at all, while an empty value means the shipped one.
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

    // Writes 0 to disk even when the file or the Prompt element was missing, as storedPrompt
    // shows.
    tool->setPrompt(false);
    QVERIFY(tool->isNoPrompt());
    QCOMPARE(storedPrompt(*m_data), QStringLiteral("0"));
    // A new tool reads the stored value, so the setting survives the tool.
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

    // Ticking the box stores 0 and clearing it stores 1, through the same setting that setPrompt
    // changes.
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
    // The signals are counted without waiting, so each checkUpdate has finished by the time it
    // returns.
    tool->checkUpdate();
    m_server.answer("/update.xml", 200, FakeUpdateServer::updateXml("Kestrel", "4.1"));
    tool->checkUpdate();

    QCOMPARE(over.size(), 2);
    QCOMPARE(over.at(1).at(0).toBool(), true);
    // The version from the latest answer is shown with a V in front: 4.1 becomes V4.1.
    QCOMPARE(tool->newVersion(), QStringLiteral("V4.1"));
    QCOMPARE(versionLabel(*tool)->text(), QStringLiteral("V4.1"));
    // One request per check.
    QCOMPARE(m_server.requests.size(), 2);
}

void TestUpgradeTool::failedCheckKeepsLastVersion()
{
    QVERIFY(m_data->writeFile(QStringLiteral("Upgrade.xml"), upgradeXml(m_server.address(), "1")));
    const auto tool = makeTool();
    // Null until a check has found something.
    QVERIFY(tool->newVersion().isNull());
    QSignalSpy over(tool.get(), &UpgradeTool::signalUpdateCheckOver);

    m_server.answer("/update.xml", 200, FakeUpdateServer::updateXml("Kestrel", "5"));
    tool->checkUpdate();
    m_server.answer("/update.xml", 404, QByteArray());
    tool->checkUpdate();

    QCOMPARE(over.size(), 2);
    QCOMPARE(over.at(1).at(0).toBool(), false);
    // The failed second check leaves the version found by the first.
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
    // Clicks Upgrade inside the tool's own modal loop, so exec returns the accepted result 1.
    whenModal([&tool](QWidget* dialog) {
        QCOMPARE(dialog, tool.get());
        QTest::mouseClick(tool->confirmButton(), Qt::LeftButton);
    });
    QCOMPARE(tool->exec(), 1);

    DesktopOpenRecorder recorder;
    // onUpgrade returns only after the download has finished; true means the package was fetched
    // and handed to the desktop.
    const bool started = tool->onUpgrade();
    QVERIFY(started);
    const QString package =
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation) + "/kestrel-5.bin";
    // The package lands in Downloads under the file name from its URL and is opened exactly once.
    QCOMPARE(recorder.opened, QList<QUrl>{QUrl::fromLocalFile(package)});
}

std::unique_ptr<UpgradeTool> TestUpgradeTool::toolOfferingPackage(const QByteArray& packagePath)
{
    // Returns null instead of failing, so the caller's QVERIFY(tool) reports the failure.
    if (!m_data->writeFile(QStringLiteral("Upgrade.xml"), upgradeXml(m_server.address(), "1")))
        return nullptr;
    m_server.answer("/update.xml", 200,
                    FakeUpdateServer::updateXml("Kestrel", "5", packagePath, "original"));
    auto tool = makeTool();
    QSignalSpy over(tool.get(), &UpgradeTool::signalUpdateCheckOver);
    tool->checkUpdate();
    // Exactly one check, and it found the update.
    if (over.size() != 1 || !over.first().first().toBool())
        return nullptr;
    return tool;
}

void TestUpgradeTool::failedDownloadIsShown_data()
{
    // Stored as int: Whole is 0, Trickle 1 and Endless 2, matching the branches in
    // failedDownloadIsShown.
    enum Serve { Whole, Trickle, Endless };
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<int>("serve");
    QTest::addColumn<QByteArray>("head"); // Trickle: the interval in ms
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<Limits>("limits");
    QTest::addColumn<QString>("cause");

    const Limits shipped;
    // Content-Length 8 matches the 8 bytes of "original" and of "tampered".
    const QByteArray ok = "HTTP/1.1 200 OK\r\nContent-Length: 8\r\nConnection: close\r\n";
    const QString unsafe =
        QStringLiteral("the server gave the package a name that is not allowed.");
    QTest::newRow("not found")
        << QByteArray("/p/setup.bin") << int(Whole)
        << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 8\r\nConnection: close\r\n")
        << QByteArray("original") << shipped
        << QStringLiteral("the server answered with status 404.");
    QTest::newRow("wrong digest")
        << QByteArray("/p/setup.bin") << int(Whole) << ok << QByteArray("tampered") << shipped
        << QStringLiteral("the package is damaged (its SHA-256 digest does not match).");
    // 80 bytes are announced but only 8 are sent, so the transfer ends short.
    QTest::newRow("cut short") << QByteArray("/p/setup.bin") << int(Whole)
                               << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 80\r\n")
                               << QByteArray("original") << shipped
                               << QStringLiteral("the connection to the server failed.");
    QTest::newRow("name ':'") << QByteArray("/p/:") << int(Whole) << ok << QByteArray("original")
                              << shipped << unsafe;
    QTest::newRow("name ':kestrel-setup.bin'") << QByteArray("/p/:kestrel-setup.bin") << int(Whole)
                                               << ok << QByteArray("original") << shipped << unsafe;
    // %2e%2e is the percent-encoded form of "..".
    QTest::newRow("name '..'") << QByteArray("/p/%2e%2e") << int(Whole) << ok
                               << QByteArray("original") << shipped << unsafe;
    // Chunks come 400 ms apart against 100 in the second limit, and the row expects a stall.
    QTest::newRow("stalled") << QByteArray("/p/setup.bin") << int(Trickle) << QByteArray("400")
                             << QByteArray() << Limits{shipped.maxBytes, 100, 60000}
                             << QStringLiteral("the server stopped sending data.");
    // Chunks come 20 ms apart, well inside 2000 in the second limit, but the 600 in the third is
    // reached first, and the row expects the deadline.
    QTest::newRow("past the deadline")
        << QByteArray("/p/setup.bin") << int(Trickle) << QByteArray("20") << QByteArray()
        << Limits{shipped.maxBytes, 2000, 600} << QStringLiteral("the download took too long.");
    // The server never stops sending, so only maxBytes, here 1 MiB, ends the download.
    QTest::newRow("endless, over the limit")
        << QByteArray("/p/setup.bin") << int(Endless) << QByteArray() << QByteArray()
        << Limits{1024 * 1024, 60000, 60000} << QStringLiteral("the package is too large.");
}

void TestUpgradeTool::failedDownloadIsShown()
{
    QFETCH(QByteArray, package);
    QFETCH(int, serve);
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, body);
    QFETCH(Limits, limits);
    QFETCH(QString, cause);

    const QByteArray path = QUrl(QString::fromLatin1(package)).path().toLatin1();
    if (serve == 0)
        m_server.answerRaw(path, head, body);
    else if (serve == 1)
        m_server.answerTrickle(path, FakeUpdateServer::okHead(), head.toInt());
    else
        m_server.answerEndless(path, FakeUpdateServer::okHead());
    const auto tool = toolOfferingPackage(package);
    QVERIFY(tool);
    // The limits are set after the check and before the download.
    tool->setDownloadLimits(limits);

    DesktopOpenRecorder recorder;
    QStringList warnings;
    ModalDriver driver(noteWarnings(&warnings));
    QVERIFY(!tool->onUpgrade());
    // Exactly one warning: the fixed prefix followed by the row's cause.
    QCOMPARE(warnings, QStringList{"The update could not be downloaded: " + cause});
    // Nothing is left in Downloads, not even part of the package.
    QCOMPARE(downloads(), QStringList());
    QVERIFY(recorder.opened.isEmpty());
}

void TestUpgradeTool::cancelEndsDownloadAndSaysSo()
{
    // A chunk every 100 ms keeps the download running until the cancel.
    m_server.answerTrickle("/p/setup.bin", FakeUpdateServer::okHead(), 100);
    const auto tool = toolOfferingPackage("/p/setup.bin");
    QVERIFY(tool);

    // Cancels once the dialog shows that bytes have come.
    QString shown;
    QStringList warnings;
    ModalDriver driver(noteWarnings(&warnings, [&shown](QWidget* dialog) {
        // Only the download dialog is handled, and only once its progress label no longer reads 0
        // bytes.
        if (!qobject_cast<NM_Kestrel::DownloadDialog*>(dialog))
            return;
        const QString progress = ModalDriver::labelText(dialog, "m_labelProgress");
        if (progress == QLatin1String("0 bytes received"))
            return;
        shown = progress;
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("btnCancel")),
                          Qt::LeftButton);
    }));
    DesktopOpenRecorder recorder;
    QVERIFY(!tool->onUpgrade());
    // shown proves that the cancel came after bytes had been received.
    QVERIFY2(shown.endsWith(QLatin1String("bytes received")), qPrintable(shown));
    QCOMPARE(warnings, QStringList{"The update could not be downloaded: the download was "
                                   "cancelled."});
    QCOMPARE(downloads(), QStringList());
    QVERIFY(recorder.opened.isEmpty());
}

// QTEST_MAIN creates the QApplication that these widget tests need.
QTEST_MAIN(TestUpgradeTool)
#include "tst_upgradetool.moc"
