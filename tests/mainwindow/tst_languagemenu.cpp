// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/configuremanager.h"
#include "aptui/menu.h"
#include "mainwindow/kestrelmainpage.h"
#include "mainwindow/languagemenu.h"
#include "modaldriver.h"
#include "testdatadir.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace
{
QByteArray setupXml(int language)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup><Translator><Value>" +
           QByteArray::number(language) +
           "</Value></Translator><VersionType><Value>1</Value></VersionType>"
           "<Skin><Value>CommonSkin</Value></Skin></Setup>\n";
}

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
        return page.planMenu()->findChild<LanguageMenu*>();
    }

    QByteArray setupFile() const
    {
        QFile file(m_data->filePath("Setup.xml"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init() { m_data = std::make_unique<TestDataDir>(); }
    void cleanup() { m_data.reset(); }

    void captionButtonOpensThePlanMenu()
    {
        const auto page = window(setupXml(1));
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        auto* button = page->findChild<QPushButton*>(QStringLiteral("pushButtonPlanMenu"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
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
        QCOMPARE(checkedEntries(languages), QStringList{"中文"});
        page->planMenu()->close();
    }

    void choiceIsWrittenAndAsksForARestart_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("checked");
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
        QCOMPARE(menu->chosenLanguage(), from);

        QString hint;
        bool covered = false;
        ModalDriver driver([&](QWidget* dialog) {
            hint = ModalDriver::labelText(dialog, "m_labelNULL");
            covered = page->isCovered();
            dialog->close();
        });
        menu->onLanguageChosen(to);
        QVERIFY2(hint.contains("Restart Kestrel"), qPrintable(hint));
        QVERIFY(covered);
        QVERIFY(!page->isCovered());
        QCOMPARE(checkedEntries(menu), QStringList{checked});

        apt::ConfigureManager reread;
        QVERIFY(reread.load(m_data->filePath("Setup.xml")));
        QCOMPARE(int(reread.language()), to);
        QCOMPARE(reread.skin()->value(), QStringLiteral("CommonSkin"));
        QCOMPARE(reread.find(apt::ConfigureManager::VersionType)->value(), QStringLiteral("1"));
        // The running program keeps the language it started with.
        QCOMPARE(int(apt::ConfigureManager::GetInstance()->language()), from);
    }

    void sameLanguageChangesNothing()
    {
        const auto page = window(setupXml(8));
        const QByteArray before = setupFile();
        ModalDriver driver([](QWidget* dialog) { dialog->close(); });
        languageMenu(*page)->onLanguageChosen(8);
        QVERIFY(driver.seen.isEmpty());
        QCOMPARE(setupFile(), before);
    }

    void unsavableChoiceSaysSoAndKeepsTheMark()
    {
        const QByteArray broken = "<Setup><Translator><Value>1</Value>";
        const auto page = window(broken);
        LanguageMenu* menu = languageMenu(*page);
        QCOMPARE(checkedEntries(menu), QStringList{"English"}); // unreadable: language 0

        QString hint;
        ModalDriver driver([&](QWidget* dialog) {
            hint = ModalDriver::labelText(dialog, "m_labelNULL");
            dialog->close();
        });
        menu->actions().at(2)->trigger();
        QVERIFY2(hint.contains("Cannot save the language to"), qPrintable(hint));
        QVERIFY(hint.contains("Setup.xml"));
        QCOMPARE(checkedEntries(menu), QStringList{"English"});
        QCOMPARE(menu->chosenLanguage(), 0);
        QCOMPARE(setupFile(), broken);
    }
};

QTEST_MAIN(TestLanguageMenu)
#include "tst_languagemenu.moc"
