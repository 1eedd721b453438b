// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/cdlgabout.h"

#include "aptui/widget.h"
#include "ui_cdlgabout.h"

namespace aptui
{

CDlgAbout::CDlgAbout(QObject* parent)
    : QWidgetAction(parent), m_ui(std::make_unique<Ui::AboutClass>()), m_panel(new Widget)
{
    // The panel has no parent here; setDefaultWidget hands it to the action. setupUi runs first
    // because every setter below uses m_ui.
    m_ui->setupUi(m_panel);
    m_panel->setWindowTitle(tr("About"));
    m_panel->setFixedSize(288, 134);
    setDefaultWidget(m_panel);
    m_panel->setObjectName(QStringLiteral("AboutDialog_ID_FX_CANNOT_BE_MULTI"));
    setVersion(tr(" v2.0.0.3") + QStringLiteral(" Build") + QString::number(buildNumber()));

    connect(m_ui->aboutbtn1, &QPushButton::clicked, this, &CDlgAbout::siganlBtn1Clicked);
    connect(m_ui->aboutbtn2, &QPushButton::clicked, this, &CDlgAbout::siganlBtn2Clicked);
    connect(m_ui->m_conerBtn, &QPushButton::clicked, this, &CDlgAbout::signalConerBtnClicked);
}

CDlgAbout::~CDlgAbout() = default;

void CDlgAbout::setName(const QString& name)
{
    m_ui->m_labNameValue->setText(name);
    m_ui->m_labNameValue->setToolTip(name);
}

void CDlgAbout::setVersion(const QString& version)
{
    m_ui->m_labVersionValue->setText(version);
}

QString CDlgAbout::version() const
{
    return m_ui->m_labVersionValue->text();
}

void CDlgAbout::setBtn1Text(const QString& text)
{
    m_ui->aboutbtn1->setText(text);
}

void CDlgAbout::setBtn2Text(const QString& text)
{
    m_ui->aboutbtn2->setText(text);
}

void CDlgAbout::setConerBtnText(const QString& text)
{
    m_ui->m_conerBtn->setText(text);
}

void CDlgAbout::setBtn1Visible(bool show)
{
    setButtonVisible(m_ui->aboutbtn1, show);
}

void CDlgAbout::setBtn2Visible(bool show)
{
    setButtonVisible(m_ui->aboutbtn2, show);
}

// The first line shows while the button is visible or is about to become visible. The second line
// shows only while the button is visible and stays so. isVisible is false until the panel has been
// shown.
void CDlgAbout::setButtonVisible(QPushButton* button, bool show)
{
    const bool visibleNow = button->isVisible();
    m_ui->aboutLine1->setVisible(visibleNow || show);
    m_ui->aboutLine2->setVisible(visibleNow && show);
    button->setVisible(show);
}

unsigned int CDlgAbout::buildNumber(const QString& compileDate)
{
    static const QStringList months = {
        QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
        QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};
    // The fields are read at fixed positions. For example, "Feb 14 2021" gives "Feb" → index 1 →
    // "02", day "14", and year "2021", which makes 20210214.
    QString month = compileDate.mid(0, 3);
    const int monthIndex = months.indexOf(month);
    // An unknown month keeps its three letters, so the final toUInt fails and the result is 0.
    if (monthIndex >= 0)
        month = QString::asprintf("%02d", monthIndex + 1);
    // The day of __DATE__ is padded with a space, as in " 1". Trimming and reformatting turn it
    // into "01".
    const QString day = QString::asprintf("%02u", compileDate.mid(4, 2).trimmed().toUInt());
    const QString year = compileDate.mid(7, 4);
    return (year + month + day).toUInt();
}

unsigned int CDlgAbout::buildNumber()
{
    // __DATE__ is the date this file was compiled, in the form "Mmm dd yyyy".
    return buildNumber(QStringLiteral(__DATE__));
}

} // namespace aptui
