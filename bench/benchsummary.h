// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef BENCHSUMMARY_H
#define BENCHSUMMARY_H

#include <functional>
#include <vector>

// Tables a benchmark program prints once every benchmark has run, below Google Benchmark's own.
class BenchSummary
{
public:
    static void add(std::function<void()> print);
    static void printAll();

private:
    static std::vector<std::function<void()>>& prints();
};

#endif
