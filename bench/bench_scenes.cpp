// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// Every scene is loaded when a device editor is built and again after a scene import; the time
// has to grow with the size of Scene.csv, not with its square.
#include "catalogue/deviceinfomanager.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
// Two rows per scene, as the shipped catalogue has several per scene.
bool writeScenes(const QString& path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n");
    for (int i = 0; i < count; ++i) {
        const QByteArray name = "Scene " + QByteArray::number(i);
        file.write(name + ",H.264,1080P,2048,ScenePicture/" + name + "-h264.png\n");
        file.write(name + ",H.265,720P,512,ScenePicture/" + name + "-h265.png\n");
    }
    return file.error() == QFileDevice::NoError;
}

void BM_LoadAllScenes(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("KESTREL_DATA_DIR", QFile::encodeName(dir.path() + QLatin1Char('/')));
    if (!writeScenes(dir.filePath(QStringLiteral("Scene.csv")), int(state.range(0)))) {
        state.SkipWithError("Scene.csv could not be written");
        return;
    }
    DeviceInfoManager manager;
    for (auto _ : state)
        manager.reloadScenes();
    if (manager.sceneNames().size() != state.range(0))
        state.SkipWithError("not every scene was loaded");
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadAllScenes)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);
} // namespace
