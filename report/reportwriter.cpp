// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "report/reportwriter.h"

#include "core/savewholefile.h"
#include "report/reportpdf.h"

bool ReportWriter::writePdf(const QList<ReportSection>& sections, const QString& fileName,
                            const ReportHeading& heading, QString* reason)
{
    // Printed in memory first, then saved under the chosen name in one step that reports failure.
    const QByteArray content = ReportPdf::render(sections, QLocale(), heading);
    if (content.isEmpty()) {
        if (reason)
            *reason = tr("The report could not be printed");
        return false;
    }
    return SaveWholeFile(fileName, content, reason);
}
