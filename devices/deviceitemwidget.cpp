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

void showField(QLabel* field, const QString& text, bool withToolTip = true)
{
    field->setText(text);
    field->setToolTip(withToolTip ? plainTextToolTip(text) : QString());
}

} // namespace

DeviceItemWidget::DeviceItemWidget(QWidget* parent, const QString& deviceType, const QString& name)
    : QWidget(parent), m_ui(std::make_unique<Ui::DeviceItemWidget>())
{
    m_ui->setupUi(this);
    connect(m_ui->m_btnDelete, &QToolButton::clicked, this,
            &DeviceItemWidget::OnDeleteButtonClicked);

    const bool isDvr = deviceType.toUpper() == QLatin1String("DVR");
    m_ui->m_labelDeviceTypeIconDVR->setVisible(isDvr);
    m_ui->m_labelDeviceTypeIconIPC->setVisible(!isDvr);

    // Names are the user's free text: the labels show them as plain text, the tips likewise.
    m_ui->m_labelChannelGroupName->setText(name);
    m_ui->m_labelChannelGroupName->setToolTip(plainTextToolTip(name));

    // Every widget asks to be styled once built; a card out of view is styled when shown.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    for (QLabel* field :
         {m_ui->m_labelDeviceCounts, m_ui->m_labelDeviceBitRate, m_ui->m_labelDeviceResolution,
          m_ui->m_labelEncodeType, m_ui->m_labelScenceName}) {
        field->setFixedWidth(kFieldWidth);
        field->setToolTip(field->text());
    }
}

DeviceItemWidget::~DeviceItemWidget() = default;

void DeviceItemWidget::setDeviceItemData(int count, const QString& resolution,
                                         const QString& frameRate, double bitrate, long long id,
                                         int channelGroupNumber, const QString& encodeType,
                                         const QString& scenceName)
{
    // The card's texts share the context of its form, hence translate() rather than tr().
    showField(m_ui->m_labelDeviceCounts,
              QCoreApplication::translate("DeviceItemWidget", "Counts : %1").arg(count));
    const QString rate = QString::number(bitrate, 'g', 6);
    // A group without a scene has a fixed rate and a frame rate; a scene-based one has neither.
    if (scenceName.isEmpty()) {
        showField(
            m_ui->m_labelDeviceBitRate,
            QCoreApplication::translate("DeviceItemWidget", "Fixted Rate : %1 kbps").arg(rate));
        showField(
            m_ui->m_labelDeviceResolution,
            QCoreApplication::translate("DeviceItemWidget", "Frame Rate : %1").arg(frameRate));
        showField(
            m_ui->m_labelEncodeType,
            QCoreApplication::translate("DeviceItemWidget", "Resolution : %1").arg(resolution));
        showField(
            m_ui->m_labelScenceName,
            QCoreApplication::translate("DeviceItemWidget", "Encode Type : %1").arg(encodeType));
    } else {
        showField(
            m_ui->m_labelDeviceBitRate,
            QCoreApplication::translate("DeviceItemWidget", "Variable Rate : %1 kbps").arg(rate));
        showField(
            m_ui->m_labelDeviceResolution,
            QCoreApplication::translate("DeviceItemWidget", "Resolution : %1").arg(resolution),
            false);
        showField(
            m_ui->m_labelEncodeType,
            QCoreApplication::translate("DeviceItemWidget", "Encode Type : %1").arg(encodeType));
        showField(
            m_ui->m_labelScenceName,
            QCoreApplication::translate("DeviceItemWidget", "Scene Type : %1").arg(scenceName));
    }
    m_ui->m_labelScenceName->setVisible(true);
    m_ui->line4->setVisible(true);

    m_id = id;
    m_channelGroupNumber = channelGroupNumber;
    layoutForWidth(width());
}

void DeviceItemWidget::updateFrameRateAndBitrate(const QString& frameRate, double bitrate)
{
    m_ui->m_labelDeviceResolution->setText(
        QCoreApplication::translate("DeviceItemWidget", "Frame Rate : %1").arg(frameRate));
    m_ui->m_labelDeviceBitRate->setText(
        QCoreApplication::translate("DeviceItemWidget", "Fixted Rate : %1 kbps")
            .arg(QString::number(std::trunc(bitrate), 'f', 0)));
}

long long DeviceItemWidget::getDeviceItemId() const
{
    return m_id;
}

void DeviceItemWidget::setInView(bool inView)
{
    m_inView = inView;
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
