// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef WIDGETDEVICELISTBORDER_H
#define WIDGETDEVICELISTBORDER_H

#include <QWidget>

#include <memory>

namespace Ui
{
class WidgetDeviceListBorder;
}

// What the capacity panel shows before the first channel group is added.
class WidgetDeviceListBorder : public QWidget
{
    Q_OBJECT
public:
    explicit WidgetDeviceListBorder(QWidget* parent = nullptr);
    ~WidgetDeviceListBorder() override;

private:
    std::unique_ptr<Ui::WidgetDeviceListBorder> m_ui;
};

#endif
