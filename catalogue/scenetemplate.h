#ifndef SCENETEMPLATE_H
#define SCENETEMPLATE_H

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <optional>

// A filled-in scene template, checked before it may replace Scene.csv. Its columns are those of
// Scene.csv: scene, encoding, resolution, recommended kbps and the picture's path.
constexpr int kScenePictureField = 4;
constexpr int kSceneTemplateFields = 5;

// The data rows of a scene table, read as the catalogue reads Scene.csv; nothing when a row has
// too few fields, since the scene queries would fail on it.
std::optional<QList<QStringList>> sceneTemplateRows(const QByteArray& content);

#endif
