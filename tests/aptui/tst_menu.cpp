// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/menu.h"
#include "workingfolder.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

// Twenty-nine pixels square: ten for each border, nine in the middle.
QImage shadowImage()
{
    // Blue is the base colour, so every pixel not painted below stays blue.
    QImage image(29, 29, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255));
    // Only the top-left corner turns red. The other three corners keep the blue of the edges,
    // which lets the frame test tell them apart.
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x)
            image.setPixelColor(x, y, QColor(255, 0, 0));
    }
    // The middle piece covers x and y 10..18.
    for (int y = 10; y < 19; ++y) {
        for (int x = 10; x < 19; ++x)
            image.setPixelColor(x, y, QColor(0, 255, 0));
    }
    return image;
}

// Builds the style while the working folder is dir, where the shadow image is looked up.
std::unique_ptr<aptui::Menu::CCustomStyle> styleIn(const QString& dir)
{
    // inDir stays alive through the make_unique call, so the style is constructed before it goes
    // out of scope.
    const WorkingFolder inDir(dir);
    // The custom style wraps a fresh Fusion style as its base, and the frame tests compare against
    // a separate Fusion instance.
    return std::make_unique<aptui::Menu::CCustomStyle>(QStyleFactory::create("Fusion"));
}

// Paints PE_FrameMenu over a 100 x 60 canvas for a widget named menuName, since the tests expect
// the frame drawn to depend on that name.
QImage drawMenuFrame(const QStyle& style, const QString& menuName)
{
    QWidget menu;
    menu.setObjectName(menuName);
    QImage canvas(100, 60, QImage::Format_ARGB32_Premultiplied);
    // Starting transparent means every pixel the style does not paint keeps alpha 0.
    canvas.fill(Qt::transparent);
    QStyleOption option;
    option.rect = canvas.rect();
    QPainter painter(&canvas);
    style.drawPrimitive(QStyle::PE_FrameMenu, &option, &painter, &menu);
    // The painter is ended before the image is returned, so all drawing is finished.
    painter.end();
    return canvas;
}

// Fixed palette colours let selectedItemIsHighlighted work out the expected highlight from the
// same values.
QStyleOptionMenuItem menuItem(QStyle::State state)
{
    QStyleOptionMenuItem item;
    item.rect = QRect(0, 0, 160, 24);
    item.menuItemType = QStyleOptionMenuItem::Normal;
    item.text = QStringLiteral("Open\tCtrl+O");
    item.palette.setColor(QPalette::Highlight, QColor(0, 100, 200));
    item.palette.setColor(QPalette::Window, QColor(250, 250, 250));
    item.palette.setColor(QPalette::WindowText, QColor(0, 0, 0));
    item.state = QStyle::State_Enabled | state;
    return item;
}

// A new style is built for each render outside any folder set up by styleIn.
QImage renderItem(const QStyleOptionMenuItem& item)
{
    aptui::Menu::CCustomStyle style(QStyleFactory::create("Fusion"));
    QImage canvas(item.rect.size(), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    style.drawControl(QStyle::CE_MenuItem, &item, &painter);
    painter.end();
    return canvas;
}

// Both bounds are inclusive, since QRect's right() and bottom() are the last pixel. The loop stops
// at the first pixel with any alpha.
bool paintedIn(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y).alpha() != 0)
                return true;
        }
    }
    return false;
}

} // namespace

class TestMenu : public QObject
{
    Q_OBJECT
private slots:
    void constructionMakesFramelessTranslucentPopup_data();
    void constructionMakesFramelessTranslucentPopup();
    void addMenuMakesKitSubmenus();
    void addMenuTakesExistingMenu();
    void styleMetrics();
    void mixColor_data();
    void mixColor();
    void shadowFrameIsNinePieces();
    void otherFramesAreLeftToBaseStyle_data();
    void otherFramesAreLeftToBaseStyle();
    void selectedItemIsHighlighted();
    void checkMarkOnlyWhenChecked_data();
    void checkMarkOnlyWhenChecked();
};

void TestMenu::constructionMakesFramelessTranslucentPopup_data()
{
    QTest::addColumn<bool>("withTitle");
    QTest::newRow("parent only") << false;
    QTest::newRow("title and parent") << true;
}

