// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "commonstyleplugin.h"

#include "commonstyle.h"

CommonStylePlugin::CommonStylePlugin(QObject* parent) : QStylePlugin(parent) {}

QStyle* CommonStylePlugin::create(const QString& key)
{
    // The style factory matches keys without regard to case; so do we.
    if (key.compare(QLatin1String("CommonStyle"), Qt::CaseInsensitive) == 0)
        return new CommonStyle;
    return nullptr;
}
