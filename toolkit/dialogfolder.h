// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef DIALOGFOLDER_H
#define DIALOGFOLDER_H

#include <QString>

namespace TesselGUIToolkit
{

// The folder a file dialog starts in: the remembered one while it is a folder, else the user's
// Documents, else the home folder. Never the working folder, which for a program started from a
// desktop menu is "/" or the program's own.
QString DialogFolder(const QString& remembered);

} // namespace TesselGUIToolkit

#endif
