// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "label.h"

#include <QEvent>

namespace aptui
{

// Nothing is shown until setStrText or setStrPunctuation is called, because only they and the text
// constructor run updateText.
Label::Label(QWidget* parent) : QLabel(parent) {}

Label::Label(const QString& text, QWidget* parent) : QLabel(parent), m_strText(text)
{
    // The shown text starts as the given text followed by the still empty punctuation.
    updateText();
}

void Label::setStrText(const QString& text)
{
    m_strText = text;
    updateText();
}

void Label::setStrPunctuation(const QString& punctuation)
{
    m_strPunctuation = punctuation;
    updateText();
}

void Label::updateText()
{
    // Each setter rebuilds the shown text from both parts, so QLabel::text() holds the joined
    // string; for example text "Name" with punctuation ":" shows "Name:".
    setText(m_strText + m_strPunctuation);
}

bool Label::event(QEvent* event)
{
    // "Clicked" means pressed: where the button comes up does not matter.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        emit SignalMouseClicked();
        break;
    case QEvent::MouseButtonDblClick:
        emit SignalDoubleClicked();
        break;
    case QEvent::Enter:
        emit SignalMouseEnter();
        break;
    case QEvent::Leave:
        emit SignalMouseLeave();
        break;
    default:
        break;
    }
    // The signal goes out before QLabel sees the event, and every event still reaches QLabel, so
    // the label keeps its normal handling and QLabel's result is returned.
    return QLabel::event(event);
}

} // namespace aptui
