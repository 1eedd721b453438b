// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef SAFEFILENAME_H
#define SAFEFILENAME_H

#include <QString>

namespace TesselGUIToolkit
{

// The path of a file named by an untrusted source (a file, a server, the user) inside folder,
// or a null string when the name could reach anywhere else or hide there. Only a plain last path
// component is taken: no separator of either kind, no ":" (a resource path or a drive), no control
// character, not empty, no leading "." (a hidden file, "." or ".."), at most 255 bytes, and the
// path must resolve inside the folder, an existing link included.
QString SafeFilePath(const QString& folder, const QString& untrustedName);

// The text after the last "/" or "\\": the file name of a path written on either system.
QString LastPathComponent(const QString& path);

} // namespace TesselGUIToolkit

#endif
