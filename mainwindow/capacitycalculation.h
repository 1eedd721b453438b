// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CAPACITYCALCULATION_H
#define CAPACITYCALCULATION_H

#include <QWidget>

#include <memory>

class WidgetDeviceListBorder;

namespace Ui
{
class CapacityCalculation;
}

// The right-hand part of the main window: the device list beside the calculator under one
// header with "Export" and "Clear", or a placeholder while the plan has no group yet.
class CapacityCalculation : public QWidget
{
    Q_OBJECT
public:
    explicit CapacityCalculation(QWidget* parent = nullptr);
    ~CapacityCalculation() override;

    QObject* getDeviceAddPage() const;
    QObject* getDataCalculatorPage() const;
    QObject* getDataDisplayPageSize() const;
    QObject* getDataDisplayPageTime() const;

signals:
    void signalClear();
    void signalExport();

public slots:
    void showNullPage();
    void showNormalPage();

private:
    void showOnly(QWidget* shown, QWidget* hidden);

    std::unique_ptr<Ui::CapacityCalculation> m_ui;
    QWidget* m_normalPage = nullptr;
    WidgetDeviceListBorder* m_nullPage = nullptr;
};

#endif
