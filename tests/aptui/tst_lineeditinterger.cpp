// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/lineeditinterger.h"

#include <QLineEdit>
#include <QTest>

// Tests LineEditInterger through its own validate() and through the QLineEdit it contains, using
// setRange, setValue and value() as shown.
class TestLineEditInterger : public QObject
{
    Q_OBJECT
private slots:
    void validate_data();
    void validate();
    // The slot name contrasts this widget with a stock QSpinBox, which would accept "5" in 10..100
    // as Intermediate while it waits for more digits.
    void refusesKeystrokeTheStockSpinBoxWouldTake();
};

void TestLineEditInterger::validate_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QValidator::State>("expected");

    const auto row = [](const char* name, int minimum, int maximum, const char* input,
                        QValidator::State state) {
        QTest::newRow(name) << minimum << maximum << QString::fromLatin1(input) << state;
    };
    row("0..24 empty", 0, 24, "", QValidator::Intermediate);
    row("0..24 zero", 0, 24, "0", QValidator::Acceptable);
    // As with CustomizedIntValidator, a leading zero is refused rather than treated as incomplete.
    row("0..24 leading zero", 0, 24, "08", QValidator::Invalid);
    row("0..24 top", 0, 24, "24", QValidator::Acceptable);
    row("0..24 above top", 0, 24, "25", QValidator::Invalid);
    row("0..24 plus sign", 0, 24, "+1", QValidator::Invalid);
    row("0..24 blank", 0, 24, "1 ", QValidator::Invalid);
    row("0..24 negative", 0, 24, "-1", QValidator::Invalid);
    row("0..24 lone minus", 0, 24, "-", QValidator::Invalid);
    row("0..24 not a number", 0, 24, "x", QValidator::Invalid);
    // Typing "50" starts with "5", which is refused: the value has to be pasted.
    row("10..100 typed first digit", 10, 100, "5", QValidator::Invalid);
    row("10..100 pasted value", 10, 100, "50", QValidator::Acceptable);
    row("10..100 above top", 10, 100, "105", QValidator::Invalid);
    row("10..100 leading zero", 10, 100, "010", QValidator::Invalid);
    // A lone minus stays open only when the range allows negatives. With a bottom of 0 it is
    // Invalid.
    row("-5..5 lone minus", -5, 5, "-", QValidator::Intermediate);
    row("-5..5 negative", -5, 5, "-3", QValidator::Acceptable);
    row("-5..5 minus zero", -5, 5, "-0", QValidator::Acceptable);
    row("-5..5 below bottom", -5, 5, "-6", QValidator::Invalid);
}

void TestLineEditInterger::validate()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(QString, input);
    QFETCH(QValidator::State, expected);

    aptui::LineEditInterger box;
    // The range is set before validate() so the row's bounds apply.
    box.setRange(minimum, maximum);
    QString text = input;
    int pos = int(text.size());
    // Only the state is compared here. Whether the text was rewritten is not checked.
    QCOMPARE(box.validate(text, pos), expected);
}

void TestLineEditInterger::refusesKeystrokeTheStockSpinBoxWouldTake()
{
    aptui::LineEditInterger box;
    box.setRange(10, 100);
    box.setValue(20);
    // The inner line edit is found by type, and QVERIFY ends the test if there is none.
    auto* edit = box.findChild<QLineEdit*>();
    QVERIFY(edit);

    // With everything selected, typing "5" would replace "20" with "5", which is below 10, so the
    // edit keeps "20".
    edit->selectAll();
    QTest::keyClicks(edit, "5");
    QCOMPARE(edit->text(), QStringLiteral("20"));

    edit->selectAll();
    // insert() replaces the selection with the whole "50" in one step, and value() follows it.
    edit->insert(QStringLiteral("50"));
    QCOMPARE(box.value(), 50);
}

// QTEST_MAIN supplies the application object the widgets need and runs every private slot.
QTEST_MAIN(TestLineEditInterger)
#include "tst_lineeditinterger.moc"
