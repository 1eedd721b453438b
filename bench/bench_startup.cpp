// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// Start-up to first paint of the real program, against a minimal Qt Widgets program started in
// the same run: the ratio is what the program adds to what any Qt program costs.
#include "benchsummary.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace
{
// Milliseconds from starting the program to its "painted" line; negative when it never came.
double msToFirstPaint(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());
    while (process.waitForReadyRead(30000)) {
        if (process.readAllStandardOutput().contains("painted")) {
            const double ms = timer.nsecsElapsed() / 1e6;
            process.waitForFinished(30000);
            return ms;
        }
    }
    process.kill();
    process.waitForFinished();
    return -1;
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

void BM_StartUpToFirstPaint(benchmark::State& state)
{
    QTemporaryDir dir;
    // A screen the program accepts without asking, and an instance lock of its own.
    const QString screen = dir.filePath(QStringLiteral("screen.json"));
    QFile json(screen);
    json.open(QIODevice::WriteOnly);
    json.write(R"({"screens":[{"name":"bench","x":0,"y":0,"width":1366,"height":768}]})");
    json.close();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + screen);
    environment.insert(QStringLiteral("TMPDIR"), dir.path());
    environment.remove(QStringLiteral("KESTREL_DATA_DIR"));

    std::vector<double> program, minimal;
    for (auto _ : state) {
        const double kestrel = msToFirstPaint(QStringLiteral(KESTREL_STARTUP_PROGRAM), environment);
        const double least = msToFirstPaint(QStringLiteral(KESTREL_STARTUP_MINIMAL), environment);
        if (kestrel < 0 || least < 0) {
            state.SkipWithError("a program did not paint");
            return;
        }
        program.push_back(kestrel);
        minimal.push_back(least);
        state.SetIterationTime(kestrel / 1000);
    }
    const double ratio = median(program) / median(minimal);
    state.counters["kestrel_ms"] = median(program);
    state.counters["minimal_ms"] = median(minimal);
    state.counters["ratio"] = ratio;
    BenchSummary::add([program, minimal, ratio] {
        std::printf("\nStart-up to first paint, medians: Kestrel %.1f ms, minimal Qt program "
                    "%.1f ms, ratio %.2f\n",
                    median(program), median(minimal), ratio);
    });
}
BENCHMARK(BM_StartUpToFirstPaint)->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
} // namespace
