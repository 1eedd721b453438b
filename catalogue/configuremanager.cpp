// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "configuremanager.h"

#include "catalogue/xmlnode.h"
#include "cgenericds.h"
#include "logcategories.h"
#include "targetpath.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace apt
{

namespace
{
const QString kValue = QStringLiteral("Value");

// The direct child of that name, added when there is none: settings are children of the root.
XmlNode childNamed(XmlNode& parent, const QString& name)
{
    // Only direct children are searched, and the first of that name wins when a file repeats a
    // setting.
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
    m_path = path;
    // The user path is fixed here, so later writes go to the same file that was read.
    m_userPath = userSetupPath();
    // Most users never change a setting, so most have no copy of their own.
    if (QFileInfo::exists(m_userPath))
        read(m_userPath, m_userSettings);
    else
        m_userSettings.clear();
    // The result tells only of the program folder's file; a failed read of the user's copy leaves
    // m_userSettings empty, because read clears it first.
    return read(path, m_settings);
}

bool ConfigureManager::read(const QString& path, Settings& settings)
{
    // Cleared before loading, so a failed read leaves no settings rather than stale ones.
    settings.clear();
    TesselGUIToolkit::CGenericDS root;
    if (!root.LoadXML(path))
        return false;
    for (int i = 0; i < root.GetChildrenCount(); ++i) {
        const TesselGUIToolkit::CGenericDS setting = root.GetChild(i);
        QStringList values;
        for (int j = 0; j < setting.GetChildrenCount(); ++j) {
            const TesselGUIToolkit::CGenericDS value = setting.GetChild(j);
            // Children of other names are ignored; a setting without any is still kept with an
            // empty list, so find reports it.
            if (value.GetName() == kValue)
                values << value.GetValue();
        }
        settings.push_back(std::make_unique<Configure>(setting.GetName(), values));
    }
    return true;
}

QString ConfigureManager::userSetupPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // With no writable configuration location the path is null, and setValues then has no user
    // copy to fall back on.
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("Setup.xml"));
}

QString ConfigureManager::programSetupPath() const
{
    return m_path.isEmpty() ? TesselGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml"))
                            : m_path;
}

QString ConfigureManager::userCopyPath() const
{
    return m_userPath.isEmpty() ? userSetupPath() : m_userPath;
}

bool ConfigureManager::setValues(int key, const QStringList& values, QString* failedPath)
{
    const QString name = keyName(key);
    if (name.isEmpty())
        return false;
    // A value written beside the user's own would never be read.
    if (!findIn(m_userSettings, name) && saveValues(key, values, programSetupPath())) {
        hold(m_settings, name, values);
        return true;
    }
    const QString user = userCopyPath();
    // mkpath creates the configuration folder on the first write and also succeeds when it already
    // exists.
    if (!user.isEmpty() && QDir().mkpath(QFileInfo(user).absolutePath()) &&
        saveValues(key, values, user)) {
        hold(m_userSettings, name, values);
        return true;
    }
    qCWarning(lcCatalogue) << "Cannot save the setting" << name << "to" << user;
    // failedPath names the user copy, which is null when there is none.
    if (failedPath)
        *failedPath = user;
    return false;
}

bool ConfigureManager::setValue(int key, const QString& value, QString* failedPath)
{
    return setValues(key, QStringList{value}, failedPath);
}

void ConfigureManager::hold(Settings& settings, const QString& name, const QStringList& values)
{
    for (auto& setting : settings) {
        if (setting->name() == name) {
            // Replaced in place so file order is kept; a name not yet held is appended.
            setting = std::make_unique<Configure>(name, values);
            return;
        }
    }
    settings.push_back(std::make_unique<Configure>(name, values));
}

bool ConfigureManager::saveValues(int key, const QStringList& values, const QString& path)
{
    const QString name = keyName(key);
    if (name.isEmpty())
        return false;
    XmlNode root;
    // A file that loads with a null root is malformed and is left alone; one that exists but
    // cannot be loaded is refused too; only a missing file gets a fresh Setup root.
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
    // Old Value children go first, so a shorter list leaves none of the former entries; other
    // children of the setting stay.
    setting.removeChildren(kValue);
    for (const QString& value : values) {
        // setText fails on a value XML cannot hold, and the file is then not written, so no
        // partial setting is saved.
        if (!setting.addChild(kValue).setText(value))
            return false;
    }
    return root.save(path);
}

bool ConfigureManager::saveValue(int key, const QString& value, const QString& path)
{
    return saveValues(key, QStringList{value}, path);
}

QString ConfigureManager::keyName(int key)
{
    static const char* const names[] = {"Translator",  "Languages",   "LogLevel",   "VersionType",
                                        "PingThread",  "TaskThread",  "LogSaveDay", "Skin",
                                        "RecentPlans", "ReportFolder"};
    // Keys index the names table; anything outside 0 to 9 gives a null name, which every caller
    // treats as unknown.
    if (key < 0 || key >= int(std::size(names)))
        return QString();
    return QString::fromLatin1(names[key]);
}

const Configure* ConfigureManager::findIn(const Settings& settings, const QString& name)
{
    for (const auto& setting : settings) {
        if (setting->name() == name)
            return setting.get();
    }
    return nullptr;
}

const Configure* ConfigureManager::find(int key) const
{
    const QString name = keyName(key);
    if (name.isEmpty())
        return nullptr;
    // The user copy wins even when its value list is empty.
    if (const Configure* own = findIn(m_userSettings, name))
        return own;
    return findIn(m_settings, name);
}

unsigned int ConfigureManager::language() const
{
    const Configure* setting = find(Translator);
    if (!setting)
        return languageForLocale(QLocale::system());
    bool ok = false;
    // Base 10, so "0x1" is not a number and gives 0; an empty or missing value gives 0 too.
    const unsigned int number = setting->value().toUInt(&ok, 10);
    return ok ? number : 0;
}

unsigned int ConfigureManager::languageForLocale(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        return 1;
    case QLocale::Russian:
        return 8;
    default:
        return 0;
    }
}

const Configure* ConfigureManager::skin() const
{
    return find(Skin);
}

} // namespace apt
