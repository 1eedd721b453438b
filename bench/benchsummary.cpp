// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "benchsummary.h"

// Only stores the printer; printAll later runs each one in the order added.
void BenchSummary::add(std::function<void()> print)
{
    prints().push_back(std::move(print));
}

void BenchSummary::printAll()
{
    for (const auto& print : prints())
        print();
}

std::vector<std::function<void()>>& BenchSummary::prints()
{
    // Built on first use, whenever the first add comes.
    static std::vector<std::function<void()>> all;
    return all;
}
