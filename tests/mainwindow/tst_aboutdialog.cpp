// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/configuremanager.h"
#include "desktopopenrecorder.h"
#include "mainwindow/aboutdialog.h"
#include "mainwindow/licensesdialog.h"
#include "nextmodal.h"
#include "testdatadir.h"
#include "workingfolder.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>

namespace
{

const QString kManual = QStringLiteral("Kestrel User Manual.pdf");
const QString kChineseManual = QStringLiteral("Kestrel 用户手册.pdf");
const QString kLicenses = QStringLiteral("Open Source Software Licenses");

// Copies a shipped file or folder from the program folder the build laid out.
bool copyFromProgramFolder(const QString& name, const QString& targetFolder)
{
    // KESTREL_PROGRAM_DIR is set by the build and names the program folder it laid out; every
    // shipped file is taken from there, and the data folder itself ships no copy.
    const QDir program(QStringLiteral(KESTREL_PROGRAM_DIR));
    const QFileInfo source(program.filePath(name));
    // A single file is copied under its own name straight into targetFolder; QFile::copy refuses
    // to overwrite, so the target must not hold that name yet.
    if (source.isFile())
        return QFile::copy(source.filePath(), QDir(targetFolder).filePath(name));
    // A name that is neither a file nor a folder gives false, which the callers report as "build
    // the program first".
    if (!source.isDir())
        return false;
    // Only files are listed, with subfolders walked recursively; each folder a file needs is
    // created before that file is copied.
    QDirIterator it(source.filePath(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString from = it.next();
        // The path relative to the program folder keeps the shipped name as a prefix, so "Open
        // Source Software Licenses/README.txt" lands in a folder of the same name below
        // targetFolder.
        const QString to = QDir(targetFolder).filePath(program.relativeFilePath(from));
        if (!QDir().mkpath(QFileInfo(to).absolutePath()) || !QFile::copy(from, to))
            return false;
    }
    // A folder that holds no files copies nothing and still reports success.
    return true;
}

// Looks up a child of the dialog's panel by object name; findChild gives null when no child has
// that name.
template <typename T> T* part(AboutDialog& about, const char* name)
{
    return about.defaultWidget()->findChild<T*>(QLatin1String(name));
}

} // namespace

class TestAboutDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void buildNumber_data();
    void buildNumber();
    void versionNumber_data();
    void versionNumber();

    void panel_data();
    void panel();
    void separatorsFollowVisibleButtons();
    void buttonsForwardClicks();

    void helpOpensManual_data();
    void helpOpensManual();
    void helpFallsBackToWorkingFolder();
    void licensesShowInsideTheProgram();
    void missingDocumentsShowHintUnderCover_data();
    void missingDocumentsShowHintUnderCover();
    void documentsNothingCanOpenAreNamed_data();
    void documentsNothingCanOpenAreNamed();

private:
    void configure(int language, int versionType);

    // Made anew in init, so each test function starts with its own empty data folder and its own
    // Setup.xml.
    std::unique_ptr<TestDataDir> m_data;
    // Collects the URLs handed to QDesktopServices; documentsNothingCanOpenAreNamed re-registers
    // its open slot as the "file" handler, so opening a local document records it instead of
    // launching a program.
    DesktopOpenRecorder m_recorder;
    QTemporaryDir m_workingFolder;
    std::unique_ptr<WorkingFolder> m_inWorkingFolder;
};

void TestAboutDialog::initTestCase()
{
    // The working folder is the second place the documents are looked for; keep it empty.
    QVERIFY(m_workingFolder.isValid());
    // Enters the empty temporary folder for the whole test case; helpFallsBackToWorkingFolder
    // relies on it being the current directory.
    m_inWorkingFolder = std::make_unique<WorkingFolder>(m_workingFolder.path());
    QVERIFY(m_inWorkingFolder->isEntered());
}

void TestAboutDialog::cleanupTestCase()
{
    m_inWorkingFolder.reset();
}

void TestAboutDialog::init()
{
    m_data = std::make_unique<TestDataDir>();
    // Drops what the previous test opened, so each comparison sees only its own openings.
    m_recorder.opened.clear();
    // Every test starts from language 0 and version type 0; a test that needs other values calls
    // configure again before building its dialog.
    configure(0, 0);
}

void TestAboutDialog::cleanup()
{
    m_data.reset();
}

