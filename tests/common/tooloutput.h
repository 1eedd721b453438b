// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef TOOLOUTPUT_H
#define TOOLOUTPUT_H

#include <QString>
#include <QStringList>

// Runs a command-line tool (pdfinfo, pdftotext, ...) to its end and gives its standard output;
// empty when it did not finish within 30 s with exit status 0.
QString toolOutput(const QString& program, const QStringList& arguments);

#endif
