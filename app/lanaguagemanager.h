// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef LANAGUAGEMANAGER_H
#define LANAGUAGEMANAGER_H

#include "cuisingleton.h"

#include <QLocale>
#include <QString>
#include <vector>

class QTranslator;

namespace apt
{

// Chooses the translation files and the locale of the configured language and keeps the
// translators installed for the whole run.
class LanaguageManager : public TesselGUIToolkit::CUiSingleton<LanaguageManager>
{
public:
    struct LanguageFiles {
        QString program; // empty when the language has none
        QString qt;
        QString toolkit;
        QLocale locale;
    };

    // Installs the translations of the language the settings name, else the system's.
    LanaguageManager();
    // Installs the translations of the given language number.
    explicit LanaguageManager(int language);
    ~LanaguageManager() override;
    LanaguageManager(const LanaguageManager&) = delete;
    LanaguageManager& operator=(const LanaguageManager&) = delete;

    static LanguageFiles filesFor(int language);
    static QString translationFolder();

    QLocale locale() const { return m_locale; }
    int language() const { return m_language; }
    const std::vector<QTranslator*>& translators() const { return m_translators; }

private:
    void install();
    void installTranslator(const QString& fileName);

    QLocale m_locale;
    std::vector<QTranslator*> m_translators;
    int m_language = 0;
};

} // namespace apt

#endif
