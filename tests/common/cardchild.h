// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CARDCHILD_H
#define CARDCHILD_H

#include "devices/deviceitemwidget.h"

#include <QLabel>

// A card of the device list builds its labels and buttons only once it comes into view; a test
// that reaches into a card wherever it is asks it to build them first.
template <typename T = QLabel> T* cardChild(QWidget* card, const char* name)
{
    if (auto* deviceCard = qobject_cast<NM_Kestrel::DeviceItemWidget*>(card))
        deviceCard->buildForm();
    return card ? card->findChild<T*>(QLatin1String(name)) : nullptr;
}

#endif
