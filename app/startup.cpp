// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "startup.h"

#include "app/filedialoglocale.h"
#include "app/lanaguagemanager.h"
#include "app/toolsapplication.h"
#include "aptui/hintbox.h"
#include "catalogue/configuremanager.h"
#include "cfile.h"
#include "guisettings.h"
#include "iskinplugin.h"
#include "logcategories.h"
#include "mainwindow/kestrelmainpage.h"
#include "targetpath.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPlainTextEdit>
#include <QPluginLoader>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTextCodec>
#include <QTimer>

namespace apt
{

namespace
{

// The skin looked for when the settings have no skin entry.
const char* const kDefaultSkin = "CommonSkin";
const char* const kToolkitStyleSheetFolder = ":/TesselDesk/Qss/Qss/TesselGUIToolkit/";
const char* const kProgramStyleSheet = ":/TesselDesk/Qss/Qss/Kestrel/Kestrel.qss";
const char* const kWindowIcon = ":/aptui/complex/Images/System/Complex/calculate.png";
// A start checks the display against this size, and the main window is sized from its height.
const int kMinimumDisplayWidth = 1024;
const int kMinimumDisplayHeight = 768;
// How long, in milliseconds, a second start waits for the running instance to take its plan.
const int kHandOverTimeoutMs = 5000;
// How often, in milliseconds, a handed-over plan is tried again while a modal window is open.
const int kModalRetryMs = 250;

// The style hint lets a missing family fall back to a sans-serif font.
QFont applicationFont(const QString& family)
{
    QFont font(family, 9);
    font.setStyleHint(QFont::SansSerif, QFont::PreferAntialias);
    return font;
}

// Tests start real processes of the program; with this switch set, a start-up dialog reports
// its text on standard error and closes itself as its close button would.
void closeWhenTesting(aptui::BaseDialog& dialog, const QString& text)
{
    // Unset or empty, the dialog runs as usual and waits for the user.
    if (qEnvironmentVariableIsEmpty("KESTREL_TEST_CLOSE_STARTUP_DIALOGS"))
        return;
    // A zero timer fires once exec's event loop runs, so the dialog is shown before it closes; the
    // lambda holds the dialog by reference, which exec keeps alive.
    QTimer::singleShot(0, &dialog, [&dialog, text] {
        qCInfo(lcStartup, "[Tool]Start-up dialog: %s", qPrintable(text));
        dialog.close();
    });
}

int runStartupDialog(aptui::BaseDialog& dialog, const QString& text)
{
    closeWhenTesting(dialog, text);
    return dialog.exec();
}

int runStartupDialog(const QString& text, NM_Kestrel::HintButtons buttons)
{
    const auto dialog = NM_Kestrel::createHintBox(text, QSize(400, 256), buttons);
    return runStartupDialog(*dialog, text);
}

// File names come from the file system: never read as markup, and long ones wrap anywhere.
QWidget* plainTextView(const QString& text)
{
    // A plain-text editor shows the text as it is, so angle brackets in a file name stay text.
    auto* view = new QPlainTextEdit(text);
    view->setReadOnly(true);
    view->setFrameShape(QFrame::NoFrame);
    view->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return view;
}

} // namespace

QFont defaultApplicationFont()
{
    // The report run in the command line uses this font too, so both lay out text alike.
    return applicationFont(QStringLiteral("Microsoft YaHei"));
}

void setDefaultFont()
{
    QApplication::setFont(defaultApplicationFont());
}

ISkinPlugin* findSkinPlugin(const QString& name, const QString& folder)
{
    // Only a null name skips the search; an empty name still tries every file.
    if (name.isNull())
        return nullptr;
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString& file : files) {
        QPluginLoader loader(QDir::cleanPath(folder + QLatin1Char('/') + file));
        QObject* instance = loader.instance(); // loads it unless it is loaded already
        auto* skin = qobject_cast<ISkinPlugin*>(instance);
        // The first file in the listing that names the skin wins; files that are no plugin or name
        // other skins are passed over.
        if (skin && skin->skinNames().contains(name))
            return skin;
    }
    return nullptr;
}

