// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef APTUI_LINEEDITINTERGER_H
#define APTUI_LINEEDITINTERGER_H

#include <QSpinBox>

namespace aptui
{

// An integer spin box whose text never holds a blank, a "+", a leading zero or a value
// outside the range, not even while it is being typed.
class LineEditInterger : public QSpinBox
{
    Q_OBJECT
public:
    explicit LineEditInterger(QWidget* parent = nullptr);

    QValidator::State validate(QString& input, int& pos) const override;
};

} // namespace aptui

#endif // APTUI_LINEEDITINTERGER_H
