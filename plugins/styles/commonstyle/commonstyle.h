// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef COMMONSTYLE_H
#define COMMONSTYLE_H

#include <QProxyStyle>

// Fusion underneath the skin's style sheets: it draws the same on every desktop, so the sheets
// only have to be written against one base. Its palette is the skin's light one, so whatever
// the sheets leave to the style still matches them, even on a dark desktop.
class CommonStyle : public QProxyStyle
{
    Q_OBJECT
public:
    CommonStyle();

    QPalette standardPalette() const override;
    void polish(QPalette& palette) override;
    using QProxyStyle::polish;
};

#endif
