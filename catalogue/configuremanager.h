// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CONFIGUREMANAGER_H
#define CONFIGUREMANAGER_H

#include "catalogue/configure.h"
#include "cuisingleton.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace apt
{

// The settings of Setup.xml, queried by key number. The program folder's file holds what the
// program ships with; the user's own copy, in the user's configuration folder, holds what the
// user changed where the program folder cannot be written, and its values come first.
class ConfigureManager : public TesselGUIToolkit::CUiSingleton<ConfigureManager>
{
public:
    enum Key {
        Translator = 0,
        Languages = 1,
        LogLevel = 2,
        VersionType = 3,
        PingThread = 4,
        TaskThread = 5,
        LogSaveDay = 6,
        Skin = 7,
        RecentPlans = 8,
        ReportFolder = 9,
    };

    ConfigureManager() = default;

    // Replaces the settings held with those of the file and of the user's copy; false when the
    // file cannot be read (the user's copy may still have been).
    bool load(const QString& path);
    // The user's copy of Setup.xml.
    static QString userSetupPath();

    // Writes one setting and holds it from then on. It goes to the program folder's file while
    // that can be written and the user's copy does not hold the setting already; else to the
    // user's copy. False when neither took it; failedPath then names the file that did not.
    bool setValues(int key, const QStringList& values, QString* failedPath = nullptr);
    bool setValue(int key, const QString& value, QString* failedPath = nullptr);

    // Writes one setting into the file, keeping the rest of it; the settings held stay as they
    // are. False when the key is unknown, a value cannot be kept in XML, the file exists but
    // cannot be read or is not well-formed, or it cannot be written.
    static bool saveValues(int key, const QStringList& values, const QString& path);
    static bool saveValue(int key, const QString& value, const QString& path);

    static QString keyName(int key);
    // The user's copy's setting, else the program folder's; none when neither has it.
    const Configure* find(int key) const;

    // "Translator" as an unsigned number; 0 when empty or not a number, and the language of the
    // system's locale when no file has the setting.
    unsigned int language() const;
    // Chinese and Russian locales have their language; every other one gets English.
    static unsigned int languageForLocale(const QLocale& locale);
    const Configure* skin() const;

private:
    using Settings = std::vector<std::unique_ptr<Configure>>;

    static bool read(const QString& path, Settings& settings);
    static const Configure* findIn(const Settings& settings, const QString& name);
    static void hold(Settings& settings, const QString& name, const QStringList& values);
    QString programSetupPath() const;
    QString userCopyPath() const;

    Settings m_settings;     // the program folder's, in file order
    Settings m_userSettings; // the user's copy's
    // As loaded; before a load, the data folder's Setup.xml and the user's copy.
    QString m_path;
    QString m_userPath;
};

} // namespace apt

#endif
