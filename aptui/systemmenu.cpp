// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/systemmenu.h"

namespace aptui
{

SystemMenu::SystemMenu(QWidget* parent) : TesselGUIToolkit::CMenu(parent) {}

} // namespace aptui
