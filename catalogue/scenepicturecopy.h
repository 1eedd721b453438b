// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef SCENEPICTURECOPY_H
#define SCENEPICTURECOPY_H

#include <QString>

// A picture a scene template brings in: the file its row names, and its place in the catalogue's
// picture folder.
struct ScenePictureCopy {
    QString strSource;
    QString strTarget;
};

#endif
