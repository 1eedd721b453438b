// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "app/lanaguagemanager.h"
#include "app/toolsapplication.h"
#include "catalogue/configuremanager.h"
#include "cgenericds.h"
#include "readonlyfolder.h"
#include "testdatadir.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <memory>

using apt::ConfigureManager;
using apt::LanaguageManager;

namespace
{
// Wraps the settings in an XML declaration and a Setup root, so each case writes only the settings
// it needs; "<Skin/>" becomes the declaration line, then "<Setup><Skin/></Setup>" and a newline.
QByteArray setupXml(const QByteArray& settings)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>" + settings + "</Setup>\n";
}

// Gives the file's raw bytes, or an empty array when it cannot be opened, so a comparison with
// expected content fails instead of the helper stopping the case.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value this one file holds for the key.
QString valueIn(const QString& path, int key)
{
    // Reads the one file with the toolkit's XML reader instead of a ConfigureManager, so the check
    // is independent of the manager under test; it looks up the key's element name from keyName,
    // then its Value child.
    TesselGUIToolkit::CGenericDS root;
    root.LoadXML(path);
    return root.GetChildByName(ConfigureManager::keyName(key))
        .GetChildByName(QStringLiteral("Value"))
        .GetValue();
}

// Everyone may read and nobody may write; cases set this on the program folder's Setup.xml so the
// manager cannot rewrite it in place.
const QFileDevice::Permissions kReadOnlyFile =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
} // namespace

// Tests loading, reading and saving settings with ConfigureManager and installing translators with
// LanaguageManager; each case writes its files into a TestDataDir of its own.
class TestConfigureManager : public QObject
{
    Q_OBJECT

private:
    // The user's copy lives in a home of the test's own; each case starts without one.
    TestHome m_home;

private slots:
    // Runs before every case: a failed home setup stops the case, and deleting the user's copy
    // left by an earlier case keeps results independent of case order.
    void init()
    {
        QVERIFY(m_home.isValid());
        QFile::remove(ConfigureManager::userSetupPath());
    }

    // A file that does not exist makes load return false, and the manager then answers with
    // defaults: the language for the system locale, no skin and no Translator entry.
    void missingFileHoldsNothing()
    {
        TestDataDir data;
        ConfigureManager settings;
        QVERIFY(!settings.load(data.filePath("Setup.xml")));
        QCOMPARE(settings.language(), ConfigureManager::languageForLocale(QLocale::system()));
        QVERIFY(!settings.skin());
        QVERIFY(!settings.find(ConfigureManager::Translator));
    }

    // Each load replaces all that was held: after b.xml the Skin from a.xml is gone, and a failed
    // load of the truncated file leaves nothing instead of keeping b.xml's LogLevel.
    void reloadDiscardsEarlierSettings()
    {
        TestDataDir data;
        QVERIFY(data.writeFile("a.xml", setupXml("<Skin><Value>Dark</Value></Skin>")));
        QVERIFY(data.writeFile("b.xml", setupXml("<LogLevel><Value>2</Value></LogLevel>")));
        QVERIFY(data.writeFile("broken.xml", "<Setup><Skin>"));
        ConfigureManager settings;
        QVERIFY(settings.load(data.filePath("a.xml")));
        QCOMPARE(settings.skin()->value(), QStringLiteral("Dark"));
        QVERIFY(settings.load(data.filePath("b.xml")));
        QVERIFY(!settings.skin());
        QCOMPARE(settings.find(ConfigureManager::LogLevel)->value(), QStringLiteral("2"));
        QVERIFY(!settings.load(data.filePath("broken.xml")));
        QVERIFY(!settings.find(ConfigureManager::LogLevel));
    }

