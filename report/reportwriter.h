// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef REPORTWRITER_H
#define REPORTWRITER_H

#include "core/reportheading.h"
#include "core/reportsection.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Saves the PDF report of a plan; its content comes from ReportContent::sections.
class ReportWriter
{
    Q_DECLARE_TR_FUNCTIONS(ReportWriter)

public:
    // Prints the sections to a PDF file of exactly that name, replacing an older one. Nothing is
    // left under the name when the file cannot be written; false then, with the reason in *reason
    // where asked for. In a folder that takes no new files an older file is overwritten in place.
    // A folder, pipe or device of that name is never replaced.
    static bool writePdf(const QList<ReportSection>& sections, const QString& fileName,
                         const ReportHeading& heading = ReportHeading(),
                         QString* reason = nullptr);
};

#endif
