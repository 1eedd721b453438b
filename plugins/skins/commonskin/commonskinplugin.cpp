// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "commonskinplugin.h"

CommonSkinPlugin::CommonSkinPlugin(QObject* parent) : QObject(parent) {}

// Names the plugin itself, which is a different name from the skin that skinNames lists.
QString CommonSkinPlugin::pluginName() const
{
    return QStringLiteral("CommonSkinPlugin");
}

// One entry only: this plugin provides a single skin.
QStringList CommonSkinPlugin::skinNames() const
{
    return {QStringLiteral("CommonSkin")};
}
