// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef STARTUP_H
#define STARTUP_H

#include "catalogue/cataloguereadlog.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

class ISkinPlugin;
class KestrelMainPage;

namespace apt
{

class ToolsApplication;

// Everything start-up does before the main window exists. False: the program must not go on.
bool initApplication(ToolsApplication& app);
// Reads the settings the program starts with.
void loadSettings();

// A start with a plan while another instance runs hands the plan to that one: true when it took
// it, and this start has nothing more to do.
bool handOverPlan(ToolsApplication& app, const QString& plan);
// Plans handed over by later starts open in the window, which comes to the front for them.
void acceptHandedOverPlans(ToolsApplication& app, KestrelMainPage* page);
// Brings the window to the front and opens the plan through the usual unsaved-changes question,
// once no other dialog of the window waits for an answer.
void openHandedOverPlan(KestrelMainPage* page, const QString& plan);

// The program's default font, also the report's.
QFont defaultApplicationFont();
void setDefaultFont();
void loadSkin();
void loadStyle();
void loadLanguage();
// The skin plug-in of the folder that lists the skin name, or null.
ISkinPlugin* findSkinPlugin(const QString& name, const QString& folder);

// True when the screens, possibly different ones, reach 1024 to the right and 768 down.
bool checkDisplayResolution(const QList<QRect>& screens);
bool checkDisplayResolution();

// Where the main window starts on a screen with this available area: a size, and whether the
// window is to be moved to the origin.
struct MainWindowPlacement {
    QSize size;
    bool moveToOrigin = false;
};
MainWindowPlacement mainWindowPlacement(const QRect& available);

// The warning naming every catalogue file that could not be read and why, as plain text; empty
// when there is none.
QString unreadableCatalogueText(const QList<CatalogueReadLog::Entry>& problems);
// Shows that warning for what the catalogue's readers have met so far, once the main window is
// up and has read the catalogue; nothing when every file was read.
void warnOfUnreadableCatalogue();

} // namespace apt

#endif
