// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The update download must never hold the package in memory: whatever a server sends, the
// program's resident memory may grow by well under 64 MiB while the download runs. Each case
// fetches the full 256 MiB the program accepts from a local server and reports the growth of the
// peak resident size over the idle figure as "peak_rss_growth_MiB".
#include "tests/common/fakeupdateserver.h"
#include "upgrade.h"

#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{

// A figure in kB from /proc/self/status, e.g. "VmRSS:"; 0 when it cannot be read.
qint64 statusKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Starts the peak resident size (VmHWM) again from the present one.
void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void BM_DownloadMemory(benchmark::State& state, bool announced, upgrade::Upgrade::Failure expected)
{
    QLoggingCategory::setFilterRules(QStringLiteral("kestrel.*=false"));
    QTemporaryDir home; // the download folder lies below it
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));

    FakeUpdateServer server;
    if (!server.start()) {
        state.SkipWithError("no local server");
        return;
    }
    server.answer("/update.xml", 200, FakeUpdateServer::updateXml("Kestrel", "9", "/p/setup.bin"));
    const QByteArray length =
        announced
            ? "Content-Length: " + QByteArray::number(upgrade::Upgrade::kMaxPackageSize) + "\r\n"
            : QByteArray();
    server.answerEndless("/p/setup.bin", FakeUpdateServer::okHead() + length);

    qint64 growthKb = 0;
    for (auto _ : state) {
        upgrade::Upgrade upgrade;
        upgrade.setServerAddr(server.address().toStdString());
        std::string version;
        if (!upgrade.checkUpdate(version, upgrade::tagAppProperty{0, 0, "Kestrel", "1"})) {
            state.SkipWithError("the check found no update");
            return;
        }
        resetPeak();
        const qint64 idleKb = statusKb("VmRSS:");
        upgrade.dowmloadPackage();
        growthKb = std::max(growthKb, statusKb("VmHWM:") - idleKb);
        if (upgrade.lastFailure() != expected) {
            state.SkipWithError("the download ended for another reason");
            return;
        }
    }
    state.counters["peak_rss_growth_MiB"] = double(growthKb) / 1024;
    state.SetBytesProcessed(state.iterations() * upgrade::Upgrade::kMaxPackageSize);
}

// No length given: the stream is cut as soon as it passes the limit.
BENCHMARK_CAPTURE(BM_DownloadMemory, endless_without_length, false,
                  upgrade::Upgrade::Failure::TooLarge)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
// The largest package accepted, received whole (its digest is not the offered one).
BENCHMARK_CAPTURE(BM_DownloadMemory, largest_accepted, true,
                  upgrade::Upgrade::Failure::DigestMismatch)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
