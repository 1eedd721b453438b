// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef COUNTLABEL_H
#define COUNTLABEL_H

#include <QLabel>

// A label of a result page whose size the page gives: its text changes with every change of the
// plan, and a size asked of the text would lay out the whole window again each time.
class CountLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

#endif
