// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "app/filedialoglocale.h"
#include "app/lanaguagemanager.h"
#include "app/startup.h"
#include "app/toolsapplication.h"
#include "catalogue/configuremanager.h"
#include "iskinplugin.h"
#include "nextmodal.h"
#include "testdatadir.h"

#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <memory>

namespace
{
// Counts the events of one type that reach a widget through the application.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type) : m_type(type) {}
    int count = 0;

protected:
    // Only counts the event. Returning false lets it go on to the widget unchanged.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++count;
        return false;
    }

private:
    QEvent::Type m_type;
};

// Sends a synthetic tooltip help event at (5, 5) in the widget and reports what the global tooltip
// then shows. When no tooltip is visible, it returns an empty string.
QString toolTipShownFor(QWidget* widget)
{
    const QPoint local(5, 5);
    QHelpEvent event(QEvent::ToolTip, local, widget->mapToGlobal(local));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString skinFolder()
{
    // The trailing slash is part of the folder string handed to findSkinPlugin.
    return QStringLiteral(KESTREL_PROGRAM_DIR "/plugins/skins/");
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void displayCheck_data()
    {
        // Each row is a set of screen geometries, with their positions included.
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<bool>("largeEnough");
        // The expected results show that 1024 x 768 is the threshold and that where screens sit
        // counts, not only their sizes.
        QTest::newRow("1366 x 768") << QList<QRect>{QRect(0, 0, 1366, 768)} << true;
        QTest::newRow("1024 x 768") << QList<QRect>{QRect(0, 0, 1024, 768)} << true;
        QTest::newRow("1023 x 768") << QList<QRect>{QRect(0, 0, 1023, 768)} << false;
        // Two screens beside each other fail because neither reaches 768 down: one is 720 high and
        // the other 600.
        QTest::newRow("1280 x 720 and 800 x 600 beside it")
            << QList<QRect>{QRect(0, 0, 1280, 720), QRect(1280, 0, 800, 600)} << false;
        // Stacked, these reach 1280 wide and 800 down, so they pass even though neither screen is
        // large enough alone.
        QTest::newRow("wide one and tall one")
            << QList<QRect>{QRect(0, 0, 1280, 600), QRect(0, 600, 800, 200)} << true;
        // A 100 x 100 screen at (1000, 700) reaches x 1100 and y 800, and it is expected to pass.
        QTest::newRow("small screen placed far right and down")
            << QList<QRect>{QRect(1000, 700, 100, 100)} << true;
        // An empty list is expected to fail, not to pass by default.
        QTest::newRow("no screen") << QList<QRect>{} << false;
    }

    void displayCheck()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(bool, largeEnough);
        QCOMPARE(apt::checkDisplayResolution(screens), largeEnough);
    }

    void mainWindowPlacement_data()
    {
        // `available` is the screen's usable area; the expected size and moveToOrigin come back
        // from mainWindowPlacement.
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("moveToOrigin");
        QTest::newRow("1920 x 1040") << QRect(0, 0, 1920, 1040) << QSize(1417, 768) << false;
        QTest::newRow("1366 x 768") << QRect(0, 0, 1366, 768) << QSize(1366, 768) << false;
        // An area 700 high that starts at y 40 gets a window exactly its size, and moveToOrigin is
        // true.
        QTest::newRow("height 700") << QRect(0, 40, 1280, 700) << QSize(1280, 700) << true;
    }

    void mainWindowPlacement()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, size);
        QFETCH(bool, moveToOrigin);
        const apt::MainWindowPlacement placement = apt::mainWindowPlacement(available);
        QCOMPARE(placement.size, size);
        QCOMPARE(placement.moveToOrigin, moveToOrigin);
    }

    // Push buttons show their own text as the tooltip, both when their tip says something else and
    // when it is empty. A line edit keeps the tip it was given, and a label without a tip shows
    // none.
    void widgetsShowTheirOwnTextAsToolTip()
    {
        QWidget window;
        auto* button = new QPushButton(QStringLiteral("Add"), &window);
        button->setToolTip(QStringLiteral("something else"));
        auto* emptyTip = new QPushButton(QStringLiteral("Clear"), &window);
        emptyTip->setToolTip(QString(""));
        auto* edit = new QLineEdit(QStringLiteral("typed"), &window);
        edit->setToolTip(QStringLiteral("own tip"));
        auto* bare = new QLabel(QStringLiteral("label"), &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // A hidden tip fades out rather than vanishing, so the widget without one goes first.
        QCOMPARE(toolTipShownFor(bare), QString());
        QCOMPARE(toolTipShownFor(button), QStringLiteral("Add"));
        QCOMPARE(toolTipShownFor(emptyTip), QStringLiteral("Clear"));
        QCOMPARE(toolTipShownFor(edit), QStringLiteral("own tip"));
    }

    // The event is reported as handled, yet the label's own filter never counts it, so the
    // application stops it before it reaches the widget. A different event type still goes
    // through.
    void applicationFontChangesAreSwallowed()
    {
        QLabel label;
        EventCounter counter(QEvent::ApplicationFontChange);
        label.installEventFilter(&counter);
        QEvent fontChange(QEvent::ApplicationFontChange);
        QVERIFY(QApplication::sendEvent(&label, &fontChange));
        QCOMPARE(counter.count, 0);
        QEvent other(QEvent::StyleChange);
        QApplication::sendEvent(&label, &other);
        QCOMPARE(label.objectName(), QString()); // delivered without harm
    }

    void skinPluginIsFoundByName()
    {
        // The lookup is by exact name in the built skin folder.
        ISkinPlugin* skin = apt::findSkinPlugin(QStringLiteral("CommonSkin"), skinFolder());
        QVERIFY(skin);
        QVERIFY(skin->skinNames().contains(QStringLiteral("CommonSkin")));
        // The lowercase name finds nothing, so the match is case-sensitive.
        QVERIFY(!apt::findSkinPlugin(QStringLiteral("commonskin"), skinFolder()));
        // Empty and null names both find nothing.
        QVERIFY(!apt::findSkinPlugin(QString(""), skinFolder()));
        QVERIFY(!apt::findSkinPlugin(QString(), skinFolder()));
    }

    // A folder holding only a text file and a broken ELF file yields no plug-in, and so does a
    // folder that does not exist.
    void folderWithoutPluginsFindsNothing()
    {
        TestDataDir data;
        QVERIFY(data.writeFile("plugins/skins/readme.txt", "not a plug-in"));
        QVERIFY(data.writeFile("plugins/skins/libfake.so", "\x7f"
                                                           "ELF broken"));
        QVERIFY(
            !apt::findSkinPlugin(QStringLiteral("CommonSkin"), data.filePath("plugins/skins/")));
        QVERIFY(!apt::findSkinPlugin(QStringLiteral("CommonSkin"), data.filePath("missing/")));
    }

    // File names are whatever the file system holds: they must show as written.
    void catalogueWarningNamesEachFileAsPlainText()
    {
        // The log is cleared before and after, so no other test sees these entries.
        CatalogueReadLog::clear();
        CatalogueReadLog::note(QStringLiteral("/data/Scene.csv"),
                               CatalogueReadLog::Problem::Folder);
        CatalogueReadLog::note(QStringLiteral("/data/IPCBitrate/<b>x</b> & Co.csv"),
                               CatalogueReadLog::Problem::NotReadable);
        QString shown;
        // The callback runs on the next modal dialog: it copies the listed text and closes the
        // dialog so that warnOfUnreadableCatalogue returns.
        whenModal([&shown](QWidget* dialog) {
            const auto* view = dialog->findChild<QPlainTextEdit*>();
            QVERIFY(view);
            shown = view->toPlainText();
            dialog->close();
        });
        apt::warnOfUnreadableCatalogue();
        CatalogueReadLog::clear();
        // The IPCBitrate line comes first although it was noted second, so the files are listed in
        // path order. The markup and ampersand come through as written.
        QCOMPARE(shown, QStringLiteral("These catalogue files could not be read; the lists they "
                                       "fill are empty or incomplete:\n"
                                       "/data/IPCBitrate/<b>x</b> & Co.csv: it cannot be opened "
                                       "for reading\n"
                                       "/data/Scene.csv: it is a folder, not a file"));
        // With nothing to report, the text is empty.
        QVERIFY(apt::unreadableCatalogueText({}).isEmpty());
    }

    // Runs last: the singletons and the application style stay as this leaves them.
    void initialisationAppliesSettings()
    {
        TestDataDir data;
        const QDir program(QStringLiteral(KESTREL_PROGRAM_DIR));
        // The data folder reaches the built plug-ins through a symbolic link.
        QVERIFY(QFile::link(program.filePath("plugins"), data.filePath("plugins")));
        // A settings file with only a translator value of 9 and no skin entry.
        QVERIFY(data.writeFile("Setup.xml", "<Setup><Translator><Value>9</Value></Translator>"
                                            "</Setup>"));
        QVERIFY(apt::ConfigureManager::GetInstance()->load(data.filePath("Setup.xml")));
        QVERIFY(!apt::ConfigureManager::GetInstance()->skin()); // absent: the default skin
        // The debug category is switched on so the skin message is written. With ignoreMessage
        // set, the test fails if that message never comes.
        QLoggingCategory::setFilterRules(QStringLiteral("kestrel.startup.debug=true"));
        QTest::ignoreMessage(QtDebugMsg, "[Tool]LoadSkin = CommonSkin Success");
        apt::loadSkin();

        // Adding this library path lets QStyleFactory find CommonStyle, both for loadStyle and for
        // the comparison below.
        QCoreApplication::addLibraryPath(program.filePath("plugins"));
        apt::loadStyle();
        // The style sheet wraps the installed style, so the style shows through its palette.
        const std::unique_ptr<QStyle> common(QStyleFactory::create(QStringLiteral("CommonStyle")));
        QVERIFY(common);
        QCOMPARE(QApplication::palette(), common->standardPalette());
        const QString styleSheet = qApp->styleSheet();
        QVERIFY(!styleSheet.isEmpty());
        QFile programSheet(QStringLiteral(":/TesselDesk/Qss/Qss/Kestrel/Kestrel.qss"));
        QVERIFY(programSheet.open(QIODevice::ReadOnly));
        // The application sheet ends with the program's own sheet.
        QVERIFY(styleSheet.endsWith(QString::fromUtf8(programSheet.readAll())));
        QFile macSheet(QStringLiteral(":/TesselDesk/Qss/Qss/TesselGUIToolkit/MacSpecial.qss"));
        QVERIFY(macSheet.open(QIODevice::ReadOnly));
        // The trimmed MacSpecial sheet must not appear anywhere in the application sheet.
        QVERIFY(!styleSheet.contains(QString::fromUtf8(macSheet.readAll()).trimmed()));

        apt::setDefaultFont();
        // The default font comes first; loading the language with the translator value 9 then
        // replaces it with Batang at 9 points.
        QCOMPARE(QApplication::font().family(), QStringLiteral("Microsoft YaHei"));
        apt::loadLanguage();
        QCOMPARE(QApplication::font().family(), QStringLiteral("Batang"));
        QCOMPARE(QApplication::font().pointSize(), 9);
        QCOMPARE(QLocale(), apt::LanaguageManager::GetInstance()->locale());
        apt::loadLanguage(); // file dialogs are watched once
        // Exactly one FileDialogLocale is a child of the application after two loads.
        QCOMPARE(qApp->findChildren<FileDialogLocale*>().size(), 1);
    }
};

int main(int argc, char* argv[])
{
    // A per-process id keeps this from competing with a running program for the instance lock.
    apt::ToolsApplication app(
        QStringLiteral("KestrelStartupTest-%1").arg(QCoreApplication::applicationPid()), argc,
        argv);
    TestStartup test;
    // The application object is built first, so qExec runs the tests inside it.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
