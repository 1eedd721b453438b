#include "report/reportpdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextCursor>
#include <QTextDocument>

namespace
{
const char kEmptyParagraphs[] = "<div><br/></div><div><br/></div>";
const int kPrinterResolution = 1200; // dots per inch of a high-resolution printer
} // namespace

QByteArray ReportPdf::render(const QStringList& sections)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    for (const QString& section : sections) {
        cursor.insertHtml(section);
        cursor.insertHtml(QString::fromLatin1(kEmptyParagraphs));
    }

    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(kPrinterResolution);
        writer.setPageSize(QPageSize(QSizeF(297, 210), QPageSize::Millimeter));
        document.print(&writer);
    } // the file is complete once the writer has gone
    return pdf.data();
}
