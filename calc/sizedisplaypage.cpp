// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "calc/sizedisplaypage.h"

#include "ui_sizedisplaypage.h"

SizeDisplayPage::SizeDisplayPage(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::SizeDisplayPage>())
{
    m_ui->setupUi(this);
}

SizeDisplayPage::~SizeDisplayPage() = default;

void SizeDisplayPage::displaySize(QString size, QString unit)
{
    // Translatable, so a language can put the unit before the number.
    const QString sizeTemplate =
        tr("<p align=\"center\"><span style=\" font-size:48pt; color:#467dd3;\">%1</span>"
           "<span style=\" font-size:16pt; color:#467dd3;\"></span>"
           "<span style=\" font-size:20pt; color:#467dd3;\">%2</span></p>");
    m_ui->m_labelDisplaySize->setText(sizeTemplate.arg(size.toHtmlEscaped(), unit.toHtmlEscaped()));
}