void TestMenu::constructionMakesFramelessTranslucentPopup()
{
    QFETCH(bool, withTitle);
    QWidget parent;
    // Both constructors are covered and must give the same popup settings.
    auto* menu =
        withTitle ? new aptui::Menu(QStringLiteral("Help"), &parent) : new aptui::Menu(&parent);

    QCOMPARE(menu->parentWidget(), &parent);
    QCOMPARE(menu->title(), withTitle ? QStringLiteral("Help") : QString());
    // The object name is "Menu" whichever constructor was used.
    QCOMPARE(menu->objectName(), QStringLiteral("Menu"));
    QCOMPARE(menu->windowType(), Qt::Popup);
    QVERIFY(menu->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(menu->testAttribute(Qt::WA_TranslucentBackground));
}

void TestMenu::addMenuMakesKitSubmenus()
{
    aptui::Menu menu(nullptr);
    // addMenu with a title returns a new aptui::Menu owned by this menu, carrying the same
    // frameless, translucent setup.
    aptui::Menu* plain = menu.addMenu(QStringLiteral("Language"));
    QVERIFY(plain);
    QCOMPARE(plain->parent(), &menu);
    QCOMPARE(plain->title(), QStringLiteral("Language"));
    QVERIFY(plain->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(plain->windowFlags().testFlag(Qt::FramelessWindowHint));

    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    const QIcon icon(pixmap);
    aptui::Menu* withIcon = menu.addMenu(icon, QStringLiteral("Skin"));
    QCOMPARE(withIcon->title(), QStringLiteral("Skin"));
    // The icon is compared by cacheKey, which checks that the same icon was kept.
    QCOMPARE(withIcon->icon().cacheKey(), icon.cacheKey());

    // Submenu actions appear in the order the submenus were added.
    const QList<QAction*> actions = menu.actions();
    QCOMPARE(actions.size(), 2);
    QCOMPARE(actions.at(0), plain->menuAction());
    QCOMPARE(actions.at(1), withIcon->menuAction());
}

void TestMenu::addMenuTakesExistingMenu()
{
    aptui::Menu menu(nullptr);
    QMenu sub(QStringLiteral("About"));
    // Given an existing QMenu, addMenu returns that menu's own action instead of building a new
    // Menu.
    QAction* action = menu.addMenu(&sub);
    QCOMPARE(action, sub.menuAction());
    QCOMPARE(menu.actions(), QList<QAction*>{action});
}

void TestMenu::styleMetrics()
{
    aptui::Menu::CCustomStyle style(QStyleFactory::create("Fusion"));
    // QStyleFactory returns a style the caller owns, which is why it is deleted by hand.
    QStyle* fusion = QStyleFactory::create("Fusion");
    QCOMPARE(style.pixelMetric(QStyle::PM_SmallIconSize), 12);
    QCOMPARE(style.pixelMetric(QStyle::PM_MenuPanelWidth), 6);
    // The horizontal margin is left to the base style, unlike the two fixed metrics above.
    QCOMPARE(style.pixelMetric(QStyle::PM_MenuHMargin),
             fusion->pixelMetric(QStyle::PM_MenuHMargin));
    delete fusion;
}

void TestMenu::mixColor_data()
{
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<int>("weight");
    QTest::addColumn<QColor>("expected");

    // The first colour takes weight percent: 255 × 50 / 100 = 127 after rounding down, for both
    // red and blue.
    QTest::newRow("half red half blue")
        << QColor(255, 0, 0) << QColor(0, 0, 255) << 50 << QColor(127, 0, 127);
    // Each share is rounded down on its own: 99 + 49, not 149.
    QTest::newRow("shares rounded down apart")
        << QColor(199, 99, 1) << QColor(99, 199, 1) << 50 << QColor(148, 148, 0);
    // Red is 200 × 30 / 100 = 60 plus 10 × 70 / 100 = 7, giving 67. Green is 30 + 14 = 44, and
    // blue is 15 + 178 = 193.
    QTest::newRow("thirty percent")
        << QColor(200, 100, 51) << QColor(10, 20, 255) << 30 << QColor(67, 44, 193);
    QTest::newRow("all first") << QColor(1, 2, 3) << QColor(200, 200, 200) << 100
                               << QColor(1, 2, 3);
    QTest::newRow("all second") << QColor(1, 2, 3) << QColor(200, 200, 200) << 0
                                << QColor(200, 200, 200);
    // Unchecked, 255 × 150 / 100 would give 382. The expected white shows the result stays at 255.
    QTest::newRow("weight above 100 kept in range")
        << QColor(255, 255, 255) << QColor(0, 0, 0) << 150 << QColor(255, 255, 255);
}

void TestMenu::mixColor()
{
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(int, weight);
    QFETCH(QColor, expected);
    QCOMPARE(aptui::Menu::CCustomStyle::mixColor(first, second, weight), expected);
}

void TestMenu::shadowFrameIsNinePieces()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The file name box-shadow.png is where the style is expected to find its shadow image.
    QVERIFY(shadowImage().save(dir.filePath("box-shadow.png")));
    const auto style = styleIn(dir.path());

    // Only a widget named "CustomMenu" gets the nine-piece shadow.
    const QImage frame = drawMenuFrame(*style, QStringLiteral("CustomMenu"));
    // Corners keep their ten pixels, the middle piece stretches over the rest.
    QCOMPARE(frame.pixelColor(0, 0), QColor(255, 0, 0));
    // On the 100 x 60 frame the top-left corner covers 0..9 unscaled, and the stretched middle
    // spans 10..89 by 10..49.
    QCOMPARE(frame.pixelColor(9, 9), QColor(255, 0, 0));
    QCOMPARE(frame.pixelColor(10, 10), QColor(0, 255, 0));
    QCOMPARE(frame.pixelColor(50, 30), QColor(0, 255, 0));
    QCOMPARE(frame.pixelColor(89, 49), QColor(0, 255, 0));
    // The top edge and the bottom-right corner come out blue, because only the top-left corner of
    // the source image was red.
    QCOMPARE(frame.pixelColor(50, 5), QColor(0, 0, 255));
    QCOMPARE(frame.pixelColor(95, 55), QColor(0, 0, 255));
}

void TestMenu::otherFramesAreLeftToBaseStyle_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<QString>("menuName");
    // The base style is expected both when the widget has another name and when the image file is
    // missing.
    QTest::newRow("other menu") << true << QStringLiteral("Menu");
    QTest::newRow("image missing") << false << QStringLiteral("CustomMenu");
}

