// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "devices/deviceitemwidget.h"

#include "devices/plaintexttooltip.h"

#include "ui_deviceitemwidget.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace NM_Kestrel
{

namespace
{

constexpr int kFieldWidth = 120;
constexpr int kWideFieldWidth = 200;

} // namespace

DeviceItemWidget::DeviceItemWidget(QWidget* parent, const QString& deviceType, const QString& name,
                                   FormLife formLife)
    : QWidget(parent), m_formLife(formLife), m_deviceType(deviceType), m_name(name)
{
    if (formLife == FormLife::Always)
        buildForm();
}

DeviceItemWidget::~DeviceItemWidget() = default;

void DeviceItemWidget::buildForm()
{
    if (m_ui)
        return;
    const QRect placed = geometry();
    m_ui = std::make_unique<Ui::DeviceItemWidget>();
    m_ui->setupUi(this);
    if (m_formLife == FormLife::WhileInView)
        setGeometry(placed); // where the list put the card, not the form's designed size
    connect(m_ui->m_btnDelete, &QToolButton::clicked, this,
            &DeviceItemWidget::OnDeleteButtonClicked);

    const bool isDvr = m_deviceType.toUpper() == QLatin1String("DVR");
    m_ui->m_labelDeviceTypeIconDVR->setVisible(isDvr);
    m_ui->m_labelDeviceTypeIconIPC->setVisible(!isDvr);

    // Names are the user's free text: the labels show them as plain text, the tips likewise.
    m_ui->m_labelChannelGroupName->setText(m_name);
    m_ui->m_labelChannelGroupName->setToolTip(plainTextToolTip(m_name));

    // Every widget asks to be styled once built; a card out of view is styled when shown.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    for (int index = 0; index < kFieldCount; ++index) {
        QLabel* field = fieldLabel(index);
        field->setFixedWidth(kFieldWidth);
        field->setToolTip(field->text());
    }
    showFields();
}

void DeviceItemWidget::releaseFormOutOfView()
{
    if (!m_ui || m_inView || m_formLife == FormLife::Always)
        return;
    delete layout();
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    m_ui.reset();
    m_layoutState = LayoutState::None;
}

QLabel* DeviceItemWidget::fieldLabel(int index) const
{
    QLabel* const fields[kFieldCount] = {m_ui->m_labelDeviceCounts, m_ui->m_labelDeviceBitRate,
                                         m_ui->m_labelDeviceResolution, m_ui->m_labelEncodeType,
                                         m_ui->m_labelScenceName};
    return fields[index];
}

void DeviceItemWidget::showFields()
{
    if (!m_ui)
        return;
    if (m_filling)
        showFilling(*m_filling);
    if (m_conversion)
        showConversion(*m_conversion);
    if (m_filling)
        layoutForWidth(width());
}

void DeviceItemWidget::showFilling(const Filling& filling)
{
    const auto show = [this](int index, const QString& text, bool withToolTip = true) {
        fieldLabel(index)->setText(text);
        fieldLabel(index)->setToolTip(withToolTip ? plainTextToolTip(text) : QString());
    };
    // The card's texts share the context of its form, hence translate() rather than tr().
    show(0, QCoreApplication::translate("DeviceItemWidget", "Counts : %1").arg(filling.count));
    const QString rate = QString::number(filling.bitrate, 'g', 6);
    // A group without a scene has a fixed rate and a frame rate; a scene-based one has neither.
    if (filling.scenceName.isEmpty()) {
        show(1, QCoreApplication::translate("DeviceItemWidget", "Fixted Rate : %1 kbps").arg(rate));
        show(2, QCoreApplication::translate("DeviceItemWidget", "Frame Rate : %1")
                    .arg(filling.frameRate));
        show(3, QCoreApplication::translate("DeviceItemWidget", "Resolution : %1")
                    .arg(filling.resolution));
        show(4, QCoreApplication::translate("DeviceItemWidget", "Encode Type : %1")
                    .arg(filling.encodeType));
    } else {
        show(1,
             QCoreApplication::translate("DeviceItemWidget", "Variable Rate : %1 kbps").arg(rate));
        show(2,
             QCoreApplication::translate("DeviceItemWidget", "Resolution : %1")
                 .arg(filling.resolution),
             false);
        show(3, QCoreApplication::translate("DeviceItemWidget", "Encode Type : %1")
                    .arg(filling.encodeType));
        show(4, QCoreApplication::translate("DeviceItemWidget", "Scene Type : %1")
                    .arg(filling.scenceName));
    }
    m_ui->m_labelScenceName->setVisible(true);
    m_ui->line4->setVisible(true);
}

