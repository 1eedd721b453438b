// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef APTUI_SYSTEMMENU_H
#define APTUI_SYSTEMMENU_H

#include "cmenu.h"

namespace aptui
{

// The caption bar's own menu. The main window shows its about menu instead, so this one stays
// hidden and its entries do nothing.
class SystemMenu : public TesselGUIToolkit::CMenu
{
    Q_OBJECT
public:
    explicit SystemMenu(QWidget* parent);

public slots:
    void openUserManual() {}
    void updateData() {}
    void settings() {}
    void about() {}
};

} // namespace aptui

#endif