void TestMenu::otherFramesAreLeftToBaseStyle()
{
    QFETCH(bool, withImage);
    QFETCH(QString, menuName);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (withImage)
        QVERIFY(shadowImage().save(dir.filePath("box-shadow.png")));
    const auto style = styleIn(dir.path());

    const QImage frame = drawMenuFrame(*style, menuName);
    QStyle* fusion = QStyleFactory::create("Fusion");
    const QImage expected = drawMenuFrame(*fusion, menuName);
    delete fusion;
    // The images must match pixel for pixel.
    QCOMPARE(frame, expected);
}

void TestMenu::selectedItemIsHighlighted()
{
    const QImage selected = renderItem(menuItem(QStyle::State_Selected));
    // A 60 % mix of highlight (0, 100, 200) with window (250, 250, 250) gives 0 + 100, 60 + 100,
    // 120 + 100 = (100, 160, 220).
    QCOMPARE(selected.pixelColor(1, 1),
             aptui::Menu::CCustomStyle::mixColor(QColor(0, 100, 200), QColor(250, 250, 250), 60));

    const QImage plain = renderItem(menuItem(QStyle::State_None));
    // When not selected, the item paints no background at its corner.
    QCOMPARE(plain.pixelColor(1, 1), QColor(Qt::transparent));
}

void TestMenu::checkMarkOnlyWhenChecked_data()
{
    QTest::addColumn<bool>("exclusive");
    QTest::addColumn<bool>("checked");
    QTest::newRow("tick checked") << false << true;
    QTest::newRow("tick unchecked") << false << false;
    QTest::newRow("radio checked") << true << true;
    QTest::newRow("radio unchecked") << true << false;
}

void TestMenu::checkMarkOnlyWhenChecked()
{
    QFETCH(bool, exclusive);
    QFETCH(bool, checked);
    QStyleOptionMenuItem item = menuItem(QStyle::State_None);
    item.checkType =
        exclusive ? QStyleOptionMenuItem::Exclusive : QStyleOptionMenuItem::NonExclusive;
    item.checked = checked;

    // The mark sits in the twelve-pixel column left of the text.
    const QImage image = renderItem(item);
    // The checked area covers x 4..15 and y 6..17. Any visible pixel there counts as a mark, for
    // tick and radio alike.
    QCOMPARE(paintedIn(image, QRect(4, 6, 12, 12)), checked);
}

QTEST_MAIN(TestMenu)
#include "tst_menu.moc"
