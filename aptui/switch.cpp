// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "switch.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>

namespace aptui
{

namespace
{

// Each side is a checkable button; its object name lets style sheets address that side, and its
// tool tip repeats the caption.
QPushButton* makeButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setToolTip(caption);
    button->setCheckable(true);
    return button;
}

// Unpolishing and then polishing makes style sheet rules match again against the widget's current
// properties.
void repolish(QWidget* widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

Switch::Switch(QWidget* parent) : Switch(false, parent) {}

// The buttons are built here, checked by nothing yet; the constructor body then puts them into the
// layout, ON first.
Switch::Switch(bool on, QWidget* parent)
    : QWidget(parent), m_layout(new QHBoxLayout(this)),
      m_btnON(makeButton(QStringLiteral("m_btnON"), tr("ON"), this)),
      m_btnOFF(makeButton(QStringLiteral("m_btnOFF"), tr("OFF"), this)), m_on(on)
{
    setObjectName(QStringLiteral("Switcher"));
    resize(150, 23);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_btnON);
    m_layout->addWidget(m_btnOFF);
    // Both buttons feed one slot, which tells the sides apart by sender().
    connect(m_btnON, &QPushButton::toggled, this, &Switch::onBtnsToggled);
    connect(m_btnOFF, &QPushButton::toggled, this, &Switch::onBtnsToggled);
    // A switch made "off" must not show its ON side pressed.
    setSwitch(m_on);
}

QString Switch::checked() const
{
    return m_on ? QStringLiteral("ON") : QStringLiteral("OFF");
}

void Switch::setChecked(const QString& state)
{
    setSwitch(state.toUpper() == QLatin1String("ON"));
}

void Switch::setOnText(const QString& text)
{
    m_btnON->setText(text);
    m_btnON->setToolTip(text);
}

void Switch::setOffText(const QString& text)
{
    m_btnOFF->setText(text);
    m_btnOFF->setToolTip(text);
}

void Switch::setSwitch(bool on)
{
    {
        // Without the blockers, setChecked would emit toggled, re-enter onBtnsToggled and call
        // setSwitch again; the blockers end at the closing brace.
        const QSignalBlocker blockOn(m_btnON);
        const QSignalBlocker blockOff(m_btnOFF);
        m_btnON->setChecked(on);
        m_btnOFF->setChecked(!on);
    }
    // Signals go out only on a real change, so the constructor's call, made with m_on already
    // equal, emits nothing, while the buttons and the repolish still run every time.
    if (on != m_on) {
        m_on = on;
        // The order is checkedChanged, then signalSwitch, then signalON or signalOFF.
        emit checkedChanged(checked());
        emit signalSwitch(m_on);
        if (m_on)
            emit signalON();
        else
            emit signalOFF();
    }
    // Style sheet rules on "checked" are only re-evaluated on a new polish.
    repolish(this);
    repolish(m_btnON);
    repolish(m_btnOFF);
    update();
}

void Switch::switchOn()
{
    setSwitch(true);
}

void Switch::switchOff()
{
    setSwitch(false);
}

// Clicking the side that is already on unchecks it, and setSwitch checks it again without emitting
// anything; a direct call has no sender and does nothing.
void Switch::onBtnsToggled(bool /*check*/)
{
    // A click on a side selects it, even when that click unchecked the button.
    if (sender() == m_btnON)
        setSwitch(true);
    else if (sender() == m_btnOFF)
        setSwitch(false);
}

void Switch::resizeEvent(QResizeEvent* event)
{
    // The buttons take the widget's full height; the layout only shares the width between them.
    m_btnON->setFixedHeight(event->size().height());
    m_btnOFF->setFixedHeight(event->size().height());
    QWidget::resizeEvent(event);
}

} // namespace aptui
