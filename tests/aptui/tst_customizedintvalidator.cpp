// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/customizedintvalidator.h"

#include <QLineEdit>
#include <QTest>

// Checks CustomizedIntValidator in two ways: by calling validate() directly, and through a
// QLineEdit, which asks the validator about every edit and drops any edit it calls Invalid.
class TestCustomizedIntValidator : public QObject
{
    Q_OBJECT
private slots:
    void validate_data();
    void validate();
    void typingIsCheckedPerKeystrokeButPasteIsWhole();
};

void TestCustomizedIntValidator::validate_data()
{
    QTest::addColumn<int>("bottom");
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QValidator::State>("expected");

    // Each row gives the range, the text, and the state expected when the cursor sits after the
    // last character.
    const auto row = [](const char* name, int bottom, int top, const char* input,
                        QValidator::State state) {
        QTest::newRow(name) << bottom << top << QString::fromLatin1(input) << state;
    };
    // An empty field is Intermediate, so the user can clear it. Leading zeros and signs are
    // refused outright rather than left open.
    row("0..1024 empty", 0, 1024, "", QValidator::Intermediate);
    row("0..1024 zero", 0, 1024, "0", QValidator::Acceptable);
    row("0..1024 leading zero", 0, 1024, "05", QValidator::Invalid);
    row("0..1024 double zero", 0, 1024, "00", QValidator::Invalid);
    row("0..1024 top", 0, 1024, "1024", QValidator::Acceptable);
    row("0..1024 above top", 0, 1024, "1025", QValidator::Invalid);
    row("0..1024 plus sign", 0, 1024, "+5", QValidator::Invalid);
    row("0..1024 negative", 0, 1024, "-1", QValidator::Invalid);
    // With a bottom of 0 a minus can never lead anywhere, so it is Invalid. Compare the -10..10
    // rows, where a lone minus is Intermediate.
    row("0..1024 lone minus", 0, 1024, "-", QValidator::Invalid);
    row("0..1024 inner blank", 0, 1024, "1 0", QValidator::Invalid);
    row("0..1024 trailing newline", 0, 1024, "5\n", QValidator::Invalid);
    row("0..1024 letters", 0, 1024, "1e3", QValidator::Invalid);
    // The text is larger than INT_MAX, so even the widest range has to refuse it rather than let
    // it wrap.
    row("0..max beyond int", 0, INT_MAX, "99999999999", QValidator::Invalid);
    row("1..100 zero", 1, 100, "0", QValidator::Invalid);
    row("1..100 bottom", 1, 100, "1", QValidator::Acceptable);
    row("1..100 leading zero", 1, 100, "01", QValidator::Invalid);
    // A first keystroke below the bottom is refused, the whole value pasted is not.
    row("10..100 typed first digit", 10, 100, "5", QValidator::Invalid);
    row("10..100 pasted value", 10, 100, "50", QValidator::Acceptable);
    row("10..100 above top", 10, 100, "105", QValidator::Invalid);
    row("10..100 leading zero", 10, 100, "010", QValidator::Invalid);
    row("-10..10 lone minus", -10, 10, "-", QValidator::Intermediate);
    row("-10..10 bottom", -10, 10, "-10", QValidator::Acceptable);
    row("-10..10 below bottom", -10, 10, "-11", QValidator::Invalid);
    // "-0" counts as zero and is accepted, while "00" in the first range is refused.
    row("-10..10 minus zero", -10, 10, "-0", QValidator::Acceptable);
    row("-10..10 double minus", -10, 10, "--1", QValidator::Invalid);
}

void TestCustomizedIntValidator::validate()
{
    QFETCH(int, bottom);
    QFETCH(int, top);
    QFETCH(QString, input);
    QFETCH(QValidator::State, expected);

    CustomizedIntValidator validator(bottom, top);
    QString text = input;
    // Placing the cursor at the end mimics the state right after the last keystroke.
    int pos = int(text.size());
    QCOMPARE(validator.validate(text, pos), expected);
    // The validator must leave the text untouched. Any rewriting of the input would fail here.
    QCOMPARE(text, input);
}

void TestCustomizedIntValidator::typingIsCheckedPerKeystrokeButPasteIsWhole()
{
    QLineEdit edit;
    // The edit is the validator's parent, so the validator is deleted along with the edit.
    edit.setValidator(new CustomizedIntValidator(10, 100, &edit));

    // The keystrokes arrive one by one. "5" alone is below 10 and is refused, and so is the
    // following "0", so the field stays empty.
    QTest::keyClicks(&edit, "50");
    QCOMPARE(edit.text(), QString());

    // insert() checks "50" as one string, and 50 lies inside 10..100.
    edit.insert(QStringLiteral("50"));
    QCOMPARE(edit.text(), QStringLiteral("50"));
}

// QTEST_MAIN creates the application object the QLineEdit needs, then runs each private slot, with
// every _data slot feeding the test of the same name.
QTEST_MAIN(TestCustomizedIntValidator)
#include "tst_customizedintvalidator.moc"
