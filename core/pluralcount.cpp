// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/pluralcount.h"

int pluralCount(double figure)
{
    const double large = 1e9;
    // Negative, NaN and above-1e9 figures all fail this test and count as 1e9.
    return figure >= 0 && figure <= large ? int(figure) : int(large);
}

int pluralCount(const QString& figure)
{
    // Text that does not parse reads as 0.
    return pluralCount(figure.toDouble());
}
