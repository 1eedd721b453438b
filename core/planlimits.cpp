// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/planlimits.h"

#include <algorithm>

// Tests a single UTF-16 code unit: 0x00 to 0x1F and 0x7F to 0x9F, which takes in DEL. A character
// outside the BMP comes as surrogate halves, which lie outside both ranges.
bool PlanLimits::isControlCharacter(QChar character)
{
    const char16_t code = character.unicode();
    return code <= 0x1F || (code >= 0x7F && code <= 0x9F);
}

QString PlanLimits::nameFault(const QString& name)
{
    // Only the first control character is named.
    const auto found = std::find_if(name.cbegin(), name.cend(), isControlCharacter);
    if (found == name.cend())
        return QString();
    // Padded to four hex digits and upper-cased, e.g. a carriage return gives U+000D.
    const QString code = QStringLiteral("%1").arg(found->unicode(), 4, 16, QLatin1Char('0'));
    return tr("contains the control character U+%1").arg(code.toUpper());
}

QString PlanLimits::groupCountFault(qsizetype count)
{
    // The limit is inclusive: 100000 groups pass, 100001 are refused.
    if (count <= kMaxGroups)
        return QString();
    return tr("%1 groups are more than the %2 a plan can hold").arg(count).arg(kMaxGroups);
}
