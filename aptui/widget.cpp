// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "widget.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOption>

namespace aptui
{

Widget::Widget(QWidget* parent) : QWidget(parent) {}

bool Widget::event(QEvent* event)
{
    // "Clicked" means pressed: callers react before the button comes up.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit signalMouseClicked();
        break;
    case QEvent::MouseButtonDblClick:
        emit signalDoubleClicked();
        break;
    case QEvent::Enter:
        emit signalMouseEnter();
        break;
    case QEvent::Leave:
        emit signalMouseLeave();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void Widget::paintEvent(QPaintEvent* event)
{
    // Subclasses of QWidget get no style sheet background unless they draw it themselves.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace aptui
