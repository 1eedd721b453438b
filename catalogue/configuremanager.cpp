#include "configuremanager.h"

#include "cgenericds.h"

namespace apt
{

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
