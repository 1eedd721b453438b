#ifndef REPORTPDF_H
#define REPORTPDF_H

#include <QByteArray>
#include <QStringList>

// Prints report sections to PDF on landscape A4 pages. Needs a QGuiApplication for its fonts,
// but no widgets.
class ReportPdf
{
public:
    // The PDF file's bytes; empty when nothing could be printed.
    static QByteArray render(const QStringList& sections);
};

#endif
