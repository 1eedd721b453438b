// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "app/lanaguagemanager.h"
#include "app/toolsapplication.h"
#include "catalogue/configuremanager.h"
#include "testdatadir.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using apt::ConfigureManager;
using apt::LanaguageManager;

namespace
{
QByteArray setupXml(const QByteArray& settings)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>" + settings + "</Setup>\n";
}
} // namespace

class TestConfigureManager : public QObject
{
    Q_OBJECT

private slots:
    void missingFileHoldsNothing()
    {
        TestDataDir data;
        ConfigureManager settings;
        QVERIFY(!settings.load(data.filePath("Setup.xml")));
        QCOMPARE(settings.language(), 0u);
        QVERIFY(!settings.skin());
        QVERIFY(!settings.find(ConfigureManager::Translator));
    }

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
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Setup.xml is refused: "));
        QVERIFY(!settings.load(data.filePath("Setup.xml")));
        QCOMPARE(settings.language(), 0u);
        QVERIFY(!settings.skin());
    }

    void language_data()
    {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<uint>("language");
        QTest::newRow("absent") << QByteArray("<Skin><Value>CommonSkin</Value></Skin>") << 0u;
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
        QVERIFY(!manager.find(8));
        QVERIFY(!manager.find(-1));
        QCOMPARE(ConfigureManager::keyName(99), QString());
    }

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
        held.load(path);
        const unsigned int heldLanguage = held.language();

        QVERIFY(ConfigureManager::saveValue(ConfigureManager::Translator, "8", path));
        QCOMPARE(held.language(), heldLanguage); // the running program keeps its language
        ConfigureManager reread;
        QVERIFY(reread.load(path));
        QCOMPARE(reread.language(), 8u);
        QStringList found;
        for (int key = 0; key <= ConfigureManager::Skin; ++key) {
            if (const apt::Configure* setting = reread.find(key))
                found << setting->name();
        }
        QStringList sortedNames = names;
        sortedNames.sort();
        found.sort();
        QCOMPARE(found, sortedNames);
        if (names.contains("Skin"))
            QCOMPARE(reread.skin()->value(), QStringLiteral("Dark"));
    }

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
        copyProgramTranslations(data);
        LanaguageManager manager(language);
        QCOMPARE(manager.language(), language);
        QCOMPARE(manager.locale(), locale);
        QCOMPARE(int(manager.translators().size()), translators);
        QStringList files;
        for (const QTranslator* translator : manager.translators()) {
            if (!translator->filePath().isEmpty())
                files << QFileInfo(translator->filePath()).fileName();
        }
        QCOMPARE(files, loaded);
    }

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
        QCOMPARE(int(manager.translators().size()), 3);
        for (const QTranslator* translator : manager.translators())
            QVERIFY(translator->filePath().isEmpty());
        QCOMPARE(apt::ToolsApplication::tr("Kestrel is already running."),
                 QStringLiteral("Kestrel is already running."));
    }

private:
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

QTEST_GUILESS_MAIN(TestConfigureManager)
#include "tst_configuremanager.moc"
