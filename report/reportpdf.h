#ifndef REPORTPDF_H
#define REPORTPDF_H

#include <QByteArray>
#include <QLocale>
#include <QStringList>

// Prints report sections to PDF on landscape A4 pages. Needs a QGuiApplication for its fonts,
// but no widgets.
class ReportPdf
{
public:
    // The PDF file's bytes; empty when nothing could be printed. The language picks the fonts.
    static QByteArray render(const QStringList& sections, const QLocale& language = QLocale());
};

#endif
