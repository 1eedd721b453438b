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

namespace apt
{

class ToolsApplication;

// Everything start-up does before the main window exists. False: the program must not go on.
bool initApplication(ToolsApplication& app);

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
