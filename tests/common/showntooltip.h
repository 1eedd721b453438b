// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef SHOWNTOOLTIP_H
#define SHOWNTOOLTIP_H

#include <QString>
#include <QTextDocument>

// What a tool tip shows: like a label left to decide, it renders whatever looks like markup.
inline QString shownToolTip(const QString& tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument document;
    document.setHtml(tip);
    return document.toPlainText();
}

#endif