// The tool tips keep the texts the card was filled with.
void DeviceItemWidget::showConversion(const Conversion& conversion)
{
    m_ui->m_labelDeviceResolution->setText(
        QCoreApplication::translate("DeviceItemWidget", "Frame Rate : %1")
            .arg(conversion.frameRate));
    m_ui->m_labelDeviceBitRate->setText(
        QCoreApplication::translate("DeviceItemWidget", "Fixted Rate : %1 kbps")
            .arg(QString::number(std::trunc(conversion.bitrate), 'f', 0)));
}

void DeviceItemWidget::setDeviceItemData(int count, const QString& resolution,
                                         const QString& frameRate, double bitrate, long long id,
                                         int channelGroupNumber, const QString& encodeType,
                                         const QString& scenceName)
{
    m_filling = Filling{count, resolution, frameRate, bitrate, encodeType, scenceName};
    m_conversion.reset();
    m_id = id;
    m_channelGroupNumber = channelGroupNumber;
    showFields();
}

void DeviceItemWidget::updateFrameRateAndBitrate(const QString& frameRate, double bitrate)
{
    m_conversion = Conversion{frameRate, bitrate};
    if (m_ui)
        showConversion(*m_conversion);
}

long long DeviceItemWidget::getDeviceItemId() const
{
    return m_id;
}

void DeviceItemWidget::setInView(bool inView)
{
    m_inView = inView;
    if (inView)
        buildForm();
    else if (m_ui && m_formLife == FormLife::WhileInView)
        // Not at once: the card may have left the view in the middle of one of its own clicks.
        QMetaObject::invokeMethod(this, &DeviceItemWidget::releaseFormOutOfView,
                                  Qt::QueuedConnection);
    setVisible(inView);
}

void DeviceItemWidget::setVisible(bool visible)
{
    QWidget::setVisible(visible && m_inView);
}

bool DeviceItemWidget::event(QEvent* event)
{
    if (event->type() == QEvent::PolishRequest && !m_inView)
        return true;
    return QWidget::event(event);
}

bool DeviceItemWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::PolishRequest && !m_inView)
        return true;
    return QWidget::eventFilter(watched, event);
}

void DeviceItemWidget::OnDeleteButtonClicked()
{
    setFocus();
    emit signalDeleteClicked(m_id, m_channelGroupNumber);
}

void DeviceItemWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_ui)
        layoutForWidth(event->size().width());
}

void DeviceItemWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Taken here, so the list under the card does not report the same double click again.
    event->accept();
    emit signalEditClicked(m_id);
}

void DeviceItemWidget::layoutForWidth(int width)
{
    QLabel* bitRate = m_ui->m_labelDeviceBitRate;
    QLabel* encodeType = m_ui->m_labelEncodeType;
    QLabel* lastField = m_ui->m_labelScenceName;
    // The fixed widths can ask for more than a narrow card has; a negative width is no width.
    const auto setLastFieldWidth = [lastField](int w) { lastField->setFixedWidth(std::max(0, w)); };

    if (width > 639) {
        if (m_layoutState != LayoutState::Wide) {
            moveCountAndBitrate(m_ui->m_hlayout2, m_ui->m_hlayout3);
            m_ui->line2->setVisible(true);
            m_layoutState = LayoutState::Wide;
        }
        const bool compact = width < 741;
        bitRate->setFixedWidth(compact ? kFieldWidth : kWideFieldWidth);
        encodeType->setFixedWidth(compact ? kFieldWidth : kWideFieldWidth);
        setLastFieldWidth(compact ? width - 266 : width - 426);
    } else {
        if (m_layoutState != LayoutState::Narrow) {
            moveCountAndBitrate(m_ui->m_hlayout3, m_ui->m_hlayout2);
            m_ui->line2->setVisible(false);
            m_layoutState = LayoutState::Narrow;
        }
        const bool compact = width < 460;
        bitRate->setFixedWidth(kWideFieldWidth);
        encodeType->setFixedWidth(compact ? kFieldWidth : kWideFieldWidth);
        setLastFieldWidth(compact ? width - 266 : width - 346);
    }
}

// Counts, their separator and the bitrate lead whichever row they are in.
void DeviceItemWidget::moveCountAndBitrate(QBoxLayout* from, QBoxLayout* to)
{
    QWidget* const widgets[] = {m_ui->m_labelDeviceCounts, m_ui->line1, m_ui->m_labelDeviceBitRate};
    for (int i = 0; i < 3; ++i) {
        from->removeWidget(widgets[i]);
        to->insertWidget(i, widgets[i]);
    }
}

} // namespace NM_Kestrel
