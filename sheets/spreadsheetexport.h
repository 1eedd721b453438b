// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef SPREADSHEETEXPORT_H
#define SPREADSHEETEXPORT_H

#include "core/plansummary.h"

#include <QCoreApplication>
#include <QString>

// The plan saved as a spreadsheet, its format chosen by the file's extension: ".csv" holds the
// group list, ".xlsx" the workbook.
class SpreadsheetExport
{
    Q_DECLARE_TR_FUNCTIONS(SpreadsheetExport)

public:
    enum class Format { Unknown, Csv, Xlsx };

    static Format formatOf(const QString& path);
    // The file's content; empty with the message set when it cannot be made.
    static QByteArray content(const PlanSummary& summary, Format format, QString& error);
    // All or nothing, as every save; the message names the file.
    static bool write(const PlanSummary& summary, const QString& path, QString& error);
};

#endif
