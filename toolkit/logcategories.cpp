// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "logcategories.h"

// QtInfoMsg as the lowest enabled level lets qCInfo output from each of these areas show without
// any logging rule.
Q_LOGGING_CATEGORY(lcToolkit, "kestrel.toolkit", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStartup, "kestrel.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCatalogue, "kestrel.catalogue", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUpdate, "kestrel.update", QtInfoMsg)
Q_LOGGING_CATEGORY(lcCalc, "kestrel.calc", QtInfoMsg)
