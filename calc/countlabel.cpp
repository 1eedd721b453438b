// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "calc/countlabel.h"

QSize CountLabel::sizeHint() const
{
    return minimumSizeHint();
}

QSize CountLabel::minimumSizeHint() const
{
    return minimumSize();
}
