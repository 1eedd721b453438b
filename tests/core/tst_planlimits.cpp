// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/planlimits.h"

#include <QtTest>

class TestPlanLimits : public QObject
{
    Q_OBJECT

private slots:
    void controlCharactersAreRefused_data();
    void controlCharactersAreRefused();
};

// Each row gives a name and the fault nameFault returns for it, with an empty text for none. The
// accepted rows sit next to the refused ranges: a space, a tilde just below U+007F, and a no-break
// space just after the C1 block.
void TestPlanLimits::controlCharactersAreRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("fault");
    const QString none;
    QTest::newRow("plain") << "Gate (north) <b>" << none;
    QTest::newRow("empty") << "" << none;
    QTest::newRow("blank") << "a b" << none;
    QTest::newRow("tilde") << "a~" << none;
    QTest::newRow("no-break space") << QString("a") + QChar(0xA0) << none;
    QTest::newRow("CJK and Cyrillic") << "北门 Ворота" << none;
    // The refused rows mark both ends of each range: U+0000 and U+001F, U+007F, and U+0085 and
    // U+009F within C1.
    QTest::newRow("NUL") << QString("a") + QChar(0) + "b"
                         << "contains the control character U+0000";
    QTest::newRow("line feed") << "a\nb"
                               << "contains the control character U+000A";
    QTest::newRow("carriage return") << "a\rb"
                                     << "contains the control character U+000D";
    QTest::newRow("unit separator") << "a\x1f"
                                    << "contains the control character U+001F";
    QTest::newRow("delete") << "a\x7f"
                            << "contains the control character U+007F";
    QTest::newRow("next line") << QString("a") + QChar(0x85)
                               << "contains the control character U+0085";
    QTest::newRow("last C1") << QString(QChar(0x9F)) << "contains the control character U+009F";
    // Only the first control character is named, here the tab before the line feed.
    QTest::newRow("first of two") << "a\tb\nc"
                                  << "contains the control character U+0009";
}

void TestPlanLimits::controlCharactersAreRefused()
{
    QFETCH(QString, name);
    QFETCH(QString, fault);
    // An accepted name yields an empty text, which compares equal to the null none.
    QCOMPARE(PlanLimits::nameFault(name), fault);
}

QTEST_GUILESS_MAIN(TestPlanLimits)
#include "tst_planlimits.moc"
