// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/widgetdevicelistborder.h"

#include "ui_widgetdevicelistborder.h"

WidgetDeviceListBorder::WidgetDeviceListBorder(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::WidgetDeviceListBorder>())
{
    m_ui->setupUi(this);
}

// Defaulted here rather than in the header: destroying m_ui needs the generated form class
// complete, and only this file includes it.
WidgetDeviceListBorder::~WidgetDeviceListBorder() = default;
