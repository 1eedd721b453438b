// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/languagemenu.h"

#include "aptui/hintbox.h"
#include "catalogue/configuremanager.h"

#include <QActionGroup>
#include <QDir>
#include <QTextDocument>

namespace
{
struct Language {
    int number; // as "Translator" in Setup.xml stores it
    const char* name;
};

// Each language is listed in its own words, whatever the interface's language is.
const Language kLanguages[] = {{0, "English"}, {1, "中文"}, {8, "Русский"}};
} // namespace

// m_chosen starts as the language the configuration reports, so the first check mark shows the
// stored setting.
LanguageMenu::LanguageMenu(QWidget* parent)
    : aptui::Menu(tr("Language"), parent), m_group(new QActionGroup(this)),
      m_chosen(int(apt::ConfigureManager::GetInstance()->language()))
{
    setObjectName(QStringLiteral("languageMenu"));
    for (const Language& language : kLanguages) {
        // Each entry carries its language number as data, which checkChosen compares with
        // m_chosen.
        QAction* action = addAction(QString::fromUtf8(language.name));
        action->setCheckable(true);
        action->setData(language.number);
        m_group->addAction(action);
        const int number = language.number;
        // The number is captured by value; a choice goes through onLanguageChosen, which can put
        // the check back when saving fails.
        connect(action, &QAction::triggered, this, [this, number] { onLanguageChosen(number); });
    }
    checkChosen();
}

void LanguageMenu::onLanguageChosen(int language)
{
    // Picking the language already chosen writes nothing and shows no hint.
    if (language == m_chosen)
        return;
    QString failedPath;
    if (!apt::ConfigureManager::GetInstance()->setValue(apt::ConfigureManager::Translator,
                                                        QString::number(language), &failedPath)) {
        // The exclusive group has already moved the check to the clicked entry; this returns it to
        // the language still stored.
        checkChosen();
        showHint(tr("Cannot save the language to %1.").arg(QDir::toNativeSeparators(failedPath)));
        return;
    }
    // m_chosen changes only once the setting is written, so chosenLanguage() matches what the
    // settings hold.
    m_chosen = language;
    checkChosen();
    showHint(tr("Restart Kestrel to see it in the language you chose."));
}

void LanguageMenu::checkChosen()
{
    // A stored number that no entry has, such as 2, leaves every entry unchecked.
    for (QAction* action : m_group->actions())
        action->setChecked(action->data().toInt() == m_chosen);
}

void LanguageMenu::showHint(const QString& text)
{
    // The text may carry a path, which must not be read as markup.
    const auto box = NM_Kestrel::createHintBox(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal),
                                               QSize(350, 220), NM_Kestrel::HintButtons::Confirm);
    // The box runs modally between the two signals, so the window stays covered exactly while it
    // is open.
    emit signalCover();
    box->exec();
    emit signalDiscover();
}
