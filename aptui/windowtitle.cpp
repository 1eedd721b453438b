// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/windowtitle.h"

#include "aptui/systemmenu.h"
#include "chboxlayout.h"
#include "cwidgetitem.h"
#include "independentwindow.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace aptui
{

// Every button is a child of the title; only the icon button never takes focus, while the other
// buttons take it on click.
WindowTitle::WindowTitle(QWidget* parent)
    : CFancyTitle(parent), m_labelTitle(new QLabel(this)),
      m_btnIcon(createButton("m_btnIcon", Qt::NoFocus)),
      m_btnMinimize(createButton("m_btnMinimize", Qt::ClickFocus)),
      m_btnMaximize(createButton("m_btnMaximize", Qt::ClickFocus)),
      m_btnClose(createButton("m_btnClose", Qt::ClickFocus)), m_systemMenu(new SystemMenu(this)),
      m_btnSystemMenu(createButton("m_btnSystemMenu", Qt::ClickFocus)),
      m_btnPlanMenu(new QPushButton(this))
{
    m_btnPlanMenu->setObjectName(QStringLiteral("pushButtonPlanMenu"));
    m_btnPlanMenu->setFixedSize(24, 24);
    m_btnPlanMenu->setFocusPolicy(Qt::ClickFocus);
    m_btnPlanMenu->setAccessibleName(tr("Plan"));
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_labelTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The caption carries the plan's name, which is the user's text and never markup.
    m_labelTitle->setTextFormat(Qt::PlainText);
    // The shortcut clicks the close button, so Alt+F4 takes the same path through closeWindow.
    m_btnClose->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    // The fixed height keeps the bar at 35 pixels whatever its layout asks for.
    setFixedHeight(35);

    auto* buttonBox = new QWidget(this);
    auto* buttonLayout = new QHBoxLayout(buttonBox);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    buttonLayout->setSpacing(0);
    // The leading stretch pushes all buttons to the right end of the box.
    buttonLayout->addStretch();
    buttonLayout->addWidget(m_btnPlanMenu);
    buttonLayout->addWidget(m_btnSystemMenu);
    // A fixed 12-pixel gap separates the two menu buttons from the window buttons.
    buttonLayout->addSpacerItem(new QSpacerItem(12, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
    buttonLayout->addWidget(m_btnMinimize);
    buttonLayout->addWidget(m_btnMaximize);
    buttonLayout->addWidget(m_btnClose);

    // The outer row holds the icon, the caption, a 5-pixel gap and the button box, with 4-pixel
    // side margins and 10 pixels between items.
    auto* layout = new TesselGUIToolkit::CHBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->setSpacing(10);
    layout->addWidget(m_btnIcon);
    auto* caption = new TesselGUIToolkit::CWidgetItem(m_labelTitle);
    caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addItem(caption);
    layout->addSpacerItem(new QSpacerItem(5, 1, QSizePolicy::Fixed, QSizePolicy::Fixed));
    layout->addWidget(buttonBox);

    // The title handles double clicks itself so the maximise button's name follows the state.
    SetOpenDoubleClickEnable(false);

    connect(m_btnClose, &QToolButton::clicked, this, &WindowTitle::closeWindow);
    connect(m_btnMinimize, &QToolButton::clicked, this, &WindowTitle::minimizeWindow);
    // Queued, so the button has finished its click before the window changes size under it.
    connect(m_btnMaximize, &QToolButton::clicked, this, &WindowTitle::maxOrRestoreWindow,
            Qt::QueuedConnection);
    connect(m_btnSystemMenu, &QToolButton::clicked, this, &WindowTitle::displaySyetemMenu);
    // The plan button is forwarded signal to signal; the title itself does nothing on it.
    connect(m_btnPlanMenu, &QPushButton::clicked, this, &WindowTitle::signalPlanMenu);
}

void WindowTitle::setTitle(const QString& title)
{
    m_labelTitle->setText(title);
}

void WindowTitle::minimizeWindow()
{
    // If no window is found, nothing happens.
    if (QWidget* window = TesselGUIToolkit::GetIndependentWindow(this))
        window->showMinimized();
}

void WindowTitle::maxOrRestoreWindow()
{
    QWidget* window = TesselGUIToolkit::GetIndependentWindow(this);
    // The button is renamed after each change, m_btnResore while maximised and m_btnMaximize
    // otherwise, so the style sheet can show each state.
    if (IsMaximized(window)) {
        ShowNormal(window, QSize());
        renameMaximizeButton("m_btnMaximize");
    } else {
        ShowMaximized(window);
        renameMaximizeButton("m_btnResore");
    }
}

void WindowTitle::closeWindow()
{
    if (QWidget* window = TesselGUIToolkit::GetIndependentWindow(this)) {
        window->close();
        // The signal goes out whatever close() returned, but only when a window was found.
        emit signalCloseApp();
    }
}

void WindowTitle::displaySyetemMenu()
{
    // The menu button only emits; m_systemMenu is not shown here.
    emit signalSystemMenu();
}

void WindowTitle::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Double clicks with other buttons are dropped without reaching the base class.
    if (event->button() != Qt::LeftButton)
        return;
    maxOrRestoreWindow();
    // SignalWndSizeStatusChanged comes only from a double click, not from the maximise button.
    emit SignalWndSizeStatusChanged();
}

// This is called from the member initialisers; the base part is already built by then, so this is
// a usable parent.
QToolButton* WindowTitle::createButton(const char* name, Qt::FocusPolicy focus)
{
    auto* button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    button->setFocusPolicy(focus);
    return button;
}

void WindowTitle::renameMaximizeButton(const char* name)
{
    m_btnMaximize->setObjectName(QLatin1String(name));
    // Style sheet rules are matched at polish time; a new name needs a fresh polish.
    QStyle* style = m_btnMaximize->style();
    style->unpolish(m_btnMaximize);
    style->polish(m_btnMaximize);
    // The repaint shows the rules matched under the new name.
    m_btnMaximize->update();
}

} // namespace aptui
