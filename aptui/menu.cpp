// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "menu.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <qdrawutil.h>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace aptui
{

Menu::Menu(QWidget* parent) : QMenu(parent)
{
    // Qt::Popup keeps the pop-up behaviour of a menu while FramelessWindowHint drops the native
    // frame; with the translucent background, only what the style sheet paints shows.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("Menu"));
}

// Delegating keeps the window flags, the translucency and the object name the same for both
// constructors.
Menu::Menu(const QString& title, QWidget* parent) : Menu(parent)
{
    setTitle(title);
}

Menu* Menu::addMenu(const QString& title)
{
    // The submenu is a child of this menu, so it is deleted with it, and its menu action goes
    // after this menu's existing actions.
    auto* menu = new Menu(title, this);
    addAction(menu->menuAction());
    return menu;
}

Menu* Menu::addMenu(const QIcon& icon, const QString& title)
{
    // Built on the title overload, so the icon lands on the same submenu whose action is already
    // in this menu.
    Menu* menu = addMenu(title);
    menu->setIcon(icon);
    return menu;
}

bool Menu::event(QEvent* event)
{
#ifdef Q_OS_WIN
    // The system shadow would show around the skinned, translucent frame. The window class
    // is shared by every menu of the process, so clearing its shadow bit once is enough;
    // the flag drops first because winId() may deliver this event again.
    static bool s_shadowPending = true;
    // WinIdChange arrives when the native handle is made or replaced, the first moment the window
    // class can be reached.
    if (event->type() == QEvent::WinIdChange && s_shadowPending) {
        s_shadowPending = false;
        const HWND hwnd = reinterpret_cast<HWND>(winId());
        const DWORD classStyle = GetClassLongW(hwnd, GCL_STYLE);
        // Only the CS_DROPSHADOW bit is cleared; every other class style bit is written back
        // unchanged.
        SetClassLongW(hwnd, GCL_STYLE, static_cast<LONG>(classStyle & ~DWORD(CS_DROPSHADOW)));
    }
#endif
    return QMenu::event(event);
}

namespace
{

// The shadow image is cut into nine pieces at these offsets on both axes.
constexpr int kShadowCutLow = 10;
// Cutting at 10 and 19 leaves a 9-pixel middle band on each axis; for a 40 by 40 image the fixed
// borders are 10 on the left and top and 21 on the right and bottom.
constexpr int kShadowCutHigh = 19;

// Horizontal room around the parts of a menu item.
constexpr int kItemMargin = 4;
// kItemMargin is the gap at each end of an item; kItemSpacing separates the icon column from the
// text and the text from the submenu arrow.
constexpr int kItemSpacing = 6;

} // namespace

// The image comes from a relative file name; if it fails to load, the pixmap is null with width 0,
// so hasShadow is false and menus keep the base style's frame.
Menu::CCustomStyle::CCustomStyle(QStyle* style)
    : QProxyStyle(style), m_shadow(QStringLiteral("box-shadow.png"))
{
}

int Menu::CCustomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                    const QWidget* widget) const
{
    switch (metric) {
    // This size is also the smallest width of the icon column and the size of the submenu arrow in
    // drawMenuItem.
    case PM_SmallIconSize:
        return 12;
    case PM_MenuPanelWidth:
        // The panel width is the frame QMenu reserves on every side of its items, which is the
        // area the shadow frame is painted into.
        return 6;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

void Menu::CCustomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    // Only widgets whose object name is exactly "CustomMenu" get the shadow, and only when the
    // image can be cut; every other frame goes to the base style.
    if (element == PE_FrameMenu && widget && widget->objectName() == QLatin1String("CustomMenu") &&
        hasShadow()) {
        drawShadowFrame(option->rect, painter);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void Menu::CCustomStyle::drawControl(ControlElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const
{
    // qstyleoption_cast gives null for an option of another type, so a CE_MenuItem that does not
    // carry a menu item option still goes to the base style.
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element == CE_MenuItem && item) {
        drawMenuItem(*item, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QColor Menu::CCustomStyle::mixColor(const QColor& first, const QColor& second, int weight)
{
    // Out-of-range weights would give channels outside 0..255.
    const int a = qBound(0, weight, 100);
    // Each share is rounded down on its own; for weight 25, x 0 and y 255 the result is 0 + 19125
    // / 100 = 191.
    const auto mix = [a](int x, int y) { return a * x / 100 + y * (100 - a) / 100; };
    return QColor(mix(first.red(), second.red()), mix(first.green(), second.green()),
                  mix(first.blue(), second.blue()));
}

// Both sides must be at least kShadowCutHigh pixels, so width - 19 and height - 19 are never
// negative; an 18-pixel-wide image gives false.
bool Menu::CCustomStyle::hasShadow() const
{
    // An image too small to be cut would give negative border widths.
    return m_shadow.width() >= kShadowCutHigh && m_shadow.height() >= kShadowCutHigh;
}

void Menu::CCustomStyle::drawShadowFrame(const QRect& rect, QPainter* painter) const
{
    // The margins are 10 on the left and top and (size - 19) on the right and bottom, so only the
    // band between the two cuts is stretched over the frame.
    const QMargins borders(kShadowCutLow, kShadowCutLow, m_shadow.width() - kShadowCutHigh,
                           m_shadow.height() - kShadowCutHigh);
    // The save and restore keep any painter change made by qDrawBorderPixmap from reaching later
    // drawing.
    painter->save();
    qDrawBorderPixmap(painter, rect, borders, m_shadow);
    painter->restore();
}

void Menu::CCustomStyle::drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter,
                                      const QWidget* widget) const
{
    const QPalette& palette = item.palette;
    const QRect& rect = item.rect;
    const bool enabled = item.state & State_Enabled;
    // A disabled item is never drawn as selected, even when its state has State_Selected.
    const bool selected = enabled && (item.state & State_Selected);

    painter->save();
    // A separator is only a line in 25% text colour over 75% window colour, across the item minus
    // the margins at its vertical centre; it restores before its early return so save and restore
    // stay paired.
    if (item.menuItemType == QStyleOptionMenuItem::Separator) {
        painter->setPen(
            mixColor(palette.color(QPalette::WindowText), palette.color(QPalette::Window), 25));
        const int y = rect.center().y();
        painter->drawLine(rect.left() + kItemMargin, y, rect.right() - kItemMargin, y);
        painter->restore();
        return;
    }

    if (selected) {
        // The selection fill is 60% highlight and 40% window colour.
        painter->fillRect(rect, mixColor(palette.color(QPalette::Highlight),
                                         palette.color(QPalette::Window), 60));
    }
    // Disabled items take the Disabled colour group; selected enabled items take HighlightedText,
    // and all others take WindowText.
    const QColor textColor =
        palette.color(enabled ? QPalette::Active : QPalette::Disabled,
                      selected ? QPalette::HighlightedText : QPalette::WindowText);

    // Left to right: a column for the icon or check mark, the text, the shortcut, the arrow.
    const int iconSize = proxy()->pixelMetric(PM_SmallIconSize, &item, widget);
    // The column is as wide as the item's maxIconWidth, but never narrower than the 12-pixel icon
    // size.
    const int column = qMax(item.maxIconWidth, iconSize);
    const QRect columnRect(rect.left() + kItemMargin, rect.top(), column, rect.height());
    // The icon square is centred in the column in left-to-right terms and then mirrored by
    // visualRect for right-to-left items.
    const QRect iconRect = visualRect(
        item.direction, rect,
        alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(iconSize, iconSize), columnRect));
    // The checked flag counts only for checkable items.
    const bool checked = item.checkType != QStyleOptionMenuItem::NotCheckable && item.checked;
    if (!item.icon.isNull()) {
        const QIcon::Mode mode =
            !enabled ? QIcon::Disabled : (selected ? QIcon::Active : QIcon::Normal);
        item.icon.paint(painter, iconRect, Qt::AlignCenter, mode, checked ? QIcon::On : QIcon::Off);
        if (checked) {
            painter->setPen(textColor);
            // A checked item with an icon gets a frame instead of a mark; because the outline
            // grows right and down by the pen width, moving the top-left corner one pixel out puts
            // the frame just around the icon.
            painter->drawRect(iconRect.adjusted(-1, -1, 0, 0));
        }
    } else if (checked) {
        // A checked item without an icon gets a drawn mark in the icon square.
        drawCheck(item, iconRect, textColor, painter);
    }

    // Submenu items keep room for the arrow at the right: 12 + 6 = 18 pixels.
    const int arrowWidth =
        item.menuItemType == QStyleOptionMenuItem::SubMenu ? iconSize + kItemSpacing : 0;
    // The text area starts kItemSpacing after the column; with rect.left 0 and a 12-pixel column,
    // the column spans 4..15 and the text starts at 22.
    const QRect textRect(QPoint(columnRect.right() + 1 + kItemSpacing, rect.top()),
                         QPoint(rect.right() - kItemMargin - arrowWidth, rect.bottom()));
    // The part after a tab is the shortcut; without a tab, indexOf gives -1 and left(-1) returns
    // the whole text.
    const qsizetype tab = item.text.indexOf(QLatin1Char('\t'));
    // Mnemonic markers are underlined only when the style hint asks for it; the shortcut part is
    // drawn without this flag.
    const int mnemonic = proxy()->styleHint(SH_UnderlineShortcut, &item, widget)
                             ? Qt::TextShowMnemonic
                             : Qt::TextHideMnemonic;
    painter->setFont(item.font);
    painter->setPen(textColor);
    painter->drawText(visualRect(item.direction, rect, textRect),
                      Qt::AlignVCenter | visualAlignment(item.direction, Qt::AlignLeft) |
                          Qt::TextSingleLine | mnemonic,
                      item.text.left(tab));
    if (tab >= 0) {
        // The shortcut uses the same area, aligned to its far end, so both strings are mirrored
        // together for right-to-left items.
        painter->drawText(visualRect(item.direction, rect, textRect),
                          Qt::AlignVCenter | visualAlignment(item.direction, Qt::AlignRight) |
                              Qt::TextSingleLine,
                          item.text.mid(tab + 1));
    }

    if (arrowWidth > 0) {
        // The copy leaves the caller's option untouched, and the arrow is drawn through proxy() so
        // a style on top of this one can change it.
        QStyleOptionMenuItem arrow = item;
        // The right edge is inclusive, hence the +1; for rect.right 199 the arrow spans 184..195,
        // ending at 199 - kItemMargin.
        const QRect arrowRect(rect.right() - kItemMargin - iconSize + 1, rect.top(), iconSize,
                              rect.height());
        arrow.rect = visualRect(item.direction, rect, arrowRect);
        arrow.palette.setColor(QPalette::ButtonText, textColor);
        arrow.palette.setColor(QPalette::WindowText, textColor);
        // Right-to-left items use the left-pointing arrow.
        proxy()->drawPrimitive(item.direction == Qt::RightToLeft ? PE_IndicatorArrowLeft
                                                                 : PE_IndicatorArrowRight,
                               &arrow, painter, widget);
    }
    painter->restore();
}

void Menu::CCustomStyle::drawCheck(const QStyleOptionMenuItem& item, const QRect& rect,
                                   const QColor& color, QPainter* painter) const
{
    // Antialiasing stays on until drawMenuItem restores the painter, because drawCheck runs only
    // inside its save and restore pair.
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF box(rect);
    // Exclusive items get a filled dot inset by a quarter on each side; a 12-pixel box gives a
    // 6-pixel dot.
    if (item.checkType == QStyleOptionMenuItem::Exclusive) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(color);
        painter->drawEllipse(
            box.adjusted(box.width() / 4, box.height() / 4, -box.width() / 4, -box.height() / 4));
        return;
    }
    painter->setPen(QPen(color, 2));
    painter->setBrush(Qt::NoBrush);
    // Other checkable items get a tick through three points placed as fractions of the box; a
    // 12-pixel box at 0,0 gives (1.8,6), (4.8,9.6) and (10.2,2.4).
    const QPointF points[] = {
        {box.left() + box.width() * 0.15, box.top() + box.height() * 0.5},
        {box.left() + box.width() * 0.4, box.top() + box.height() * 0.8},
        {box.left() + box.width() * 0.85, box.top() + box.height() * 0.2},
    };
    painter->drawPolyline(points, 3);
}

} // namespace aptui
