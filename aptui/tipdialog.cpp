// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/tipdialog.h"

#include "ui_tipdialog.h"

namespace NM_Kestrel
{

// The generated form is built into a separate content widget that is handed to the base dialog,
// and m_ui keeps the form object alive for the dialog's lifetime.
TipDialog::TipDialog(QWidget* parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent),
      m_ui(std::make_unique<Ui::TipDialog>())
{
    auto* content = new QWidget;
    m_ui->setupUi(content);
    setContentWidget(content);
    setEnableDefaultConnections(true, true, true, true, true);
}

// The destructor is defined here because the unique_ptr needs the complete Ui::TipDialog, which
// only this file includes.
TipDialog::~TipDialog() = default;

void TipDialog::setText(const QString& text)
{
    m_ui->m_labelTip->setText(text);
}

} // namespace NM_Kestrel
