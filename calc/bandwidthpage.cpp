// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "calc/bandwidthpage.h"

#include "ui_bandwidthpage.h"

namespace
{

// A count over its caption, the count in the colour of its kind.
QString countTemplate(const char* colour)
{
    // Fills only the colour now: arg with several arguments replaces in one pass, so %2 and %3
    // become the literal "%1" and "%2" and the result keeps two placeholders for fill to supply
    // value and caption later.
    return QStringLiteral("<p align=\"center\"><span style=\" font-family:'Arial'; font-size:30px; "
                          "font-weight:600; color:%1;\">%2</span><br></br>"
                          "<span style=\" font-family:'Arial'; font-size:14px; "
                          "color:#959595;\">%3</span></p>")
        .arg(QLatin1String(colour), QStringLiteral("%1"), QStringLiteral("%2"));
}

} // namespace

BandWidthPage::BandWidthPage(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::BandWidthPage>())
{
    m_ui->setupUi(this);
    m_ui->IPCLabel->hide();
    m_ui->DVRLabel->hide();
    m_ui->picLabel->hide();

    m_channelTemplate = countTemplate("#5e6fec");
    m_IPCTemplate = countTemplate("#00c8ec");
    m_DVRTemplate = countTemplate("#a2e4c4");
    m_bandWidthTemplate = QStringLiteral(
        "<p align=\"center\"><span style=\" font-family:'Arial'; font-size:72px; font-weight:600; "
        "color:#0098f8;\">%1</span><br/><span style=\" font-family:'Arial'; "
        "color:#dedede;\">----</span><br/><br/><span style=\" font-family:'Arial'; "
        "font-size:14px; color:#959595;\">%2</span></p>");

    // Zeros until the first counts arrive, so no label shows a bare placeholder.
    setChannelCount(QStringLiteral("0"));
    setIPCCount(QStringLiteral("0"));
    setDVRCount(QStringLiteral("0"));
    setBandWidthCount(QStringLiteral("0"), QStringLiteral("MB"));
}

BandWidthPage::~BandWidthPage() = default;

QString BandWidthPage::fill(const QString& pageTemplate, const QString& value,
                            const QString& caption)
{
    // Both parts are escaped so a value or caption holding "<" or "&" shows as text, and the
    // one-pass arg keeps a "%2" inside the value from being taken for the caption.
    return pageTemplate.arg(value.toHtmlEscaped(), caption.toHtmlEscaped());
}

void BandWidthPage::setChannelCount(QString value)
{
    m_ui->channelLabel->setText(fill(m_channelTemplate, value, tr("Channel Counts")));
}

void BandWidthPage::setIPCCount(QString value)
{
    m_ui->IPCLabel->setText(fill(m_IPCTemplate, value, tr("IPC Counts")));
}

void BandWidthPage::setDVRCount(QString value)
{
    m_ui->DVRLabel->setText(fill(m_DVRTemplate, value, tr("DVR Counts")));
}

void BandWidthPage::setBandWidthCount(QString value, QString unit)
{
    // The unit goes into the caption: "MB" gives "Total Band Width(MB)" under the value.
    m_ui->bandWidthLabel->setText(
        fill(m_bandWidthTemplate, value, tr("Total Band Width(%1)").arg(unit)));
}

void BandWidthPage::onSetAllCount(QString channelCount, QString IPCCount, QString DVRCount,
                                  QString bandWidth, QString unit)
{
    // The same four setters as single updates, so the labels end up as single calls would leave
    // them.
    setChannelCount(channelCount);
    setIPCCount(IPCCount);
    setDVRCount(DVRCount);
    setBandWidthCount(bandWidth, unit);
}
