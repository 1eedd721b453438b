// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef TARGETPATH_H
#define TARGETPATH_H

#include <QString>

namespace TesselGUIToolkit
{

// The program's data folder, always ending in a separator. $KESTREL_DATA_DIR wins when set,
// so tests and installs elsewhere can point the program at another folder.
QString GetTargetPath();

// Full path of a file or folder in the data folder, whether it exists or not.
QString GetTargetPathFile(const QString& name);

} // namespace TesselGUIToolkit

#endif
