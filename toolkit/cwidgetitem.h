// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CWIDGETITEM_H
#define CWIDGETITEM_H

#include <QWidgetItem>

namespace TesselGUIToolkit
{

// Layout item holding one widget of a caption bar.
class CWidgetItem : public QWidgetItem
{
public:
    explicit CWidgetItem(QWidget* widget) : QWidgetItem(widget) {}
};

} // namespace TesselGUIToolkit

#endif
