// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "coverwidget.h"

#include <QHBoxLayout>

namespace aptui
{

CoverWidget::CoverWidget(QWidget* parent)
    : Widget(parent), m_layout(new QHBoxLayout(this)), m_cover(new QWidget(this))
{
    // The widget itself paints nothing. Only m_cover, with no margins, fills it and takes the
    // skin's look.
    setAttribute(Qt::WA_TranslucentBackground);
    m_cover->setObjectName(QStringLiteral("m_cover"));
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_cover);
}

} // namespace aptui
