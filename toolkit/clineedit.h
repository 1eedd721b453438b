// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CLINEEDIT_H
#define CLINEEDIT_H

#include <QLineEdit>

namespace TesselGUIToolkit
{

// The toolkit's own QLineEdit, so forms and skins can address toolkit widgets by class.
class CLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CLineEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
};

} // namespace TesselGUIToolkit

#endif
