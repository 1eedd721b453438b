// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef LOGCATEGORIES_H
#define LOGCATEGORIES_H

#include <QLoggingCategory>

// Diagnostics by area. Debug output is off unless QT_LOGGING_RULES turns it on, for example
// QT_LOGGING_RULES="kestrel.*.debug=true"; warnings always show.
Q_DECLARE_LOGGING_CATEGORY(lcToolkit)
Q_DECLARE_LOGGING_CATEGORY(lcStartup)
Q_DECLARE_LOGGING_CATEGORY(lcCatalogue)
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)
Q_DECLARE_LOGGING_CATEGORY(lcCalc)

#endif
