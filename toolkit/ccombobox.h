// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CCOMBOBOX_H
#define CCOMBOBOX_H

#include <QComboBox>

namespace TesselGUIToolkit
{

// The toolkit's own QComboBox, so forms and skins can address toolkit widgets by class.
class CComboBox : public QComboBox
{
    Q_OBJECT
public:
    explicit CComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}
};

} // namespace TesselGUIToolkit

#endif
