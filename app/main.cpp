#include "app/startup.h"
#include "app/toolsapplication.h"
#include "mainwindow/kestrelmainpage.h"

#include <QDir>
#include <QScreen>
#include <QTimer>

int main(int argc, char* argv[])
{
    const QString id = QObject::tr("Kestrel");
    apt::ToolsApplication app(id, argc, argv);
    QCoreApplication::setApplicationName(id);
    QCoreApplication::addLibraryPath(
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator() +
        QStringLiteral("plugins"));
    if (!apt::initApplication(app)) {
        QCoreApplication::exit(0);
        return -1;
    }

    auto* mainPage = new KestrelMainPage;
    mainPage->initConnections();
    const apt::MainWindowPlacement placement =
        apt::mainWindowPlacement(QGuiApplication::primaryScreen()->availableGeometry());
    mainPage->resize(placement.size);
    if (placement.moveToOrigin)
        mainPage->move(0, 0);
    mainPage->show();
    // The main window has read the catalogue by now; its problems show over the window.
    QTimer::singleShot(0, mainPage, &apt::warnOfUnreadableCatalogue);
    const int result = app.exec();
    delete mainPage;
    return result;
}
