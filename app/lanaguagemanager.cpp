// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "lanaguagemanager.h"

#include "catalogue/configuremanager.h"
#include "logcategories.h"
#include "targetpath.h"

#include <QCoreApplication>
#include <QTranslator>

namespace apt
{

LanaguageManager::LanaguageManager()
    : LanaguageManager(int(ConfigureManager::GetInstance()->language()))
{
}

LanaguageManager::LanaguageManager(int language) : m_language(language)
{
    install();
}

LanaguageManager::~LanaguageManager()
{
    // The manager may outlive the application object, which takes its translators with it.
    const bool applicationAlive = QCoreApplication::instance() != nullptr;
    for (QTranslator* translator : m_translators) {
        if (applicationAlive)
            QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

LanaguageManager::LanguageFiles LanaguageManager::filesFor(int language)
{
    switch (language) {
    case 0:
        return {QStringLiteral("kestrel_en.qm"), QString(), QStringLiteral("kestrel_en.qm"),
                QLocale(QLocale::English, QLocale::UnitedStates)};
    case 1:
        return {QStringLiteral("kestrel_zh.qm"), QStringLiteral("qt_zh_CN.qm"),
                QStringLiteral("TesselGUIToolkit_zh.qm"),
                QLocale(QLocale::Chinese, QLocale::China)};
    case 8:
        return {QStringLiteral("kestrel_ru.qm"), QStringLiteral("qt_ru.qm"), QString(),
                QLocale(QLocale::Russian, QLocale::Russia)};
    default:
        return {QString(), QString(), QString(), QLocale()};
    }
}

QString LanaguageManager::translationFolder()
{
    return TesselGUIToolkit::GetTargetPath() + QStringLiteral("translations/");
}

void LanaguageManager::install()
{
    const LanguageFiles files = filesFor(m_language);
    m_locale = files.locale;
    // Every translator is installed even without a file: an empty one changes nothing, and
    // the order (program, Qt, toolkit) stays the same for every language.
    installTranslator(files.program);
    installTranslator(files.qt);
    installTranslator(files.toolkit);
}

void LanaguageManager::installTranslator(const QString& fileName)
{
    auto* translator = new QTranslator;
    if (!fileName.isEmpty() && !translator->load(fileName, translationFolder()))
        qCDebug(lcStartup, "[Tool]Translation %s not found", qPrintable(fileName));
    QCoreApplication::installTranslator(translator);
    m_translators.push_back(translator);
}

} // namespace apt
