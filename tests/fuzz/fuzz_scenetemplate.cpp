// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The scene template import check: the input is a filled-in template, read into rows, and each
// row's picture named inside ScenePicture as the import names it, or refused.
#include "catalogue/scenetable.h"
#include "catalogue/scenetemplate.h"
#include "fuzzsupport.h"
#include "safefilename.h"

namespace
{
QString g_pictureFolder;

void checkPictureName(const QString& source)
{
    const QString name = TesselGUIToolkit::LastPathComponent(source);
    fuzzRequire(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')),
                "the last path component has no separator");
    fuzzRequire(source.endsWith(name), "the last path component ends the path");
    const QString target = TesselGUIToolkit::SafeFilePath(g_pictureFolder, name);
    if (target.isNull())
        return;
    fuzzRequire(target == g_pictureFolder + QLatin1Char('/') + name,
                "an accepted picture is the named file right in the folder");
    fuzzRequire(!name.contains(QLatin1Char(':')) && !name.startsWith(QLatin1Char('.')),
                "an accepted picture name can only mean a visible file in the folder");
    // A whole path is accepted only when it is its own last component.
    const QString whole = TesselGUIToolkit::SafeFilePath(g_pictureFolder, source);
    fuzzRequire(whole.isNull() || source == name, "a path with folders is refused");
}

// What the import would copy: only into the folder, and only for a template it can read.
void checkImport(const QByteArray& content, bool readable)
{
    const auto pictures = sceneTemplatePictures(content, g_pictureFolder);
    if (!pictures)
        return;
    fuzzRequire(readable, "an accepted import has readable rows");
    for (const ScenePictureCopy& copy : *pictures) {
        const QString name = TesselGUIToolkit::LastPathComponent(copy.strTarget);
        fuzzRequire(copy.strTarget == TesselGUIToolkit::SafeFilePath(g_pictureFolder, name),
                    "an imported picture lands right in the picture folder");
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    writeDataFile(QStringLiteral("ScenePicture/shipped.png"), QByteArray("picture"));
    g_pictureFolder = fuzzDataDir().filePath(QStringLiteral("ScenePicture"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content = fuzzInput(data, size);
    const auto rows = sceneTemplateRows(content);
    checkImport(content, rows.has_value());
    if (!rows)
        return 0;
    for (const QStringList& row : *rows) {
        fuzzRequire(row.size() >= SceneTable::FieldCount, "a template row has every column");
        checkPictureName(row.at(SceneTable::Picture));
    }
    return 0;
}
