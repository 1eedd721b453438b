// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CSLIDER_H
#define CSLIDER_H

#include <QSlider>

namespace TesselGUIToolkit
{

// The toolkit's own QSlider, so forms and skins can address toolkit widgets by class.
class CSlider : public QSlider
{
    Q_OBJECT
public:
    explicit CSlider(QWidget* parent = nullptr) : QSlider(parent) {}
};

} // namespace TesselGUIToolkit

#endif