void TestAboutDialog::configure(int language, int versionType)
{
    // configure(1, 0), for example, writes
    // "<Setup><Translator><Value>1</Value></Translator><VersionType><Value>0</Value></VersionType></Setup>".
    const QByteArray setup = "<Setup><Translator><Value>" + QByteArray::number(language) +
                             "</Value></Translator><VersionType><Value>" +
                             QByteArray::number(versionType) + "</Value></VersionType></Setup>";
    QVERIFY(m_data->writeFile(QStringLiteral("Setup.xml"), setup));
    // The ConfigureManager singleton reads the file, so the values hold for every AboutDialog
    // built after this call.
    QVERIFY(
        apt::ConfigureManager::GetInstance()->load(m_data->filePath(QStringLiteral("Setup.xml"))));
}

void TestAboutDialog::buildNumber_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<uint>("number");

    // Dates in the "Mmm dd yyyy" form of __DATE__, whose day is padded with a space, become
    // yyyymmdd; a month name that is not recognised gives 0.
    QTest::newRow("space-padded day") << "Nov  1 2018" << 20181101u;
    QTest::newRow("January") << "Jan  5 2019" << 20190105u;
    QTest::newRow("two-digit day") << "Dec 31 2020" << 20201231u;
    QTest::newRow("unknown month") << "Foo 12 2020" << 0u;
}

void TestAboutDialog::buildNumber()
{
    QFETCH(QString, date);
    QFETCH(uint, number);
    QCOMPARE(aptui::CDlgAbout::buildNumber(date), number);
}

void TestAboutDialog::versionNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("version");

    // The version is the run of digits and dots after the leading 'v'; "build", "Build" or a blank
    // ends it, and a name before the 'v' is skipped.
    QTest::newRow("with build") << "v4.0.0.50build20181101"
                                << "4.0.0.50";
    QTest::newRow("with blanks") << " v4.0.0.50 Build 20181101"
                                 << "4.0.0.50";
    QTest::newRow("without build") << "v4.0.0.50"
                                   << "4.0.0.50";
    QTest::newRow("after a name") << "Kestrel v2.1 build 7"
                                  << "2.1";
    QTest::newRow("no v before the digits") << "4.0.0.50build1"
                                            << ".0.0.50";
}

void TestAboutDialog::versionNumber()
{
    QFETCH(QString, text);
    QFETCH(QString, version);
    QCOMPARE(AboutDialog::versionNumber(text), version);
}

void TestAboutDialog::panel_data()
{
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("checkUpdate");

    // Version type 0 shows the Check Update button and version type 1 hides it.
    QTest::newRow("version type 0") << 0 << true;
    QTest::newRow("version type 1") << 1 << false;
}

void TestAboutDialog::panel()
{
    QFETCH(int, versionType);
    QFETCH(bool, checkUpdate);

    configure(0, versionType);
    AboutDialog about;
    QWidget* panel = about.defaultWidget();
    QCOMPARE(panel->objectName(), QStringLiteral("AboutDialog_ID_FX_CANNOT_BE_MULTI"));
    // The panel has a fixed size of 288 by 134 pixels.
    QCOMPARE(panel->size(), QSize(288, 134));
    QCOMPARE(panel->windowTitle(), QStringLiteral("About"));
    QCOMPARE(part<QLabel>(about, "m_labNameValue")->text(), QStringLiteral("Kestrel"));
    QCOMPARE(part<QLabel>(about, "m_labNameValue")->toolTip(), QStringLiteral("Kestrel"));
    // The shown version is "v", the project version, "build" and the build number; versionNumber
    // must recover exactly the project version from it.
    QCOMPARE(about.version(),
             QStringLiteral("v%1build%2").arg(KESTREL_PROJECT_VERSION).arg(about.buildNumber()));
    QCOMPARE(AboutDialog::versionNumber(about.version()), QStringLiteral(KESTREL_PROJECT_VERSION));
    QCOMPARE(part<QPushButton>(about, "m_conerBtn")->text(), QStringLiteral("User Help"));
    QCOMPARE(part<QPushButton>(about, "aboutbtn1")->text(),
             QStringLiteral("Open Source Software Licenses"));
    QVERIFY(!part<QPushButton>(about, "aboutbtn1")->isHidden());
    QCOMPARE(!part<QPushButton>(about, "aboutbtn2")->isHidden(), checkUpdate);
    if (checkUpdate)
        QCOMPARE(part<QPushButton>(about, "aboutbtn2")->text(), QStringLiteral("Check Update"));
    // Nothing counted as visible while the panel was built.
    QVERIFY(!part<QFrame>(about, "aboutLine1")->isHidden());
    QVERIFY(part<QFrame>(about, "aboutLine2")->isHidden());
}

