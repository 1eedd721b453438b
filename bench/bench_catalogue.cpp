// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// Loading the catalogue happens whenever an editor or a device list is built, and the lookup on
// every change in the editor: both must stay far below what a user could notice.
#include "catalogue/bitratetable.h"

#include <QLoggingCategory>

#include <benchmark/benchmark.h>

namespace
{
void useShippedCatalogue()
{
    qputenv("KESTREL_DATA_DIR", KESTREL_SOURCE_DATA_DIR);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
}

void BM_LoadBitrateTables(benchmark::State& state)
{
    useShippedCatalogue();
    for (auto _ : state) {
        BitrateTable table;
        benchmark::DoNotOptimize(&table);
    }
}
BENCHMARK(BM_LoadBitrateTables)->Unit(benchmark::kMillisecond);

void BM_Lookup(benchmark::State& state)
{
    useShippedCatalogue();
    BitrateTable table;
    table.setEncoding(QStringLiteral("H.264"));
    table.setStandard(1);
    double rate = 0.0625;
    for (auto _ : state) {
        benchmark::DoNotOptimize(table.lookup(QStringLiteral("1080P"), 1, rate));
        rate = rate >= 60 ? 0.0625 : rate + 1.5;
    }
}
BENCHMARK(BM_Lookup);
} // namespace
