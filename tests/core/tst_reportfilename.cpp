// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/reportcontent.h"

#include <QTest>

class TestReportFileName : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a plan name with the file name proposed for it on one fixed date; the date
    // suffix, with its leading space and ".pdf", takes 15 characters.
    void proposedName_data()
    {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("proposed");
        // An empty name, like a name of only blanks in the next row, falls back to the default
        // title.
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
        // The newline becomes a space and the other control character an underscore.
        QTest::newRow("control characters") << "a\nb\x01"
                                            << "a b_ 2024-03-09.pdf";
        // A file name holds 255 bytes: a long name is cut between whole characters.
        QTest::newRow("long name") << QString(300, 'a') << QString(240, 'a') + " 2024-03-09.pdf";
        // Each of these characters takes three bytes in UTF-8, so 80 of them make 240 bytes, and
        // the 15-byte suffix brings the name to 255.
        QTest::newRow("long Chinese name")
            << QString(100, QChar(0x4ED3)) << QString(80, QChar(0x4ED3)) + " 2024-03-09.pdf";
        // Cut at 240 characters, the name would end in its space, which is trimmed as well,
        // leaving 239 characters.
        QTest::newRow("cut before a space")
            << QString(239, 'a') + " bc" << QString(239, 'a') + " 2024-03-09.pdf";
        // The last character's four UTF-8 bytes would reach 242, past the 240 left for the name,
        // so it is dropped whole rather than half of it being kept.
        QTest::newRow("cut in a surrogate pair")
            << QString(238, 'a') + QString::fromUtf8("\xF0\x9F\x93\xB7")
            << QString(238, 'a') + " 2024-03-09.pdf";
    }

    void proposedName()
    {
        QFETCH(QString, plan);
        QFETCH(QString, proposed);
        // The date is passed in, so the expected names do not depend on the day the test runs.
        QCOMPARE(ReportContent::proposedFileName(plan, QDate(2024, 3, 9)), proposed);
    }
};

QTEST_GUILESS_MAIN(TestReportFileName)
#include "tst_reportfilename.moc"
