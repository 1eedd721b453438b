// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef COMMONSKINPLUGIN_H
#define COMMONSKINPLUGIN_H

#include "iskinplugin.h"

#include <QObject>

// The default light skin. Its style sheets and images are compiled into the library as
// resources and register themselves when the library is loaded.
class CommonSkinPlugin : public QObject, public ISkinPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.ISkinPlugin/1.1")
    Q_INTERFACES(ISkinPlugin)
public:
    explicit CommonSkinPlugin(QObject* parent = nullptr);

    QString pluginName() const override;
    QStringList skinNames() const override;
};

#endif
