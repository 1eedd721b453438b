// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef SCENERECORD_H
#define SCENERECORD_H

#include <QString>
#include <QStringList>

// What Scene.csv says about one scene: every resolution and encoding cell of its rows, in file
// order with repeats kept.
struct SceneRecord {
    QString strName;
    QStringList listResolutions;
    QStringList listEncodings;
};

#endif
