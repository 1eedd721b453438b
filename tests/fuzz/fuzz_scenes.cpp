// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// Scene.csv and the scene queries: the input is the data folder's Scene.csv, loaded by the
// device editor's catalogue and queried for the scenes, resolutions and encodings it names.
#include "catalogue/cataloguefiles.h"
#include "catalogue/deviceinfomanager.h"
#include "fuzzsupport.h"

namespace
{
// Every query reads Scene.csv anew, so only the first few of each list are asked about.
const int kAsked = 2;

void checkPicture(const QString& picture)
{
    if (picture.isEmpty())
        return;
    const QString folder = fuzzDataDir().filePath(QStringLiteral("ScenePicture/"));
    fuzzRequire(picture.startsWith(folder), "a scene picture lies in ScenePicture");
    const QString name = picture.mid(folder.size());
    fuzzRequire(!name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')),
                "a scene picture is found by its file name alone");
}

void query(const CatalogueFiles& files, const QString& scene)
{
    SceneRecord record;
    files.sceneRecord(scene, record);
    QStringList resolutions;
    files.sceneResolutions(scene, resolutions);
    resolutions = resolutions.mid(0, kAsked) << QString();
    for (const QString& resolution : std::as_const(resolutions)) {
        QStringList encodings;
        files.sceneEncodings(scene, resolution, encodings);
        encodings = encodings.mid(0, kAsked) << QString();
        for (const QString& encoding : std::as_const(encodings)) {
            files.sceneBitrate(scene, encoding, resolution);
            checkPicture(files.scenePicture(scene, encoding, resolution));
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzDataDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    writeDataFile(QStringLiteral("Scene.csv"), fuzzInput(data, size));

    DeviceInfoManager devices;
    const CatalogueFiles files;
    QStringList names;
    fuzzRequire(files.sceneNames(names), "Scene.csv is read when it is there");
    fuzzRequire(names == devices.sceneNames(), "the editor loads the scenes the catalogue names");
    for (int i = 0; i < names.size(); ++i)
        fuzzRequire(devices.sceneName(i) == names.at(i), "scenes are numbered in their order");
    fuzzRequire(devices.sceneName(names.size()).isNull(), "no scene past the last");

    names = names.mid(0, kAsked) << QString() << QStringLiteral("no such scene");
    for (const QString& scene : std::as_const(names)) {
        devices.sceneRecord(scene);
        query(files, scene);
    }
    devices.reloadScenes();
    return 0;
}
