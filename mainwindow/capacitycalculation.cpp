// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/capacitycalculation.h"

#include "mainwindow/widgetdevicelistborder.h"

#include "ui_capacitycalculation.h"

// Starts on the placeholder page; the normal page is the one the form builds, while the
// placeholder is made here and stays hidden until showOnly places it.
CapacityCalculation::CapacityCalculation(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::CapacityCalculation>())
{
    m_ui->setupUi(this);
    m_ui->horizontalLayout->setSpacing(5);

    m_normalPage = m_ui->m_CapacityWidget;
    m_nullPage = new WidgetDeviceListBorder(this);
    m_nullPage->hide();

    // The title and both buttons take their own text as tool tip.
    m_ui->m_labelCapacityCalculationTitle->setToolTip(
        m_ui->m_labelCapacityCalculationTitle->text());
    m_ui->exportBtn->setToolTip(m_ui->exportBtn->text());
    m_ui->m_btnClear->setToolTip(m_ui->m_btnClear->text());

    // Both buttons only pass their clicks on as the panel's signals; what clearing and exporting
    // do is up to whatever receives them.
    connect(m_ui->m_btnClear, &QPushButton::clicked, this, &CapacityCalculation::signalClear);
    connect(m_ui->exportBtn, &QPushButton::clicked, this, &CapacityCalculation::signalExport);

    showNullPage();
}

CapacityCalculation::~CapacityCalculation() = default;

QObject* CapacityCalculation::getDeviceAddPage() const
{
    return m_ui->m_deviceAddPage;
}

QObject* CapacityCalculation::getDataCalculatorPage() const
{
    return m_ui->m_dataCalculatorPage;
}

QObject* CapacityCalculation::getDataDisplayPageSize() const
{
    return m_ui->m_dataCalculatorPage->getDataDisplayPageSize();
}

QObject* CapacityCalculation::getDataDisplayPageTime() const
{
    return m_ui->m_dataCalculatorPage->getDataDisplayPageTime();
}

void CapacityCalculation::showNullPage()
{
    showOnly(m_nullPage, m_normalPage);
}

void CapacityCalculation::showNormalPage()
{
    showOnly(m_normalPage, m_nullPage);
}

// Only one page is in the border layout at a time: the layout is emptied, the other page is hidden
// and the shown page is added.
void CapacityCalculation::showOnly(QWidget* shown, QWidget* hidden)
{
    // The items go, their widgets stay: both pages live as long as the panel.
    while (QLayoutItem* item = m_ui->m_borderLayout->takeAt(0))
        delete item;
    hidden->hide();
    shown->show();
    // The page is added back only after the layout was emptied, so calling this twice does not
    // place it twice.
    m_ui->m_borderLayout->addWidget(shown);
}