void loadSkin()
{
    // The result is only logged: a missing skin does not stop the start.
    const Configure* setting = ConfigureManager::GetInstance()->skin();
    const QString name = setting ? setting->value() : QString::fromLatin1(kDefaultSkin);
    const QString folder = TesselGUIToolkit::GetTargetPath() + QStringLiteral("plugins/skins/");
    if (findSkinPlugin(name, folder))
        qCDebug(lcStartup, "[Tool]LoadSkin = %s Success", qPrintable(name));
    else
        qCDebug(lcStartup, "[Tool]LoadSkin = %s failed", qPrintable(name));
}

void loadStyle()
{
    // Without CommonStyle the application keeps the style it has.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("CommonStyle")))
        QApplication::setStyle(style);
    else
        qCDebug(lcStartup, "[ToolsApplication::loadStyle]The CommonStyle does not exist.");

    const QString folder = QString::fromLatin1(kToolkitStyleSheetFolder);
    QStringList sheets = QDir(folder).entryList(QDir::Files);
    // The toolkit sheets come first and the program's sheet last, so its rules take over from
    // equal earlier ones.
    sheets.removeAll(QStringLiteral("MacSpecial.qss"));
    const QString styleSheet =
        TesselGUIToolkit::CFile::ReadAll(sheets, folder) +
        TesselGUIToolkit::CFile::ReadAll(QString::fromLatin1(kProgramStyleSheet));
    qApp->setStyleSheet(styleSheet);
}

void loadLanguage()
{
    TesselGUIToolkit::InitGuiTextCodec(QTextCodec::codecForLocale());
    LanaguageManager* language = LanaguageManager::GetInstance();
    // Numbers 10 and 9 get Tahoma and Batang instead of the default font; filesFor has no files
    // for them, so they also get the default locale.
    if (language->language() == 10)
        QApplication::setFont(applicationFont(QStringLiteral("Tahoma")));
    else if (language->language() == 9)
        QApplication::setFont(applicationFont(QStringLiteral("Batang")));
    TesselGUIToolkit::InitGuiLocale(language->locale());
    // Dates and numbers in Qt's own dialogs follow the interface language, not the system's.
    QLocale::setDefault(language->locale());
    // The check keeps a second call from installing a second filter.
    if (!qApp->findChild<FileDialogLocale*>(QString(), Qt::FindDirectChildrenOnly))
        qApp->installEventFilter(new FileDialogLocale(qApp));
}

bool checkDisplayResolution(const QList<QRect>& screens)
{
    bool wideEnough = false;
    bool tallEnough = false;
    for (const QRect& geometry : screens) {
        // right() + 1 counts a screen's offset too: a screen at x 800 and 300 wide gives 1100,
        // enough. Width and height may come from different screens; no screens gives false.
        wideEnough = wideEnough || geometry.right() + 1 >= kMinimumDisplayWidth;
        tallEnough = tallEnough || geometry.bottom() + 1 >= kMinimumDisplayHeight;
    }
    return wideEnough && tallEnough;
}

bool checkDisplayResolution()
{
    QList<QRect> geometries;
    for (const QScreen* screen : QGuiApplication::screens())
        geometries.append(screen->geometry());
    return checkDisplayResolution(geometries);
}

MainWindowPlacement mainWindowPlacement(const QRect& available)
{
    const int width = available.width();
    const int height = available.height();
    // The height becomes 768 and the width keeps the aspect ratio: 1920 by 1040 gives 1920 * 768 /
    // 1040 = 1417 in integer division. A shorter display takes the whole area from the origin.
    if (height >= kMinimumDisplayHeight)
        return {QSize(width * kMinimumDisplayHeight / height, kMinimumDisplayHeight), false};
    return {QSize(width, height), true};
}

