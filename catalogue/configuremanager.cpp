// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "configuremanager.h"

#include "catalogue/xmlnode.h"
#include "cgenericds.h"

#include <QFileInfo>

namespace apt
{

namespace
{
// The direct child of that name, added when there is none: settings are children of the root.
XmlNode childNamed(XmlNode& parent, const QString& name)
{
    for (int i = 0; i < parent.childCount(); ++i) {
        const XmlNode child = parent.childAt(i);
        if (child.name() == name)
            return child;
    }
    return parent.addChild(name);
}
} // namespace

bool ConfigureManager::load(const QString& path)
{
    m_settings.clear();
    TesselGUIToolkit::CGenericDS root;
    if (!root.LoadXML(path))
        return false;
    for (int i = 0; i < root.GetChildrenCount(); ++i) {
        const TesselGUIToolkit::CGenericDS setting = root.GetChild(i);
        const TesselGUIToolkit::CGenericDS value = setting.GetChildByName(QStringLiteral("Value"));
        m_settings.push_back(std::make_unique<Configure>(
            setting.GetName(), value.IsNull() ? QString() : value.GetValue()));
    }
    return true;
}

bool ConfigureManager::saveValue(int key, const QString& value, const QString& path)
{
    const QString name = keyName(key);
    if (name.isEmpty())
        return false;
    XmlNode root;
    if (root.load(path)) {
        // A file we could not make sense of holds settings we would throw away.
        if (root.isNull())
            return false;
    } else if (QFileInfo::exists(path)) {
        return false;
    } else {
        root.createRoot(QStringLiteral("Setup"));
    }
    XmlNode setting = childNamed(root, name);
    XmlNode valueNode = childNamed(setting, QStringLiteral("Value"));
    return valueNode.setText(value) && root.save(path);
}

QString ConfigureManager::keyName(int key)
{
    static const char* const names[] = {"Translator", "Languages",  "LogLevel",   "VersionType",
                                        "PingThread", "TaskThread", "LogSaveDay", "Skin"};
    if (key < 0 || key >= int(std::size(names)))
        return QString();
    return QString::fromLatin1(names[key]);
}

const Configure* ConfigureManager::find(int key) const
{
    const QString name = keyName(key);
    if (name.isEmpty())
        return nullptr;
    for (const auto& setting : m_settings) {
        if (setting->name() == name)
            return setting.get();
    }
    return nullptr;
}

unsigned int ConfigureManager::language() const
{
    const Configure* setting = find(Translator);
    if (!setting)
        return 0;
    bool ok = false;
    const unsigned int number = setting->value().toUInt(&ok, 10);
    return ok ? number : 0;
}

const Configure* ConfigureManager::skin() const
{
    return find(Skin);
}

} // namespace apt
