// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef APTUI_COVERWIDGET_H
#define APTUI_COVERWIDGET_H

#include "aptui/widget.h"

class QHBoxLayout;

namespace aptui
{

// The veil laid over a window while a modal dialog runs; the skin gives "m_cover" its look.
class CoverWidget : public Widget
{
    Q_OBJECT
public:
    explicit CoverWidget(QWidget* parent = nullptr);

private:
    QHBoxLayout* m_layout;
    QWidget* m_cover;
};

} // namespace aptui

#endif // APTUI_COVERWIDGET_H
