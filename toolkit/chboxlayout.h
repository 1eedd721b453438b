// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CHBOXLAYOUT_H
#define CHBOXLAYOUT_H

#include <QHBoxLayout>

namespace TesselGUIToolkit
{

// Horizontal box layout of the caption bars.
class CHBoxLayout : public QHBoxLayout
{
    Q_OBJECT
public:
    CHBoxLayout() = default;
    explicit CHBoxLayout(QWidget* parent) : QHBoxLayout(parent) {}
};

} // namespace TesselGUIToolkit

#endif
