// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef ISKINPLUGIN_H
#define ISKINPLUGIN_H

#include <QString>
#include <QStringList>
#include <QtPlugin>

// A skin plug-in carries images and style sheets as compiled resources: loading the library is
// what makes them available, so the interface only has to tell which skins it holds.
class ISkinPlugin
{
public:
    virtual ~ISkinPlugin() = default;

    // The plug-in's own name, for diagnostics.
    virtual QString pluginName() const = 0;
    // The skin names this plug-in answers to, matched case-sensitively.
    virtual QStringList skinNames() const = 0;
};

#define ISkinPlugin_iid "com.ISkinPlugin/1.1"
Q_DECLARE_INTERFACE(ISkinPlugin, ISkinPlugin_iid)

#endif
