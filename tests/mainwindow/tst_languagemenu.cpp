// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/menu.h"
#include "catalogue/configuremanager.h"
#include "mainwindow/kestrelmainpage.h"
#include "mainwindow/languagemenu.h"
#include "modaldriver.h"
#include "readonlyfolder.h"
#include "testdatadir.h"
#include "testhome.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace
{
// Builds a settings file with the given language number, plus a VersionType and a Skin that the
// rewrite checks expect to come through unchanged.
QByteArray setupXml(int language)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup><Translator><Value>" +
           QByteArray::number(language) +
           "</Value></Translator><VersionType><Value>1</Value></VersionType>"
           "<Skin><Value>CommonSkin</Value></Skin></Setup>\n";
}

// The tests expect exactly one checked entry, so comparing the whole list catches both a missing
// mark and a second one.
QStringList checkedEntries(const QMenu* menu)
{
    QStringList checked;
    for (const QAction* action : menu->actions()) {
        if (action->isChecked())
            checked << action->text();
    }
    return checked;
}
} // namespace

class TestLanguageMenu : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;
    TestHome m_home; // where the user's copy of the settings goes

    // Writes the settings and loads them into the shared ConfigureManager before building the
    // page, so the page starts with that language; the page is not shown unless the test shows it.
    std::unique_ptr<KestrelMainPage> window(const QByteArray& setup)
    {
        if (!m_data->writeFile("Setup.xml", setup))
            return nullptr;
        apt::ConfigureManager::GetInstance()->load(m_data->filePath("Setup.xml"));
        auto page = std::make_unique<KestrelMainPage>();
        page->initConnections();
        page->resize(1200, 760);
        return page;
    }

    static LanguageMenu* languageMenu(const KestrelMainPage& page)
    {
        // The submenu is looked up as a child of the plan menu; captionButtonOpensThePlanMenu
        // checks it is the same menu the last entry opens.
        return page.planMenu()->findChild<LanguageMenu*>();
    }

    QByteArray setupFile() const
    {
        QFile file(m_data->filePath("Setup.xml"));
        // An unreadable file gives an empty array, which then differs from any expected contents.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        QVERIFY(m_home.isValid());
        // A user copy left by an earlier test would otherwise decide which language the next page
        // reads.
        QFile::remove(apt::ConfigureManager::userSetupPath());
        m_data = std::make_unique<TestDataDir>();
    }
    void cleanup() { m_data.reset(); }

    void captionButtonOpensThePlanMenu()
    {
        const auto page = window(setupXml(1));
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto* button = page->findChild<QPushButton*>(QStringLiteral("pushButtonPlanMenu"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        // The menu opens through the event loop after the click, hence the wait.
        QTRY_VERIFY(page->planMenu()->isVisible());
        // Right under the button (the screen may push it sideways).
        QCOMPARE(page->planMenu()->y(), button->mapToGlobal(QPoint(0, button->height())).y());

        // The plan's own entries come first; the language is the last entry.
        const QList<QAction*> entries = page->planMenu()->actions();
        QCOMPARE(entries.last()->text(), QStringLiteral("Language"));
        QMenu* languages = entries.last()->menu();
        QCOMPARE(languages, languageMenu(*page));
        QVERIFY(qobject_cast<aptui::Menu*>(languages));
        QStringList names;
        for (const QAction* action : languages->actions())
            names << action->text();
        QCOMPARE(names, (QStringList{"English", "中文", "Русский"}));
        // Number 1 is the Chinese entry; the data rows below also map 0 to English and 8 to
        // Russian.
        QCOMPARE(checkedEntries(languages), QStringList{"中文"});
        page->planMenu()->close();
    }

    void choiceIsWrittenAndAsksForARestart_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("checked");
        // 0, 1 and 8 have entries; 5 has none, yet changing from it to English must work like any
        // other change.
        QTest::newRow("English to Chinese") << 0 << 1 << "中文";
        QTest::newRow("Chinese to Russian") << 1 << 8 << "Русский";
        QTest::newRow("Russian to English") << 8 << 0 << "English";
        QTest::newRow("unlisted to English") << 5 << 0 << "English";
    }

    void choiceIsWrittenAndAsksForARestart()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, checked);
        const auto page = window(setupXml(from));
        LanguageMenu* menu = languageMenu(*page);
        // chosenLanguage reports the number as it was read, 5 included, though 5 has no entry.
        QCOMPARE(menu->chosenLanguage(), from);

        QString hint;
        bool covered = false;
        // The driver handles the restart notice: it keeps the notice's text, notes whether the
        // window was covered while it showed, and closes it.
        ModalDriver driver([&](QWidget* dialog) {
            hint = ModalDriver::labelText(dialog, "m_labelNULL");
            covered = page->isCovered();
            dialog->close();
        });
        // Called directly rather than through an entry's trigger.
        menu->onLanguageChosen(to);
        QVERIFY2(hint.contains("Restart Kestrel"), qPrintable(hint));
        QVERIFY(covered);
        // The cover goes once the notice has closed.
        QVERIFY(!page->isCovered());
        QCOMPARE(checkedEntries(menu), QStringList{checked});

        // A new manager rereads the file, so the checks see what was written and not what the
        // shared instance holds in memory.
        apt::ConfigureManager reread;
        QVERIFY(reread.load(m_data->filePath("Setup.xml")));
        QCOMPARE(int(reread.language()), to);
        QCOMPARE(reread.skin()->value(), QStringLiteral("CommonSkin"));
        QCOMPARE(reread.find(apt::ConfigureManager::VersionType)->value(), QStringLiteral("1"));
        // With the program folder writable, the choice goes into Setup.xml itself and no user copy
        // appears.
        QVERIFY(!QFileInfo::exists(apt::ConfigureManager::userSetupPath()));
    }

    // As installed: the program folder is not the user's to write; the choice goes to the
    // user's own copy, and the next start shows it.
    void choiceInAReadOnlyProgramFolderGoesToTheUsersCopy()
    {
        const QByteArray shipped = setupXml(0);
        const auto page = window(shipped);
        // Setup.xml and then its folder are made read-only, so the choice can neither replace the
        // file nor add one beside it.
        QVERIFY(QFile::setPermissions(m_data->filePath("Setup.xml"), QFileDevice::ReadOwner |
                                                                         QFileDevice::ReadGroup |
                                                                         QFileDevice::ReadOther));
        ReadOnlyFolder readOnly(m_data->path());
        // Where the folder's permissions don't stop new files, the case can't be shown, so the
        // test is skipped.
        if (!readOnly.refusesNewFiles())
            QSKIP("This system lets the test make files in a read-only folder");

        QString hint;
        ModalDriver driver([&](QWidget* dialog) {
            hint = ModalDriver::labelText(dialog, "m_labelNULL");
            dialog->close();
        });
        languageMenu(*page)->onLanguageChosen(1);
        QVERIFY2(hint.contains("Restart Kestrel"), qPrintable(hint));
        // The shipped file stays byte for byte as it was.
        QCOMPARE(setupFile(), shipped);

        // Loading the same shipped path again must bring in the user's copy, as the next start
        // would, since the page built now marks Chinese.
        apt::ConfigureManager::GetInstance()->load(m_data->filePath("Setup.xml"));
        const auto next = std::make_unique<KestrelMainPage>();
        QCOMPARE(checkedEntries(languageMenu(*next)), QStringList{"中文"});
        QCOMPARE(apt::ConfigureManager::GetInstance()->skin()->value(),
                 QStringLiteral("CommonSkin"));
    }

    void sameLanguageChangesNothing()
    {
        const auto page = window(setupXml(8));
        const QByteArray before = setupFile();
        ModalDriver driver([](QWidget* dialog) { dialog->close(); });
        languageMenu(*page)->onLanguageChosen(8);
        // No notice at all appears, and the file is not touched.
        QVERIFY(driver.seen.isEmpty());
        QCOMPARE(setupFile(), before);
    }

    void unsavableChoiceSaysSoAndKeepsTheMark()
    {
        const QByteArray shipped = setupXml(8);
        const QString user = apt::ConfigureManager::userSetupPath();
        QVERIFY(QDir().mkpath(QFileInfo(user).path()));
        // A copy no reader makes sense of is not replaced: it may hold the user's settings.
        const QByteArray broken = "<Setup><Translator><Value>1</Value>";
        // The copy is written before the page is built, ending in an unclosed element that no
        // reader can parse.
        QFile copy(user);
        QVERIFY(copy.open(QIODevice::WriteOnly));
        QCOMPARE(copy.write(broken), qint64(broken.size()));
        copy.close();
        const auto page = window(shipped);
        QVERIFY(QFile::setPermissions(m_data->filePath("Setup.xml"), QFileDevice::ReadOwner |
                                                                         QFileDevice::ReadGroup |
                                                                         QFileDevice::ReadOther));
        ReadOnlyFolder readOnly(m_data->path());
        if (!readOnly.refusesNewFiles())
            QSKIP("This system lets the test make files in a read-only folder");
        LanguageMenu* menu = languageMenu(*page);
        // The page starts from the shipped Russian, since the broken copy gives it no language.
        QCOMPARE(checkedEntries(menu), QStringList{"Русский"});

        QString hint;
        ModalDriver driver([&](QWidget* dialog) {
            hint = ModalDriver::labelText(dialog, "m_labelNULL");
            dialog->close();
        });
        // Registered before the trigger; QTest fails the test if the warning never comes, and
        // keeps it out of the output when it does.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot save the setting"));
        // The first action, English, is triggered as a click on it would do.
        menu->actions().at(0)->trigger();
        QVERIFY2(hint.contains("Cannot save the language to"), qPrintable(hint));
        // The notice is rich text, so the path appears with native separators and HTML-escaped.
        QVERIFY2(hint.contains(QDir::toNativeSeparators(user).toHtmlEscaped()), qPrintable(hint));
        // A choice that could not be saved leaves both the mark and chosenLanguage on Russian.
        QCOMPARE(checkedEntries(menu), QStringList{"Русский"});
        QCOMPARE(menu->chosenLanguage(), 8);
        QCOMPARE(setupFile(), shipped);
        QFile kept(user);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The broken copy is left exactly as it was.
        QCOMPARE(kept.readAll(), broken);
    }
};

QTEST_MAIN(TestLanguageMenu)
#include "tst_languagemenu.moc"
