// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef STRUCTDEVICETYPE_H
#define STRUCTDEVICETYPE_H

#include <QString>

// One entry of the device editor's type selection; iId travels as the entry's user data.
struct StructDeviceType {
    int iId = 0;
    QString strName;
    bool bFlag = false;
};

#endif
