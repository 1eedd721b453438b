// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef REPORTPDF_H
#define REPORTPDF_H

#include "core/reportheading.h"
#include "core/reportsection.h"

#include <QByteArray>
#include <QList>
#include <QLocale>

// Prints the report's sections to PDF on landscape A4 pages. Needs a QGuiApplication for its fonts,
// but no widgets.
class ReportPdf
{
public:
    // The PDF file's bytes; empty when nothing could be printed. The language picks the fonts;
    // the heading is what every page's header names.
    static QByteArray render(const QList<ReportSection>& sections,
                             const QLocale& language = QLocale(),
                             const ReportHeading& heading = ReportHeading());
};

#endif
