// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "sheets/spreadsheetexport.h"

#include "core/groupcsv.h"
#include "core/planfile.h"
#include "core/savewholefile.h"
#include "sheets/workbookwriter.h"

#include <QFileInfo>

SpreadsheetExport::Format SpreadsheetExport::formatOf(const QString& path)
{
    // Only the suffix counts, and without regard to case: report.XLSX is Xlsx, while report.txt or
    // a name without a suffix is Unknown.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return Format::Csv;
    if (suffix == QLatin1String("xlsx"))
        return Format::Xlsx;
    return Format::Unknown;
}

QByteArray SpreadsheetExport::content(const PlanSummary& summary, Format format, QString& error)
{
    // Only the unknown format, or the workbook writer, sets error; CSV output never does.
    switch (format) {
    case Format::Csv:
        return GroupCsv::toCsv(summary);
    case Format::Xlsx:
        return WorkbookWriter::xlsx(summary, error);
    case Format::Unknown:
        break;
    }
    error = tr("is neither a .csv nor an .xlsx file");
    return QByteArray();
}

bool SpreadsheetExport::write(const PlanSummary& summary, const QString& path, QString& error)
{
    QString message;
    // An empty message means success; a failure from the format or from saving becomes one text
    // that names the path.
    const QByteArray bytes = content(summary, formatOf(path), message);
    // Nothing is saved once building the content has failed.
    if (message.isEmpty() && !SaveWholeFile(path, bytes))
        message = tr("could not be written");
    if (message.isEmpty())
        return true;
    error = PlanFile::fileMessage(path, message);
    return false;
}