    // Two inputs a parser could spend much stack or memory on: 100,000 nested Translator opening
    // tags, and one valid setting padded with 5 MiB of spaces, which is past the 4 MiB the row
    // names.
    void oversizedOrDeepFileIsRefusedBeforeParsing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("100,000 levels") << setupXml(QByteArray("<Translator>").repeated(100000));
        QTest::newRow("over 4 MiB") << setupXml("<Translator><Value>1</Value></Translator>" +
                                                QByteArray(5 * 1024 * 1024, ' '));
    }

    // Start-up goes on with the defaults, as for a broken file.
    void oversizedOrDeepFileIsRefusedBeforeParsing()
    {
        QFETCH(QByteArray, content);
        TestDataDir data;
        QVERIFY(data.writeFile("Setup.xml", content));
        ConfigureManager settings;
        // ignoreMessage makes the case fail if this warning is not printed; the pattern needs to
        // match only the start of the message.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Setup.xml is refused: "));
        QVERIFY(!settings.load(data.filePath("Setup.xml")));
        QCOMPARE(settings.language(), ConfigureManager::languageForLocale(QLocale::system()));
        QVERIFY(!settings.skin());
    }

    // The language column is the number the manager must report. Without a Translator it follows
    // the system locale; an empty, missing, non-numeric or negative value gives 0; 1 and 8 are
    // taken as written.
    void language_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<uint>("language");
        QTest::newRow("absent") << QByteArray("<Skin><Value>CommonSkin</Value></Skin>")
                                << ConfigureManager::languageForLocale(QLocale::system());
        QTest::newRow("empty value")
            << QByteArray("<Translator><Value></Value></Translator>") << 0u;
        QTest::newRow("no value element") << QByteArray("<Translator/>") << 0u;
        QTest::newRow("not a number")
            << QByteArray("<Translator><Value>ru</Value></Translator>") << 0u;
        QTest::newRow("negative") << QByteArray("<Translator><Value>-1</Value></Translator>") << 0u;
        QTest::newRow("chinese") << QByteArray("<Translator><Value>1</Value></Translator>") << 1u;
        QTest::newRow("russian") << QByteArray("<Translator><Value>8</Value></Translator>") << 8u;
    }

    void language()
    {
        QFETCH(QByteArray, settings);
        QFETCH(uint, language);
        TestDataDir data;
        QVERIFY(data.writeFile("Setup.xml", setupXml(settings)));
        ConfigureManager manager;
        QVERIFY(manager.load(data.filePath("Setup.xml")));
        QCOMPARE(manager.language(), language);
    }

    // An empty Skin value still counts as a skin that is present, the unknown Other element
    // matches no key, and the key one past ReportFolder, key -1 and key 99 have no entry or name.
    void settingsKeepFileOrderAndUnknownKeysMatchNothing()
    {
        TestDataDir data;
        QVERIFY(data.writeFile(
            "Setup.xml", setupXml("<Skin><Value></Value></Skin><Other><Value>x</Value></Other>"
                                  "<VersionType><Value>0</Value></VersionType>")));
        ConfigureManager manager;
        QVERIFY(manager.load(data.filePath("Setup.xml")));
        QVERIFY(manager.skin());
        QVERIFY(manager.skin()->value().isEmpty());
        QCOMPARE(manager.find(ConfigureManager::VersionType)->name(),
                 QStringLiteral("VersionType"));
        QVERIFY(!manager.find(ConfigureManager::ReportFolder + 1));
        QVERIFY(!manager.find(-1));
        QCOMPARE(ConfigureManager::keyName(99), QString());
    }

    // Each row gives the file before Translator is saved as 8, and the setting names expected
    // after. "nested namesake" shows that a Translator inside Skin is not the root-level setting,
    // so the save adds a new one.
    void saveValueWritesOneSettingAndKeepsTheRest_data()
    {
        QTest::addColumn<QByteArray>("before"); // empty: no file
        QTest::addColumn<QStringList>("names"); // settings in the file after the save
        QTest::newRow("no file") << QByteArray() << QStringList{"Translator"};
        QTest::newRow("setting present")
            << setupXml("<Skin><Value>Dark</Value></Skin><Translator><Value>0</Value>"
                        "</Translator><LogLevel><Value>2</Value></LogLevel>")
            << QStringList{"Skin", "Translator", "LogLevel"};
        QTest::newRow("setting absent")
            << setupXml("<Skin><Value>Dark</Value></Skin>") << QStringList{"Skin", "Translator"};
        QTest::newRow("no value element")
            << setupXml("<Translator/><Skin><Value>Dark</Value></Skin>")
            << QStringList{"Translator", "Skin"};
        // Only a direct child of the root is a setting.
        QTest::newRow("nested namesake")
            << setupXml("<Skin><Value>Dark</Value><Translator><Value>5</Value></Translator></Skin>")
            << QStringList{"Skin", "Translator"};
    }

    void saveValueWritesOneSettingAndKeepsTheRest()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, names);
        TestDataDir data;
        if (!before.isEmpty())
            QVERIFY(data.writeFile("Setup.xml", before));
        const QString path = data.filePath("Setup.xml");
        ConfigureManager held;
        // The load result is not checked because the "no file" row has nothing to load.
        held.load(path);
        const unsigned int heldLanguage = held.language();

        // saveValue is static and writes the file itself; a manager loaded earlier keeps what it
        // read, as the next line checks.
        QVERIFY(ConfigureManager::saveValue(ConfigureManager::Translator, "8", path));
        QCOMPARE(held.language(), heldLanguage); // the running program keeps its language
        ConfigureManager reread;
        QVERIFY(reread.load(path));
        QCOMPARE(reread.language(), 8u);
        QStringList found;
        // Collects the names of the settings found for keys 0 up to Skin; both lists are sorted,
        // so only which settings exist is compared and not their order in the file.
        for (int key = 0; key <= ConfigureManager::Skin; ++key) {
            if (const apt::Configure* setting = reread.find(key))
                found << setting->name();
        }
        QStringList sortedNames = names;
        sortedNames.sort();
        found.sort();
        QCOMPARE(found, sortedNames);
        // The untouched Skin value must survive the rewrite.
        if (names.contains("Skin"))
            QCOMPARE(reread.skin()->value(), QStringLiteral("Dark"));
    }

    // A file that does not parse is left byte for byte as it was, an unknown key writes nothing
    // and creates no file, and a folder at the target path makes the save fail.
    void saveValueRefusesWhatItCannotKeep()
    {
        TestDataDir data;
        QVERIFY(data.writeFile("Setup.xml", "<Setup><Skin>"));
        const QString path = data.filePath("Setup.xml");
        QVERIFY(!ConfigureManager::saveValue(ConfigureManager::Translator, "1", path));
        QVERIFY(!ConfigureManager::saveValue(99, "1", data.filePath("Other.xml")));
        QVERIFY(!QFileInfo::exists(data.filePath("Other.xml")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("<Setup><Skin>"));
        // A folder in the way cannot be read as a file nor replaced.
        QVERIFY(QDir(data.path()).mkdir("Folder.xml"));
        QVERIFY(!ConfigureManager::saveValue(ConfigureManager::Translator, "1",
                                             data.filePath("Folder.xml")));
    }

    // Chinese maps to 1 in China and Taiwan alike, Russian maps to 8 even in Ukraine, and other
    // languages, the C locale among them, map to 0.
    void firstStartFollowsTheSystemLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<uint>("language");
        QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << 1u;
        QTest::newRow("zh_TW") << QLocale(QLocale::Chinese, QLocale::Taiwan) << 1u;
        QTest::newRow("ru_UA") << QLocale(QLocale::Russian, QLocale::Ukraine) << 8u;
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << 0u;
        QTest::newRow("C") << QLocale::c() << 0u;
    }

    void firstStartFollowsTheSystemLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(uint, language);
        QCOMPARE(ConfigureManager::languageForLocale(locale), language);
    }

    // Where a value goes: the program folder's file while it can be written and the user's copy
    // does not have the setting, else the user's copy. Either way the next start reads it.
    void valueGoesWhereItIsKeptAndRead_data()
    {
        QTest::addColumn<bool>("programWritable");
        QTest::addColumn<bool>("userHasSetting");
        QTest::addColumn<bool>("inUserCopy");
        QTest::newRow("writable program folder") << true << false << false;
        QTest::newRow("read-only program folder") << false << false << true;
        QTest::newRow("user copy has it") << true << true << true;
        QTest::newRow("both") << false << true << true;
    }

    void valueGoesWhereItIsKeptAndRead()
    {
        QFETCH(bool, programWritable);
        QFETCH(bool, userHasSetting);
        QFETCH(bool, inUserCopy);
        TestDataDir data;
        const QByteArray shipped = setupXml("<Translator><Value>0</Value></Translator>"
                                            "<Skin><Value>CommonSkin</Value></Skin>");
        QVERIFY(data.writeFile("Setup.xml", shipped));
        const QString program = data.filePath("Setup.xml");
        const QString user = ConfigureManager::userSetupPath();
        // The user's copy must lie under HOME, so that the case writes into the test's own home.
        QVERIFY(user.startsWith(QDir::fromNativeSeparators(qEnvironmentVariable("HOME"))));
        if (userHasSetting) {
            QVERIFY(QDir().mkpath(QFileInfo(user).path()));
            // The user's copy gets Translator 8 before the load, so the manager must report 8 from
            // it over the program file's 0.
            QVERIFY(ConfigureManager::saveValue(ConfigureManager::Translator, "8", user));
        }
        std::unique_ptr<ReadOnlyFolder> readOnly;
        if (!programWritable) {
            // The file is made read-only so it cannot be rewritten, and the folder so no
            // replacement can be made beside it; the unique_ptr keeps ReadOnlyFolder alive to the
            // end of the case.
            QVERIFY(QFile::setPermissions(program, kReadOnlyFile));
            readOnly = std::make_unique<ReadOnlyFolder>(data.path());
            if (!readOnly->refusesNewFiles())
                QSKIP("This system lets the test make files in a read-only folder");
        }
        ConfigureManager settings;
        QVERIFY(settings.load(program));
        QCOMPARE(settings.language(), userHasSetting ? 8u : 0u);

        QString failedPath;
        // failedPath stays empty on success; on failure it names the file that could not be
        // written, as the next case checks.
        QVERIFY(settings.setValue(ConfigureManager::Translator, "1", &failedPath));
        QVERIFY(failedPath.isEmpty());
        QCOMPARE(settings.language(), 1u);
        QCOMPARE(valueIn(program, ConfigureManager::Translator), inUserCopy ? "0" : "1");
        if (inUserCopy)
            QCOMPARE(valueIn(user, ConfigureManager::Translator), QStringLiteral("1"));
        else
            QVERIFY(!QFileInfo::exists(user));
        if (!programWritable)
            QCOMPARE(contentOf(program), shipped);

        // A fresh manager given only the program path must see the new language and still the
        // shipped skin, so what it reads combines both files.
        ConfigureManager nextStart;
        nextStart.load(program);
        QCOMPARE(nextStart.language(), 1u);
        QCOMPARE(nextStart.skin()->value(), QStringLiteral("CommonSkin"));
    }

    // The user's copy does not parse and the program file is read-only, so the value has nowhere
    // to go: setValue fails, names the user's copy, keeps the old language and leaves the broken
    // copy untouched.
    void valueNoFileTakesIsRefusedAndNamesTheUsersCopy()
    {
        TestDataDir data;
        QVERIFY(data.writeFile("Setup.xml", setupXml("<Skin><Value>CommonSkin</Value></Skin>")));
        const QString program = data.filePath("Setup.xml");
        const QString user = ConfigureManager::userSetupPath();
        // A copy no reader can make sense of would lose the user's other settings if replaced.
        QVERIFY(QDir().mkpath(QFileInfo(user).path()));
        QFile broken(user);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("<Setup><Translator>");
        broken.close();
        QVERIFY(QFile::setPermissions(program, kReadOnlyFile));
        ReadOnlyFolder readOnly(data.path());
        if (!readOnly.refusesNewFiles())
            QSKIP("This system lets the test make files in a read-only folder");

        ConfigureManager settings;
        // The load result is not checked; only the language it gives matters.
        settings.load(program);
        const unsigned int before = settings.language();
        QString failedPath;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot save the setting"));
        QVERIFY(!settings.setValue(ConfigureManager::Translator, "8", &failedPath));
        QCOMPARE(failedPath, user);
        QCOMPARE(settings.language(), before);
        QCOMPARE(contentOf(user), QByteArray("<Setup><Translator>"));
    }

    void listKeepsEveryEntryInOrder()
    {
        TestDataDir data;
        const QString program = data.filePath("Setup.xml");
        // The paths hold non-ASCII letters, an ampersand, angle brackets and an emoji, which must
        // come back unchanged after writing and reading the XML.
        const QStringList plans = {QStringLiteral("/home/zoë/Café plan.kestrel"),
                                   QStringLiteral("/srv/plans/a&b <c>.kestrel"),
                                   QStringLiteral("/tmp/📁/x.kestrel")};
        ConfigureManager settings;
        // No Setup.xml exists yet, so the load result is not checked; the first setValues creates
        // the file.
        settings.load(program);
        QVERIFY(settings.setValues(ConfigureManager::RecentPlans, plans));
        // Saving the shorter list must drop the first entry instead of keeping the old list's
        // entries.
        QVERIFY(settings.setValues(ConfigureManager::RecentPlans, plans.mid(1)));
        ConfigureManager nextStart;
        QVERIFY(nextStart.load(program));
        QCOMPARE(nextStart.find(ConfigureManager::RecentPlans)->values(), plans.mid(1));
        // Saving an empty list must read back as an empty list through the same nextStart, loaded
        // again.
        QVERIFY(settings.setValues(ConfigureManager::RecentPlans, {}));
        QVERIFY(nextStart.load(program));
        QCOMPARE(nextStart.find(ConfigureManager::RecentPlans)->values(), QStringList());
    }

    // translators counts the QTranslator objects made, found files or not; loaded lists by file
    // name only those that found a file. English names kestrel_en.qm twice, and the unknown
    // language 5 loads none and reports a default QLocale.
    void languageInstallsTheTableFiles_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("translators");
        QTest::addColumn<QStringList>("loaded"); // files the translators found
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("english") << 0 << 3 << QStringList{"kestrel_en.qm", "kestrel_en.qm"}
                                 << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("chinese") << 1 << 3
                                 << QStringList{"kestrel_zh.qm", "qt_zh_CN.qm",
                                                "TesselGUIToolkit_zh.qm"}
                                 << QLocale(QLocale::Chinese, QLocale::China);
        QTest::newRow("russian") << 8 << 3 << QStringList{"kestrel_ru.qm", "qt_ru.qm"}
                                 << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("unknown") << 5 << 3 << QStringList{} << QLocale();
    }

    void languageInstallsTheTableFiles()
    {
        QFETCH(int, language);
        QFETCH(int, translators);
        QFETCH(QStringList, loaded);
        QFETCH(QLocale, locale);
        TestDataDir data;
        // Puts the built .qm files under translations/ in the test data folder.
        copyProgramTranslations(data);
        LanaguageManager manager(language);
        QCOMPARE(manager.language(), language);
        QCOMPARE(manager.locale(), locale);
        QCOMPARE(int(manager.translators().size()), translators);
        QStringList files;
        // A translator that found no file has an empty filePath, so it is left out of the list.
        for (const QTranslator* translator : manager.translators()) {
            if (!translator->filePath().isEmpty())
                files << QFileInfo(translator->filePath()).fileName();
        }
        QCOMPARE(files, loaded);
    }

    // The Chinese text shows only while the manager exists; once its scope ends, the source text
    // is back.
    void chineseTextsAppearAndGoWithTheManager()
    {
        TestDataDir data;
        copyProgramTranslations(data);
        const QString source = QStringLiteral("Kestrel is already running.");
        {
            LanaguageManager manager(1);
            QCOMPARE(apt::ToolsApplication::tr("Kestrel is already running."),
                     QString::fromUtf8("Kestrel 已在运行。"));
        }
        QCOMPARE(apt::ToolsApplication::tr("Kestrel is already running."), source);
    }

    void missingTranslationFilesLeaveSourceTexts()
    {
        TestDataDir data; // no translations/ folder at all
        LanaguageManager manager(8);
        // Even with no files, three translators are still made, each with an empty filePath, and
        // texts stay as written.
        QCOMPARE(int(manager.translators().size()), 3);
        for (const QTranslator* translator : manager.translators())
            QVERIFY(translator->filePath().isEmpty());
        QCOMPARE(apt::ToolsApplication::tr("Kestrel is already running."),
                 QStringLiteral("Kestrel is already running."));
    }

private:
    // Copies every .qm from the built program's translations folder; the kestrel_zh.qm check makes
    // the cases stop here with a clear failure when the translations were not built.
    static void copyProgramTranslations(const TestDataDir& data)
    {
        const QDir built(QStringLiteral(KESTREL_PROGRAM_DIR "/translations"));
        const QStringList files = built.entryList({QStringLiteral("*.qm")}, QDir::Files);
        QVERIFY(files.contains(QStringLiteral("kestrel_zh.qm")));
        for (const QString& file : files) {
            QFile in(built.filePath(file));
            QVERIFY(in.open(QIODevice::ReadOnly));
            QVERIFY(data.writeFile(QStringLiteral("translations/") + file, in.readAll()));
        }
    }
};

// Runs the cases under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestConfigureManager)
#include "tst_configuremanager.moc"
