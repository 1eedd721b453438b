// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef PATHKIND_H
#define PATHKIND_H

#include <QString>

// What stands under a path, so that a test can show a refused write left it as it was:
// "nothing", "folder", "pipe", "device", "link", or "file: " followed by the file's content.
QString pathKind(const QString& path);

// Makes a "folder", "pipe" or "device" (the null device's twin) under the path; false where it
// cannot, as for a device made by anyone but root.
bool makePathKind(const QString& path, const QString& kind);

#endif
