// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/basetitle.h"

#include "ui_basetitle.h"

namespace aptui
{

BaseTitle::BaseTitle(bool showApp, bool showOption, bool showMin, bool showMax, bool showClose,
                     QWidget* parent)
    : CFancyTitle(parent), ui(std::make_unique<Ui::BaseTitle>())
{
    // setupUi has to come before the show setters, because they touch the generated buttons.
    ui->setupUi(this);
    setAppButtonShow(showApp);
    setOptionButtonShow(showOption);
    setMinButtonShow(showMin);
    setMaxButtonShow(showMax);
    setCloseButtonShow(showClose);

    // The title only forwards clicks as signals. Minimising, maximising or closing is left to
    // whoever listens, such as BaseDialog.
    connect(ui->btnApp, &QToolButton::clicked, this, &BaseTitle::signalAppButtonClicked);
    connect(ui->btnOption, &QToolButton::clicked, this, &BaseTitle::signalOptionButtonClicked);
    connect(ui->btnMin, &QToolButton::clicked, this, &BaseTitle::signalMinButtonClicked);
    connect(ui->btnMax, &QToolButton::clicked, this, &BaseTitle::signalMaxButtonClicked);
    connect(ui->btnClose, &QToolButton::clicked, this, &BaseTitle::signalCloseButtonClicked);
}

BaseTitle::~BaseTitle() = default;

void BaseTitle::setAppButtonShow(bool showIt)
{
    showButton(ui->btnApp, showIt);
}

void BaseTitle::setOptionButtonShow(bool showIt)
{
    showButton(ui->btnOption, showIt);
}

void BaseTitle::setMinButtonShow(bool showIt)
{
    showButton(ui->btnMin, showIt);
}

void BaseTitle::setMaxButtonShow(bool showIt)
{
    showButton(ui->btnMax, showIt);
    // A dialog without a maximise button must not grow by a double click on its caption either.
    SetOpenDoubleClickEnable(showIt);
}

void BaseTitle::setCloseButtonShow(bool showIt)
{
    showButton(ui->btnClose, showIt);
}

void BaseTitle::addCustomButton(QAbstractButton* button)
{
    // The button goes to the end of the custom-button row, and the layout reparents it to the
    // title.
    ui->m_hlayoutCustomButtons->addWidget(button);
}

void BaseTitle::setTitle(QString title)
{
    ui->labelTitle->setText(title);
}

void BaseTitle::setTitleIcon(QIcon icon)
{
    // The icon is shown on the app button, so it does not appear when that button is hidden.
    ui->btnApp->setIcon(icon);
}

void BaseTitle::showButton(QToolButton* button, bool showIt)
{
    // Visibility and the enabled state always change together, so showing a button again also
    // enables it.
    button->setVisible(showIt);
    button->setEnabled(showIt);
}

} // namespace aptui
