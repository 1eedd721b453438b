// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef COMMONSTYLEPLUGIN_H
#define COMMONSTYLEPLUGIN_H

#include <QStylePlugin>

// Found by Qt's style factory through the keys in commonstyle.json.
class CommonStylePlugin : public QStylePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QStyleFactoryInterface_iid FILE "commonstyle.json")
public:
    explicit CommonStylePlugin(QObject* parent = nullptr);

    // A new style on each call, owned by the caller; null for any key but CommonStyle.
    QStyle* create(const QString& key) override;
};

#endif
