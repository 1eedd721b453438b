// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CONFIGUREMANAGER_H
#define CONFIGUREMANAGER_H

#include "catalogue/configure.h"
#include "cuisingleton.h"

#include <QString>
#include <memory>
#include <vector>

namespace apt
{

// The settings of Setup.xml, read once at start-up and queried by key number.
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
    };

    ConfigureManager() = default;

    // Replaces the settings held with those of the file; false when it cannot be read.
    bool load(const QString& path);

    // Writes one setting into the file, keeping the rest of it. The settings held stay as
    // loaded: the running program keeps what it started with. False when the key is unknown,
    // the file exists but cannot be read or is not well-formed, or it cannot be written.
    static bool saveValue(int key, const QString& value, const QString& path);

    static QString keyName(int key);
    const Configure* find(int key) const;

    // "Translator" as an unsigned number; 0 when absent, empty or not a number.
    unsigned int language() const;
    const Configure* skin() const;

private:
    std::vector<std::unique_ptr<Configure>> m_settings;
};

} // namespace apt

#endif
