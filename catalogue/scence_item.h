// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef SCENCE_ITEM_H
#define SCENCE_ITEM_H

#include <QString>

// One scene button of the scene selector; iIndex is the scene's position in the scene list.
struct SCENCE_ITEM {
    int iIndex = 0;
    QString strName;
    bool bFlag = false;
};

#endif
