// SPDX-License-Identifier: GPL-3.0-or-later
#include "sheets/spreadsheetexport.h"

#include "core/groupcsv.h"
#include "core/planfile.h"
#include "core/savewholefile.h"
#include "sheets/workbookwriter.h"

#include <QFileInfo>

SpreadsheetExport::Format SpreadsheetExport::formatOf(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("csv"))
        return Format::Csv;
    if (suffix == QLatin1String("xlsx"))
        return Format::Xlsx;
    return Format::Unknown;
}

bool SpreadsheetExport::write(const PlanSummary& summary, const QString& path, QString& error)
{
    QByteArray bytes;
    QString message;
    switch (formatOf(path)) {
    case Format::Csv:
        bytes = GroupCsv::toCsv(summary);
        break;
    case Format::Xlsx:
        bytes = WorkbookWriter::xlsx(summary, message);
        break;
    case Format::Unknown:
        message = tr("is neither a .csv nor an .xlsx file");
        break;
    }
    if (message.isEmpty() && !SaveWholeFile(path, bytes))
        message = tr("could not be written");
    if (message.isEmpty())
        return true;
    error = PlanFile::fileMessage(path, message);
    return false;
}
