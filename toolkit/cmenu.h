// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CMENU_H
#define CMENU_H

#include <QMenu>

namespace TesselGUIToolkit
{

// The toolkit's own QMenu, so forms and skins can address toolkit widgets by class.
class CMenu : public QMenu
{
    Q_OBJECT
public:
    explicit CMenu(QWidget* parent = nullptr) : QMenu(parent) {}
};

} // namespace TesselGUIToolkit

#endif
