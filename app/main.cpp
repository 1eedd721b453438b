// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "app/commandline.h"
#include "app/startup.h"
#include "app/toolsapplication.h"
#include "mainwindow/kestrelmainpage.h"

#include <QDir>
#include <QScreen>
#include <QTimer>

namespace
{
// The plan named on the command line, if any; Qt has taken its own options out by now.
QString planArgument()
{
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    return arguments.isEmpty() ? QString() : arguments.constFirst();
}
} // namespace

int main(int argc, char* argv[])
{
    if (apt::CommandLine::wanted(argc, argv))
        return apt::CommandLine::run(argc, argv);
    const QString id = QObject::tr("Kestrel");
    apt::ToolsApplication app(id, argc, argv);
    // The user's settings go to a folder of this name; the window shows the id.
    QCoreApplication::setApplicationName(QStringLiteral("kestrel"));
    QGuiApplication::setApplicationDisplayName(id);
    QCoreApplication::addLibraryPath(
        QDir::toNativeSeparators(QCoreApplication::applicationDirPath()) + QDir::separator() +
        QStringLiteral("plugins"));
    const QString plan = planArgument();
    if (apt::handOverPlan(app, plan))
        return 0;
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
    apt::acceptHandedOverPlans(app, mainPage);
    if (!plan.isEmpty())
        QTimer::singleShot(0, mainPage, [mainPage, plan] { mainPage->openPlan(plan); });
    const int result = app.exec();
    delete mainPage;
    return result;
}
