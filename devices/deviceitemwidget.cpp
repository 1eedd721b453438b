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
#include <iterator>

namespace NM_Kestrel
{

namespace
{

constexpr int kFieldWidth = 120;

// The width a label needs to show its one-line text whole. Not its size hint, which a fixed
// width given earlier raises.
int textWidth(const QLabel* label)
{
    return label->fontMetrics().horizontalAdvance(label->text()) + label->width() -
           label->contentsRect().width() + 2 * label->margin();
}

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
    m_arrangement.reset();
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
    if (m_ui) {
        showConversion(*m_conversion);
        layoutForWidth(width()); // the texts' widths have changed
    }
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
    // A name longer than its room gives up its end, shown with an ellipsis; the tip has it all.
    if (event->type() == QEvent::Resize && m_ui && watched == m_ui->m_labelChannelGroupName)
        elideName();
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
    using A = Arrangement;
    // Tried in turn; the first in which every field shows whole is taken. A wide card has one
    // row under its title, a narrow one two.
    static const A wide[] = {
        A{SecondRow, SecondRow, SecondRow, SecondRow, SecondRow},
        A{TitleLine, TitleLine, SecondRow, SecondRow, SecondRow},
    };
    static const A narrow[] = {
        A{FirstRow, FirstRow, SecondRow, SecondRow, SecondRow},
        A{FirstRow, FirstRow, FirstRow, SecondRow, SecondRow},
        A{FirstRow, FirstRow, SecondRow, SecondRow, TitleLine},
        A{TitleLine, TitleLine, FirstRow, FirstRow, SecondRow},
        A{TitleLine, TitleLine, FirstRow, SecondRow, SecondRow},
        A{TitleLine, FirstRow, FirstRow, SecondRow, SecondRow},
        A{TitleLine, FirstRow, SecondRow, SecondRow, SecondRow},
    };
    const bool isWide = width > 639;
    const A* const first = isWide ? std::begin(wide) : std::begin(narrow);
    const A* const last = isWide ? std::end(wide) : std::end(narrow);
    std::array<int, kFieldCount> widths{};
    const A* chosen = std::find_if(first, last, [&](const A& a) { return fits(a, width, widths); });
    if (chosen == last) {
        // Too narrow for any: the last arrangement, each field as wide as its text.
        chosen = last - 1;
        for (int index = 0; index < kFieldCount; ++index)
            widths[index] = textWidth(fieldLabel(index));
    }
    arrange(*chosen);
    for (int index = 0; index < kFieldCount; ++index)
        fieldLabel(index)->setFixedWidth(widths[index]);
}

bool DeviceItemWidget::fits(const Arrangement& arrangement, int width,
                            std::array<int, kFieldCount>& widths) const
{
    const QMargins margins = m_ui->m_itemContainer->contentsMargins();
    const int spacing = m_ui->m_hlayout3->spacing();
    const int row = width - margins.left() - margins.right() - spacing;
    // The title keeps its icon, the delete button and the start of the name.
    const int icon = m_ui->m_labelDeviceTypeIconDVR->isHidden()
                         ? m_ui->m_labelDeviceTypeIconIPC->maximumWidth()
                         : m_ui->m_labelDeviceTypeIconDVR->maximumWidth();
    const int kMinNameWidth = 60;
    const int title = row - icon - m_ui->m_btnDelete->maximumWidth() - 2 * spacing - kMinNameWidth;
    const int room[LineCount] = {title, row, row};
    // Measured as the style sheets have them.
    m_ui->line1->ensurePolished();
    for (int index = 0; index < kFieldCount; ++index)
        fieldLabel(index)->ensurePolished();
    const int separator = m_ui->line1->sizeHint().width() + 2 * spacing;

    // Each line as wide as its fields' texts need; columns of the usual width where there is
    // room, so that the cards of a list line up.
    for (const bool usual : {true, false}) {
        int taken[LineCount] = {0, 0, 0};
        for (int index = 0; index < kFieldCount; ++index) {
            const int needed = textWidth(fieldLabel(index));
            widths[index] = usual ? std::max(needed, kFieldWidth) : needed;
            int& line = taken[arrangement[index]];
            line += (line > 0 ? separator : 0) + widths[index];
        }
        if (std::equal(std::begin(taken), std::end(taken), std::begin(room),
                       [](int used, int available) { return used <= available; }))
            return true;
    }
    return false;
}

void DeviceItemWidget::arrange(const Arrangement& arrangement)
{
    QWidget* const separators[kFieldCount] = {nullptr, m_ui->line1, m_ui->line2, m_ui->line3,
                                              m_ui->line4};
    // A field that starts its line has no separator before it.
    for (int index = 1; index < kFieldCount; ++index) {
        const bool starts = std::find(arrangement.begin(), arrangement.begin() + index,
                                      arrangement[index]) == arrangement.begin() + index;
        separators[index]->setVisible(!starts);
    }
    if (m_arrangement == arrangement)
        return;
    m_arrangement = arrangement;
    QBoxLayout* const lines[LineCount] = {m_ui->m_hlayoutTitle, m_ui->m_hlayout2, m_ui->m_hlayout3};
    for (int index = 0; index < kFieldCount; ++index) {
        for (QBoxLayout* line : lines) {
            line->removeWidget(fieldLabel(index));
            if (separators[index])
                line->removeWidget(separators[index]);
        }
    }
    // Title fields go after the name; the rows' fields before their closing spacers.
    int next[LineCount] = {m_ui->m_hlayoutTitle->indexOf(m_ui->m_labelChannelGroupName) + 1, 0, 0};
    for (int index = 0; index < kFieldCount; ++index) {
        const Line line = arrangement[index];
        if (separators[index] && !separators[index]->isHidden())
            lines[line]->insertWidget(next[line]++, separators[index]);
        lines[line]->insertWidget(next[line]++, fieldLabel(index));
    }
}

void DeviceItemWidget::elideName()
{
    QLabel* name = m_ui->m_labelChannelGroupName;
    name->setText(
        name->fontMetrics().elidedText(m_name, Qt::ElideRight, name->contentsRect().width()));
}

} // namespace NM_Kestrel
