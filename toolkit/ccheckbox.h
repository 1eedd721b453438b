// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CCHECKBOX_H
#define CCHECKBOX_H

#include <QCheckBox>

namespace TesselGUIToolkit
{

// The toolkit's own QCheckBox, so forms and skins can address toolkit widgets by class.
class CCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    explicit CCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
};

} // namespace TesselGUIToolkit

#endif
