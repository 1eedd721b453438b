// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "customizedintvalidator.h"

CustomizedIntValidator::CustomizedIntValidator(QObject* parent) : QIntValidator(parent) {}

CustomizedIntValidator::CustomizedIntValidator(int bottom, int top, QObject* parent)
    : QIntValidator(bottom, top, parent)
{
}

QValidator::State CustomizedIntValidator::validate(QString& input, int& /*pos*/) const
{
    // The cursor position is ignored, and only the range set on the QIntValidator is passed on.
    return check(input, bottom(), top());
}

QValidator::State CustomizedIntValidator::check(const QString& input, int bottom, int top)
{
    // Any white space, not only the blank: a pasted "5\n" must not slip through.
    for (const QChar c : input) {
        if (c.isSpace() || c == QLatin1Char('+'))
            return Invalid;
    }
    // An empty field stays editable, so the user can clear it and type again.
    if (input.isEmpty())
        return Intermediate;
    if (bottom < 0 && input == QLatin1String("-"))
        return Intermediate;
    // With bottom 0, "0" alone passes but "05" does not. With a positive bottom, any leading zero
    // fails, including a lone "0", which is out of range anyway.
    if (bottom == 0 && input.size() > 1 && input.startsWith(QLatin1Char('0')))
        return Invalid;
    if (bottom > 0 && input.startsWith(QLatin1Char('0')))
        return Invalid;

    bool ok = false;
    const int value = input.toInt(&ok, 10);
    // A number beyond int range fails to parse and is rejected.
    if (!ok)
        return Invalid;
    // Example: with range 1 to 12, "1" is Acceptable, "13" is Invalid, so the keystroke is
    // refused.
    return value >= bottom && value <= top ? Acceptable : Invalid;
}
