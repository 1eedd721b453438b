#include "core/reportcontent.h"
#include "report/reportpdf.h"
#include "tooloutput.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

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
        const QString file = dir.filePath(QStringLiteral("plan.pdf"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(pdf);
        out.close();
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
};

QTEST_MAIN(TestReportPdf)
#include "tst_reportpdf.moc"
