// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "calc/datadisplaypage.h"

#include "ui_datadisplaypage.h"

// The day figure is set in a larger font than the week and month figures. Each template's %1 takes
// one figure.
DataDisplayPage::DataDisplayPage(QWidget* parent)
    : QWidget(parent),
      m_dayTemplate(QStringLiteral(
          "<p align=\"center\"><span style=\" font-size:60pt; color:#467dd3;\">%1</span></p>")),
      m_periodTemplate(QStringLiteral(
          "<p align=\"center\"><span style=\" font-size:36pt; color:#467dd3;\">%1</span></p>")),
      m_ui(std::make_unique<Ui::DataDisplayPage>())
{
    m_ui->setupUi(this);
}

DataDisplayPage::~DataDisplayPage() = default;

void DataDisplayPage::displayTime(QString day, QString week, QString month)
{
    // Each figure is HTML-escaped before it fills its template, so characters such as < or & in it
    // show as written rather than as markup.
    m_ui->m_labelByDay->setText(m_dayTemplate.arg(day.toHtmlEscaped()));
    m_ui->m_labelByWeek->setText(m_periodTemplate.arg(week.toHtmlEscaped()));
    m_ui->m_labelByMonth->setText(m_periodTemplate.arg(month.toHtmlEscaped()));
}
