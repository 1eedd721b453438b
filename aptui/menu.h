// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef APTUI_MENU_H
#define APTUI_MENU_H

#include <QMenu>
#include <QPixmap>
#include <QProxyStyle>

class QStyleOptionMenuItem;

namespace aptui
{

// A frameless, translucent pop-up menu; the skin's style sheet gives it its whole look.
class Menu : public QMenu
{
    Q_OBJECT
public:
    class CCustomStyle;

    explicit Menu(QWidget* parent = nullptr);
    explicit Menu(const QString& title, QWidget* parent = nullptr);

    using QMenu::addMenu;
    // Submenus made here are kit menus too, so they share the look.
    Menu* addMenu(const QString& title);
    Menu* addMenu(const QIcon& icon, const QString& title);

protected:
    bool event(QEvent* event) override;
};

// Menu style that draws a nine-piece shadow image as the frame of menus named "CustomMenu".
class Menu::CCustomStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit CCustomStyle(QStyle* style = nullptr);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // Per channel: weight% of first plus (100 - weight)% of second, each share rounded down.
    static QColor mixColor(const QColor& first, const QColor& second, int weight);

private:
    bool hasShadow() const;
    void drawShadowFrame(const QRect& rect, QPainter* painter) const;
    void drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter,
                      const QWidget* widget) const;
    void drawCheck(const QStyleOptionMenuItem& item, const QRect& rect, const QColor& color,
                   QPainter* painter) const;

    QPixmap m_shadow;
};

} // namespace aptui

#endif // APTUI_MENU_H
