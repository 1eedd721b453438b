// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/savechangesdialog.h"

#include "ui_savechangesdialog.h"

#include <QBoxLayout>
#include <QPushButton>

namespace NM_Kestrel
{

// The Ui form is set up on a plain content widget, which the base dialog then hosts, so the form's
// own layout sits inside the base dialog's frame and bottom bar.
SaveChangesDialog::SaveChangesDialog(const QString& planName, QWidget* parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent),
      m_ui(std::make_unique<Ui::SaveChangesDialog>())
{
    auto* content = new QWidget;
    m_ui->setupUi(content);
    setContentWidget(content);
    setEnableDefaultConnections(true, true, true, true, true);
    setObjectName(QStringLiteral("SaveChangesDialog"));
    resize(380, 220);
    setTitle(tr("Unsaved Changes"));
    m_ui->m_labelQuestion->setText(tr("Save the changes to \"%1\"?").arg(planName));
    setConfirmButtonText(tr("Save"));

    // Discard sits in the bottom bar between the other two answers.
    QPushButton* confirm = confirmButton();
    // If the confirm button's parent has no box layout, the Discard button is not moved and stays
    // where the form put it, still wired to answer Discard.
    if (auto* bar = qobject_cast<QBoxLayout*>(confirm->parentWidget()->layout()))
        bar->insertWidget(bar->indexOf(confirm) + 1, m_ui->btnDiscard);
    // done(Discard) ends exec() with 2, which callers tell apart from Cancel (0) and Save (1)
    // through the Answer enum.
    connect(m_ui->btnDiscard, &QPushButton::clicked, this, [this] { done(Discard); });
}

SaveChangesDialog::~SaveChangesDialog() = default;

} // namespace NM_Kestrel
