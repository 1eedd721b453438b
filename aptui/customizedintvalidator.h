// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CUSTOMIZEDINTVALIDATOR_H
#define CUSTOMIZEDINTVALIDATOR_H

#include <QIntValidator>

// Stricter than QIntValidator: no sign "+", no blanks, no leading zero, and no keystroke may
// leave the range (so the first digit must already be a valid value on its own).
class CustomizedIntValidator : public QIntValidator
{
    Q_OBJECT
public:
    explicit CustomizedIntValidator(QObject* parent = nullptr);
    CustomizedIntValidator(int bottom, int top, QObject* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;

    // The same rules for any whole-number input with the given inclusive range.
    static QValidator::State check(const QString& input, int bottom, int top);
};

#endif // CUSTOMIZEDINTVALIDATOR_H
