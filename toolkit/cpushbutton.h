// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CPUSHBUTTON_H
#define CPUSHBUTTON_H

#include <QPushButton>

namespace TesselGUIToolkit
{

// The toolkit's own QPushButton, so forms and skins can address toolkit widgets by class.
class CPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CPushButton(QWidget* parent = nullptr) : QPushButton(parent) {}
};

} // namespace TesselGUIToolkit

#endif
