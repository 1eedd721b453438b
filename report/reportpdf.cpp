// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "report/reportpdf.h"

#include "core/reportcontent.h"
#include "report/reportpagelayout.h"

#include <QBuffer>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRawFont>
#include <QRegularExpression>

#include <optional>

namespace
{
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
// The ideograph each glyph of the font draws, the lowest code point where several share one.
QHash<quint32, char16_t> ideographsByGlyph(const QRawFont& font)
{
    QString ideographs;
    for (char16_t code = 0x4E00; code <= 0x9FFF; ++code)
        ideographs += QChar(code);
    const QList<quint32> glyphs = font.glyphIndexesForString(ideographs);
    QHash<quint32, char16_t> ideographOfGlyph;
    for (qsizetype i = glyphs.size() - 1; i >= 0; --i)
        ideographOfGlyph.insert(glyphs.at(i), ideographs.at(i).unicode());
    return ideographOfGlyph;
}

QByteArray withIdeographsForRadicals(QByteArray pdf, const QString& cjk)
{
    const QRawFont font = QRawFont::fromFont(QFont(cjk), QFontDatabase::SimplifiedChinese);
    if (!font.isValid())
        return pdf;
    // Built only for a report that has a radical code to replace: most have none.
    std::optional<QHash<quint32, char16_t>> ideographOfGlyph;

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
            if (!ideographOfGlyph)
                ideographOfGlyph = ideographsByGlyph(font);
            const char16_t ideograph = glyph.isEmpty() ? 0 : ideographOfGlyph->value(glyph.first());
            if (ideograph)
                pdf.replace(from + match.capturedStart(1), 4,
                            QByteArray::number(ideograph, 16).toUpper());
        }
        from = end;
    }
    return pdf;
}

} // namespace

QByteArray ReportPdf::render(const QList<ReportSection>& sections, const QLocale& language,
                             const ReportHeading& heading)
{
    const QString cjk = cjkFamily(language);
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(kPrinterResolution);
        writer.setPageSize(QPageSize(QSizeF(297, 210), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        ReportPageLayout layout(writer, reportFont(cjk), ReportContent::pageHeader(heading));
        for (const ReportSection& section : sections)
            layout.addSection(section);
        layout.print();
    } // the file is complete once the writer has gone
    return withIdeographsForRadicals(pdf.data(), cjk);
}
