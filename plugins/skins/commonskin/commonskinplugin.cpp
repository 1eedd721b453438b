#include "commonskinplugin.h"

CommonSkinPlugin::CommonSkinPlugin(QObject* parent) : QObject(parent) {}

QString CommonSkinPlugin::pluginName() const
{
    return QStringLiteral("CommonSkinPlugin");
}

QStringList CommonSkinPlugin::skinNames() const
{
    return {QStringLiteral("CommonSkin")};
}
