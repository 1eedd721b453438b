// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/scenetemplate.h"

#include "catalogue/csvfile.h"
#include "catalogue/scenetable.h"
#include "safefilename.h"

std::optional<QList<QStringList>> sceneTemplateRows(const QByteArray& content)
{
    // This parses the same way CsvFile::read does, so the rows checked are the rows the catalogue
    // would later see.
    const QList<QStringList> rows = SceneTable::dataRows(CsvFile::parse(content));
    for (const QStringList& row : rows) {
        // One short row refuses the whole template.
        if (SceneTable::isShort(row))
            return std::nullopt;
    }
    return rows;
}

std::optional<QList<ScenePictureCopy>> sceneTemplatePictures(const QByteArray& content,
                                                             const QString& pictureFolder)
{
    // This is checked before parsing, with the same limit CsvFile::read applies to Scene.csv on
    // disk.
    if (content.size() > CsvFile::kMaxBytes)
        return std::nullopt;
    const std::optional<QList<QStringList>> rows = sceneTemplateRows(content);
    if (!rows)
        return std::nullopt;
    QList<ScenePictureCopy> pictures;
    for (const QStringList& row : *rows) {
        const QString name = SceneTable::pictureName(row);
        if (name.isEmpty())
            continue; // a scene without a picture
        const QString target = TesselGUIToolkit::SafeFilePath(pictureFolder, name);
        if (target.isNull())
            return std::nullopt;
        // The source keeps the row's full path text. The target is pictureFolder plus only the
        // file name, so two rows with the same file name give the same target.
        pictures.append({row.at(SceneTable::Picture), target});
    }
    return pictures;
}
