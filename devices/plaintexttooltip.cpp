// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "devices/plaintexttooltip.h"

#include <QTextDocument>

namespace NM_Kestrel
{

QString plainTextToolTip(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    // Rich tool tips wrap their lines; a name is kept on one line, as the plain tip shows it.
    return QStringLiteral("<p style='white-space:pre'>%1</p>").arg(text.toHtmlEscaped());
}

} // namespace NM_Kestrel