void TestAboutDialog::separatorsFollowVisibleButtons()
{
    aptui::CDlgAbout about;
    QWidget* panel = about.defaultWidget();
    auto* line1 = panel->findChild<QFrame*>(QStringLiteral("aboutLine1"));
    auto* line2 = panel->findChild<QFrame*>(QStringLiteral("aboutLine2"));
    // isVisible is true only for widgets whose window is shown, so the panel is exposed before the
    // separators are checked.
    panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(panel));

    about.setBtn1Visible(true); // visible and staying so
    QVERIFY(line1->isVisible());
    QVERIFY(line2->isVisible());
    about.setBtn1Visible(false); // visible until now
    QVERIFY(line1->isVisible());
    QVERIFY(line2->isHidden());
    about.setBtn1Visible(false); // hidden already
    QVERIFY(line1->isHidden());
    about.setBtn2Visible(true);
    QVERIFY(line1->isVisible());
    QVERIFY(line2->isVisible());
}

void TestAboutDialog::buttonsForwardClicks()
{
    aptui::CDlgAbout about;
    QStringList seen;
    connect(&about, &aptui::CDlgAbout::siganlBtn1Clicked, this, [&seen] { seen << "1"; });
    connect(&about, &aptui::CDlgAbout::siganlBtn2Clicked, this, [&seen] { seen << "2"; });
    connect(&about, &aptui::CDlgAbout::signalConerBtnClicked, this, [&seen] { seen << "corner"; });
    // The buttons are clicked in an order other than their declaration order, so the recorded list
    // proves that each button emits its own signal exactly once.
    for (const char* name : {"aboutbtn2", "m_conerBtn", "aboutbtn1"})
        about.defaultWidget()->findChild<QPushButton*>(QLatin1String(name))->click();
    QCOMPARE(seen, (QStringList{"2", "corner", "1"}));
}

void TestAboutDialog::helpOpensManual_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<bool>("chineseShipped");
    QTest::addColumn<QString>("opened");

    // Language 1 picks the Chinese manual when it exists and otherwise falls back to the English
    // one; languages 0 and 2 take the English manual.
    QTest::newRow("English") << 0 << true << kManual;
    QTest::newRow("Chinese") << 1 << true << kChineseManual;
    QTest::newRow("Chinese, only the English manual") << 1 << false << kManual;
    QTest::newRow("other language") << 2 << true << kManual;
}

void TestAboutDialog::helpOpensManual()
{
    QFETCH(int, language);
    QFETCH(bool, chineseShipped);
    QFETCH(QString, opened);

    // The English manual is the real shipped one; the Chinese one is only a PDF header, which is
    // enough because the recorder opens nothing.
    QVERIFY2(copyFromProgramFolder(kManual, m_data->path()), "build the program first");
    if (chineseShipped)
        QVERIFY(m_data->writeFile(kChineseManual, "%PDF-1.4"));
    configure(language, 0);
    AboutDialog about;
    QSignalSpy cover(&about, &AboutDialog::signalCover);

    part<QPushButton>(about, "m_conerBtn")->click();
    // The click records exactly one URL: the chosen manual in the data folder, found before the
    // working folder is looked at.
    QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl::fromLocalFile(m_data->filePath(opened))});
    QVERIFY(about.onGetHelp());
    // A manual that is found opens without the cover that the hint dialogs come with.
    QCOMPARE(cover.size(), 0);
}

void TestAboutDialog::helpFallsBackToWorkingFolder()
{
    const QString copy = QDir::current().filePath(kManual);
    // The fresh data folder holds no manual, so the copy in the current directory, the temporary
    // working folder, is the only one to be found.
    QVERIFY(copyFromProgramFolder(kManual, QDir::currentPath()));
    AboutDialog about;
    const bool opened = about.onGetHelp();
    // The copy is removed before the checks, so the working folder is empty again even when a
    // check stops the test.
    QFile::remove(copy);
    QVERIFY(opened);
    QCOMPARE(m_recorder.opened, QList<QUrl>{QUrl::fromLocalFile(copy)});
}

