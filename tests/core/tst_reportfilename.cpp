#include "core/reportcontent.h"

#include <QTest>

class TestReportFileName : public QObject
{
    Q_OBJECT
private slots:
    void proposedName_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("unnamed plan") << ""
                                      << "Kestrel report 2024-03-09.pdf";
        QTest::newRow("blank name") << " \t "
                                    << "Kestrel report 2024-03-09.pdf";
        QTest::newRow("named plan") << "North Gate"
                                    << "North Gate 2024-03-09.pdf";
        QTest::newRow("Chinese name") << "仓库"
                                      << "仓库 2024-03-09.pdf";
        // Whatever the name holds, the proposal stays one file in the chosen folder.
        QTest::newRow("separators and drive") << "../a/b\\c:d"
                                              << ".._a_b_c_d 2024-03-09.pdf";
        QTest::newRow("control characters") << "a\nb\x01"
                                            << "a b_ 2024-03-09.pdf";
    }

    void proposedName()
    {
        QFETCH(QString, plan);
        QFETCH(QString, proposed);
        QCOMPARE(ReportContent::proposedFileName(plan, QDate(2024, 3, 9)), proposed);
    }
};

QTEST_GUILESS_MAIN(TestReportFileName)
#include "tst_reportfilename.moc"
