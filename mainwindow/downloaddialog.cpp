// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/downloaddialog.h"

#include "ui_downloaddialog.h"

#include <QLocale>

namespace NM_Kestrel
{

namespace
{
constexpr int kSteps = 1000;
}

DownloadDialog::DownloadDialog(QWidget* parent)
    : aptui::BaseDialog(false, false, false, false, true, false, true, parent),
      m_ui(std::make_unique<Ui::DownloadDialog>())
{
    auto* content = new QWidget;
    m_ui->setupUi(content);
    setContentWidget(content);
    setFixedDialogSize(420, 198);
    setTitle(tr("Upgrade"));
    setWindowModality(Qt::ApplicationModal);
    // Closing this dialog never counts toward quitting the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Until a total is known, the bar runs as a busy indicator.
    setProgress(0, -1);
}

DownloadDialog::~DownloadDialog() = default;

void DownloadDialog::setProgress(qint64 received, qint64 total)
{
    const QLocale locale;
    // A total of 0 or below, such as the -1 of an unknown size, shows only how much has come in.
    if (total <= 0) {
        m_ui->m_progressBar->setRange(0, 0); // busy: nothing to measure against
        m_ui->m_labelProgress->setText(tr("%1 received").arg(locale.formattedDataSize(received)));
        return;
    }
    m_ui->m_progressBar->setRange(0, kSteps);
    // received is clamped to total and scaled to per-mille in 64 bits before the division: 524288
    // of 2097152 bytes gives 524288 * 1000 / 2097152 = 250.
    m_ui->m_progressBar->setValue(int(qMin(received, total) * kSteps / total));
    m_ui->m_labelProgress->setText(
        tr("%1 of %2").arg(locale.formattedDataSize(received), locale.formattedDataSize(total)));
}

} // namespace NM_Kestrel
