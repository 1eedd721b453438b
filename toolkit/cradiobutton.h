// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CRADIOBUTTON_H
#define CRADIOBUTTON_H

#include <QRadioButton>

namespace TesselGUIToolkit
{

// The toolkit's own QRadioButton, so forms and skins can address toolkit widgets by class.
class CRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit CRadioButton(QWidget* parent = nullptr) : QRadioButton(parent) {}
};

} // namespace TesselGUIToolkit

#endif