QString unreadableCatalogueText(const QList<CatalogueReadLog::Entry>& problems)
{
    // No problems gives an empty text, for which warnOfUnreadableCatalogue shows no dialog.
    if (problems.isEmpty())
        return QString();
    QStringList lines(ToolsApplication::tr(
        "These catalogue files could not be read; the lists they fill are empty or incomplete:"));
    for (const CatalogueReadLog::Entry& entry : problems)
        lines << ToolsApplication::tr("%1: %2").arg(QDir::toNativeSeparators(entry.strPath),
                                                    CatalogueReadLog::describe(entry.problem));
    return lines.join(QLatin1Char('\n'));
}

void warnOfUnreadableCatalogue()
{
    const QString text = unreadableCatalogueText(CatalogueReadLog::problems());
    if (!text.isEmpty()) {
        const auto dialog =
            NM_Kestrel::createHintBox(QString(), QSize(520, 320), NM_Kestrel::HintButtons::Confirm);
        // The list goes into a plain-text view rather than the hint text, so paths are never read
        // as markup.
        dialog->setContentWidget(plainTextView(text));
        runStartupDialog(*dialog, text);
    }
    qCDebug(lcStartup, "[Tool]Catalogue files checked");
}

void loadSettings()
{
    // The settings come from Setup.xml in the program's target folder.
    ConfigureManager::GetInstance()->load(
        TesselGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml")));
}

bool initApplication(ToolsApplication& app)
{
    // Settings come first, as skin and language read them; the default font is set before
    // loadLanguage, whose fonts for 9 and 10 replace it.
    loadSettings();
    setDefaultFont();
    loadSkin();
    loadStyle();
    loadLanguage();

    // Settings, style and language are loaded before this check, so even the already-running
    // notice is styled and translated.
    if (app.isRunning()) {
        runStartupDialog(ToolsApplication::tr("Kestrel is already running."),
                         NM_Kestrel::HintButtons::CloseOnly);
        return false;
    }
    // On too small a display the user is asked, and only accepting starts the program.
    if (checkDisplayResolution()) {
        QApplication::setWindowIcon(QIcon(QString::fromLatin1(kWindowIcon)));
        return true;
    }
    const QString question = ToolsApplication::tr(
        "Display resolution less than 1024*768,are you sure to start the program?");
    return runStartupDialog(question, NM_Kestrel::HintButtons::ConfirmAndCancel) ==
           QDialog::Accepted;
}

bool handOverPlan(ToolsApplication& app, const QString& plan)
{
    // False lets the caller start as usual; with no plan and another instance running, that start
    // stops at the already-running notice.
    if (plan.isEmpty() || !app.isRunning())
        return false;
    // The running instance has a working folder of its own.
    if (!app.sendMessage(QFileInfo(plan).absoluteFilePath(), kHandOverTimeoutMs))
        return false;
    qCDebug(lcStartup, "[Tool]Plan handed to the running instance");
    return true;
}

void acceptHandedOverPlans(ToolsApplication& app, KestrelMainPage* page)
{
    QObject::connect(&app, &ToolsApplication::messageReceived, page,
                     [page](const QString& plan) { openHandedOverPlan(page, plan); });
    // The connection is made before listening, so no message arrives unheard.
    app.listenForMessages();
}

void openHandedOverPlan(KestrelMainPage* page, const QString& plan)
{
    // An empty message opens nothing and does not raise the window.
    if (plan.isEmpty())
        return;
    page->setWindowState(page->windowState() & ~Qt::WindowMinimized);
    page->show();
    page->raise();
    page->activateWindow();
    // While a modal window is open, the window is raised and the plan tried again every 250 ms
    // until none is.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kModalRetryMs, page, [page, plan] { openHandedOverPlan(page, plan); });
        return;
    }
    qCDebug(lcStartup, "[Tool]Opening a plan handed over by another start");
    page->openPlan(plan);
}

} // namespace apt
