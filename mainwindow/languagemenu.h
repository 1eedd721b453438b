// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef LANGUAGEMENU_H
#define LANGUAGEMENU_H

#include "aptui/menu.h"

class QActionGroup;

// The "Language" submenu: each language under its own name. A choice is written to the settings
// and shows after a restart, since the translations are installed once at start-up.
class LanguageMenu : public aptui::Menu
{
    Q_OBJECT
public:
    explicit LanguageMenu(QWidget* parent = nullptr);

    // The language number the menu shows as chosen.
    int chosenLanguage() const { return m_chosen; }

signals:
    // Around the hint boxes it shows, so that the main window can cover itself meanwhile.
    void signalCover();
    void signalDiscover();

public slots:
    void onLanguageChosen(int language);

private:
    void checkChosen();
    void showHint(const QString& text);

    QActionGroup* m_group;
    int m_chosen;
};

#endif
