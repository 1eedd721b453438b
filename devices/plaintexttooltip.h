// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef NM_KESTREL_PLAINTEXTTOOLTIP_H
#define NM_KESTREL_PLAINTEXTTOOLTIP_H

#include <QString>

namespace NM_Kestrel
{

// A tool tip that shows text exactly as written. Tool tips render anything that looks like markup
// as rich text, so such a text is escaped and wrapped unbroken; any other text is left as it is.
QString plainTextToolTip(const QString& text);

} // namespace NM_Kestrel

#endif
