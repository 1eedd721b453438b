// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/reportcontent.h"
#include "report/reportpdf.h"
#include "tooloutput.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
// The report's bytes as a file in dir, for the PDF tools to read.
QString writtenTo(const QTemporaryDir& dir, const QByteArray& pdf)
{
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(pdf) != pdf.size())
        return QString();
    return file;
}
} // namespace

// The report prints with no widgets and no QApplication: what a run without a window needs.
class TestReportPdf : public QObject
{
    Q_OBJECT

private slots:
    void printsWithoutWidgets()
    {
        QVERIFY(!QCoreApplication::instance()->inherits("QApplication"));
        StructDeviceItem group;
        group.strChannelName = QStringLiteral("Gate <b>(1)</b>");
        group.iChannelCount = 2;
        const QByteArray pdf = ReportPdf::render(ReportContent::sections({group}, Result()));
        QVERIFY(pdf.startsWith("%PDF"));

        QTemporaryDir dir;
        const QString file = writtenTo(dir, pdf);
        QVERIFY(!file.isEmpty());
        // 297 x 210 mm.
        const QString pageSize = toolOutput(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(pageSize.contains(QRegularExpression(
                     QStringLiteral("Page size:\\s+(842|841\\.\\d+) x 595(\\.\\d+)? pts"))),
                 qPrintable(pageSize));
        QVERIFY(toolOutput(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, "-"})
                    .contains("Gate <b>(1)</b>"));

        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY2(!maps.readAll().contains("libQt6Widgets"), "the report loaded QtWidgets");
    }

    // Han characters the Chinese and Japanese fonts draw alike copy and search only when the
    // embedded font is the variant of the report's language.
    void chineseReportCopiesAsChinese()
    {
        const QString caption = QStringLiteral("每天录像时长 大 长 小 月");
        const QByteArray pdf = ReportPdf::render({ReportSection{caption, {}}},
                                                 QLocale(QLocale::Chinese, QLocale::China));
        QTemporaryDir dir;
        const QString file = writtenTo(dir, pdf);
        QVERIFY(!file.isEmpty());
        const QString extracted = toolOutput(QStringLiteral("pdftotext"), {file, "-"});
        QVERIFY2(extracted.contains(caption), qPrintable(extracted));
        QVERIFY(toolOutput(QStringLiteral("pdffonts"), {file}).contains("NotoSansCJKsc"));
    }
};

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
