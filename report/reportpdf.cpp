#include "report/reportpdf.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPageSize>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

namespace
{
const char kEmptyParagraphs[] = "<div><br/></div><div><br/></div>";
const int kPrinterResolution = 1200; // dots per inch of a high-resolution printer

// The one CJK font collection ships a variant per writing tradition. The shapes of many Han
// characters differ between them, and the PDF's text layer follows the embedded variant: with
// the Japanese one a Chinese 长 copies and searches as the radical ⻓.
QString cjkFamily(const QLocale& language)
{
    switch (language.language()) {
    case QLocale::Japanese:
        return QStringLiteral("Noto Sans CJK JP");
    case QLocale::Korean:
        return QStringLiteral("Noto Sans CJK KR");
    case QLocale::Chinese:
        if (language.script() == QLocale::TraditionalChineseScript)
            return language.territory() == QLocale::HongKong ? QStringLiteral("Noto Sans CJK HK")
                                                             : QStringLiteral("Noto Sans CJK TC");
        return QStringLiteral("Noto Sans CJK SC");
    default:
        // Names typed in Chinese are the likeliest Han text in a report of another language.
        return QStringLiteral("Noto Sans CJK SC");
    }
}

// Latin text keeps the application's font (as resolved: a family list skips names that only
// fontconfig's substitution knows); Han text takes the CJK variant of the report's language.
QFont reportFont(const QString& cjk)
{
    QFont font = QGuiApplication::font();
    font.setFamilies({QFontInfo(font).family(), cjk});
    return font;
}

// Qt's PDF writer maps each glyph back to the lowest code point the font gives it. The CJK fonts
// draw a radical and its ideograph with one glyph, so 大 would copy and search as the Kangxi
// radical ⼤. The radical blocks lie below the ideographs; their codes in the text layer's maps
// are replaced by the ideograph of the same glyph. Codes keep their length, so every offset in
// the file stays valid.
QByteArray withIdeographsForRadicals(QByteArray pdf, const QString& cjk)
{
    const QRawFont font = QRawFont::fromFont(QFont(cjk), QFontDatabase::SimplifiedChinese);
    if (!font.isValid())
        return pdf;
    QString ideographs;
    for (char16_t code = 0x4E00; code <= 0x9FFF; ++code)
        ideographs += QChar(code);
    const QList<quint32> glyphs = font.glyphIndexesForString(ideographs);
    QHash<quint32, char16_t> ideographOfGlyph;
    for (qsizetype i = glyphs.size() - 1; i >= 0; --i)
        ideographOfGlyph.insert(glyphs.at(i), ideographs.at(i).unicode());

    static const QRegularExpression radical(QStringLiteral("<(2[EF][0-9A-F]{2})>"));
    qsizetype from = 0;
    while ((from = pdf.indexOf("begincmap", from)) >= 0) {
        const qsizetype end = pdf.indexOf("endcmap", from);
        if (end < 0)
            break;
        const QString map = QString::fromLatin1(pdf.mid(from, end - from));
        for (const QRegularExpressionMatch& match : radical.globalMatch(map)) {
            const QChar code(char16_t(match.captured(1).toUShort(nullptr, 16)));
            const auto glyph = font.glyphIndexesForString(QString(code));
            const char16_t ideograph = glyph.isEmpty() ? 0 : ideographOfGlyph.value(glyph.first());
            if (ideograph)
                pdf.replace(from + match.capturedStart(1), 4,
                            QByteArray::number(ideograph, 16).toUpper());
        }
        from = end;
    }
    return pdf;
}

QString row(const QStringList& cells, const QString& attributes)
{
    QString html = QStringLiteral("<tr %1>").arg(attributes);
    // Cells hold the user's names and catalogue texts, never markup.
    for (const QString& cell : cells)
        html +=
            QStringLiteral("<td><label>") + cell.toHtmlEscaped() + QStringLiteral("</label></td>");
    return html + QStringLiteral("</tr>");
}

QString titleBlock(const QString& title)
{
    // The title's table and div stay open: the data table follows inside them.
    return QStringLiteral("<div align='center'>"
                          "<table width='90%' border='0' bordercolor='#FBFBFB' cellspacing='0' "
                          "cellpadding='0' id='FileTabletoo' style='border-collapse:collapse'>"
                          "<tr align='center' style='background:#FBFBFB'>"
                          "<td><label><font size='+2' color='black'>") +
           title.toHtmlEscaped() + QStringLiteral("</font></label></td></tr>");
}

QString dataTable(const ReportTable& table)
{
    QString html = QStringLiteral(
        "<div align='center'>"
        "<table width='90%' border='1' bordercolor='#ABBDD1' cellspacing='0' cellpadding='0' "
        "id='FileTabletoo' style='border-collapse:collapse'>");
    html += row(table.captions, QStringLiteral("align='center' style='background:#D9D9D9'"));
    for (const QStringList& cells : table.rows)
        html += row(cells, QStringLiteral("align='center'"));
    return html + QStringLiteral("</table></div>");
}

QString sectionHtml(const ReportSection& section)
{
    QString html = titleBlock(section.title);
    for (const QString& line : section.lines)
        html += QStringLiteral("<p>") + line.toHtmlEscaped() + QStringLiteral("</p>");
    for (const ReportTable& table : section.tables)
        html += dataTable(table);
    return html;
}
} // namespace

QByteArray ReportPdf::render(const QList<ReportSection>& sections, const QLocale& language)
{
    const QString cjk = cjkFamily(language);
    QTextDocument document;
    document.setDefaultFont(reportFont(cjk));
    QTextCursor cursor(&document);
    for (const ReportSection& section : sections) {
        cursor.insertHtml(sectionHtml(section));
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
    return withIdeographsForRadicals(pdf.data(), cjk);
}
