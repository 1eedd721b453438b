// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "lineeditinterger.h"

#include "aptui/customizedintvalidator.h"

namespace aptui
{

LineEditInterger::LineEditInterger(QWidget* parent) : QSpinBox(parent) {}

QValidator::State LineEditInterger::validate(QString& input, int& /*pos*/) const
{
    return CustomizedIntValidator::check(input, minimum(), maximum());
}

} // namespace aptui
