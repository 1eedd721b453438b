// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef SCENETEMPLATE_H
#define SCENETEMPLATE_H

#include "catalogue/scenepicturecopy.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A filled-in scene template, checked before it may replace Scene.csv. Its columns are those of
// Scene.csv (SceneTable).

// The data rows of a scene table, read as the catalogue reads Scene.csv; nothing when a row has
// too few fields, since the scene queries would fail on it.
std::optional<QList<QStringList>> sceneTemplateRows(const QByteArray& content);

// The whole check of a template import: the pictures to copy into pictureFolder, one for each
// row that names a picture, in row order; nothing when the template may not replace Scene.csv at
// all: larger than the catalogue reads, a row too short, or a picture whose file name could not
// stay inside pictureFolder. Only the picture's file name counts for its place.
std::optional<QList<ScenePictureCopy>> sceneTemplatePictures(const QByteArray& content,
                                                             const QString& pictureFolder);

#endif