// Shown by the program itself, so a desktop without a file manager shows them too.
void TestAboutDialog::licensesShowInsideTheProgram()
{
    QVERIFY2(copyFromProgramFolder(kLicenses, m_data->path()), "build the program first");
    const QDir shipped(m_data->filePath(kLicenses));
    AboutDialog about;
    QStringList events;
    connect(&about, &AboutDialog::signalCover, this, [&events] { events << "cover"; });
    connect(&about, &AboutDialog::signalDiscover, this, [&events] { events << "discover"; });
    // The first lambda handles the modal dialog that the second lambda's click opens; opened must
    // come back true.
    const bool opened = whileModal(
        [&events, &shipped](QDialog* modal) {
            auto* dialog = qobject_cast<NM_Kestrel::LicensesDialog*>(modal);
            QVERIFY(dialog);
            events << dialog->windowTitle();
            const auto* list = dialog->findChild<QListWidget*>(QStringLiteral("m_listLicenses"));
            QStringList names;
            for (int row = 0; row < list->count(); ++row)
                names << list->item(row)->text();
            // The list holds the shipped file names, sorted by name without regard to case.
            QCOMPARE(names, shipped.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
            QFile readme(shipped.filePath(QStringLiteral("README.txt")));
            QVERIFY(readme.open(QIODevice::ReadOnly));
            // README.txt is the text shown when the dialog opens.
            QCOMPARE(
                dialog->findChild<QPlainTextEdit*>(QStringLiteral("m_textLicense"))->toPlainText(),
                QString::fromUtf8(readme.readAll()));
            dialog->confirmButton()->click();
            QVERIFY(dialog->isHidden());
        },
        [&about] { part<QPushButton>(about, "aboutbtn1")->click(); });
    QVERIFY(opened);
    // The cover comes before the dialog and the discover after it is closed, and nothing is handed
    // to the desktop.
    QCOMPARE(events, (QStringList{"cover", "Open Source Software Licenses", "discover"}));
    QVERIFY(m_recorder.opened.isEmpty());
}

void TestAboutDialog::missingDocumentsShowHintUnderCover_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hint");

    // Both documents are missing from the data folder and from the working folder; the licences
    // hint reads "Open " followed by the folder name and " file failed.".
    QTest::newRow("manual") << "m_conerBtn"
                            << "No user manual found.";
    QTest::newRow("licences") << "aboutbtn1"
                              << "Open Open Source Software Licenses file failed.";
}

void TestAboutDialog::missingDocumentsShowHintUnderCover()
{
    QFETCH(QString, button);
    QFETCH(QString, hint);

    AboutDialog about;
    QStringList events;
    connect(&about, &AboutDialog::signalCover, this, [&events] { events << "cover"; });
    connect(&about, &AboutDialog::signalDiscover, this, [&events] { events << "discover"; });
    // The warning box that the click raises is checked for its name, its 350 by 220 size and its
    // title, and then rejected.
    whenModal([&events](QWidget* modal) {
        auto* box = qobject_cast<QDialog*>(modal);
        QVERIFY(box);
        events << box->findChild<QLabel*>(QStringLiteral("m_labelNULL"))->text();
        QCOMPARE(box->objectName(), QStringLiteral("APP_WARNINGDLG"));
        QCOMPARE(box->size(), QSize(350, 220));
        QCOMPARE(box->windowTitle(), QStringLiteral("Hint"));
        box->reject();
    });

    about.defaultWidget()->findChild<QPushButton*>(button)->click();
    // The hint text sits between the cover and the discover, so the box is shown while the panel
    // is covered.
    QCOMPARE(events, (QStringList{"cover", hint, "discover"}));
    QVERIFY(m_recorder.opened.isEmpty());
}

void TestAboutDialog::documentsNothingCanOpenAreNamed_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("hint");

    // %1 is filled with the full path of the document in the data folder.
    QTest::newRow("manual") << "m_conerBtn" << kManual
                            << "Cannot open %1: no program to open PDF files is installed.";
}

// A desktop without a program for the document: the offscreen platform opens nothing itself.
void TestAboutDialog::documentsNothingCanOpenAreNamed()
{
    QFETCH(QString, button);
    QFETCH(QString, document);
    QFETCH(QString, hint);
    QVERIFY2(copyFromProgramFolder(document, m_data->path()), "build the program first");
    // With no "file" handler, QDesktopServices falls back to the platform; the scope guard
    // re-registers the recorder even when a check returns early, so later tests still record.
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    const auto restore = qScopeGuard(
        [this] { QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_recorder, "open"); });

    AboutDialog about;
    QSignalSpy cover(&about, &AboutDialog::signalCover);
    QString shown;
    // A zero timer fires only once the event loop runs again, which happens inside the modal box's
    // own loop started by the click.
    QTimer::singleShot(0, this, [&shown] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(box);
        shown = box->findChild<QLabel*>(QStringLiteral("m_labelNULL"))->text();
        box->reject();
    });
    // The failed opening logs a warning that mentions openDocument; QTest also fails the test if
    // that expected warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("openDocument"));
    about.defaultWidget()->findChild<QPushButton*>(button)->click();
    // The label holds HTML, so it is turned into plain text before it is compared.
    QCOMPARE(QTextDocumentFragment::fromHtml(shown).toPlainText(),
             hint.arg(m_data->filePath(document)));
    QCOMPARE(cover.size(), 1);
}

QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
