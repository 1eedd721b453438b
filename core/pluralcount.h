// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef PLURALCOUNT_H
#define PLURALCOUNT_H

#include <QString>

// The count that picks a translation's plural form for a figure shown beside a noun. Figures
// beyond an int (64-bit counts, exponent forms such as "1e+06") count as a large round number,
// which every language writes with its form for many.
int pluralCount(double figure);
int pluralCount(const QString& figure);

#endif
