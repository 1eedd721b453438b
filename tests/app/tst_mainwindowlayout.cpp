// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "app/lanaguagemanager.h"
#include "devices/deviceitemwidget.h"
#include "mainwindow/kestrelmainpage.h"
#include "programlook.h"
#include "testdatadir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <memory>
#include <utility>

namespace
{
// Every shown widget that reaches outside the window, and every horizontal scroll bar shown, as
// "class name: geometry" lines.
QStringList cutOff(const QWidget* window)
{
    QStringList faults;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->isWindow())
            continue;
        const QRect inWindow(widget->mapTo(window, QPoint(0, 0)), widget->size());
        const auto* bar = qobject_cast<const QScrollBar*>(widget);
        if (!window->rect().contains(inWindow) || (bar && bar->orientation() == Qt::Horizontal))
            faults << QStringLiteral("%1 %2: %3,%4 %5x%6")
                          .arg(QString::fromLatin1(widget->metaObject()->className()),
                               widget->objectName())
                          .arg(inWindow.x())
                          .arg(inWindow.y())
                          .arg(inWindow.width())
                          .arg(inWindow.height());
    }
    return faults;
}
// Every text of a card that is not drawn whole where the card shows it, as "label: text" lines:
// cut by its label or by the list's view. Only the name may give up its end, with an ellipsis.
QStringList clippedCardTexts(const QWidget* window)
{
    QStringList faults;
    for (const auto* card : window->findChildren<NM_Kestrel::DeviceItemWidget*>()) {
        if (!card->isVisibleTo(window))
            continue;
        const QWidget* view = card->parentWidget();
        for (const QLabel* label : card->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(card) || label->text().isEmpty())
                continue;
            const QRect inView(label->mapTo(view, QPoint(0, 0)), label->size());
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            const bool isName = label->objectName() == QLatin1String("m_labelChannelGroupName");
            const bool wholeOrElidedName = !isName || label->text() == label->toolTip() ||
                                           label->text().endsWith(QChar(0x2026));
            if (needed > label->contentsRect().width() || !view->rect().contains(inView) ||
                !wholeOrElidedName)
                faults << QStringLiteral("%1: \"%2\" needs %3, has %4 at %5,%6 in a card %7 "
                                         "wide, a list %8 wide")
                              .arg(label->objectName(), label->text())
                              .arg(needed)
                              .arg(label->contentsRect().width())
                              .arg(inView.x())
                              .arg(inView.y())
                              .arg(card->width())
                              .arg(view->width());
        }
    }
    return faults;
}
} // namespace

class TestMainWindowLayout : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestDataDir> m_data;

private slots:
    // The program's look: its skin, style and style sheets decide the sizes.
    void initTestCase()
    {
        m_data = startProgramWithShippedData();
        QVERIFY(m_data);
        const QDir built(QStringLiteral(KESTREL_PROGRAM_DIR "/translations"));
        for (const QString& file : built.entryList({QStringLiteral("*.qm")}, QDir::Files)) {
            QFile in(built.filePath(file));
            QVERIFY(in.open(QIODevice::ReadOnly));
            QVERIFY(m_data->writeFile(QStringLiteral("translations/") + file, in.readAll()));
        }
    }

    void cleanupTestCase() { m_data.reset(); }

    void everythingShowsAtEverySize_data()
    {
        QTest::addColumn<QSize>("size"); // empty: the window's minimum size
        QTest::addColumn<int>("groups");
        QTest::newRow("minimum size") << QSize() << 2;
        QTest::newRow("1024 x 768, empty") << QSize(1024, 768) << 0;
        QTest::newRow("1024 x 768, two groups") << QSize(1024, 768) << 2;
        QTest::newRow("1366 x 768") << QSize(1366, 768) << 2;
        QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 2;
    }

    void everythingShowsAtEverySize()
    {
        QFETCH(QSize, size);
        QFETCH(int, groups);
        KestrelMainPage window;
        window.initConnections();
        window.resize(size.isEmpty() ? QSize(1024, 768) : size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.minimumWidth() <= 1024 && window.minimumHeight() <= 768);
        if (size.isEmpty()) {
            size = window.minimumSize();
            window.resize(size);
        }
        auto* add = window.findChild<QAbstractButton*>(QStringLiteral("m_btnAddDevice"));
        for (int i = 0; i < groups; ++i)
            add->click();
        QCoreApplication::processEvents();
        QCOMPARE(window.size(), size);

        const auto* scroll = window.findChild<QScrollArea*>(QStringLiteral("scrollArea"));
        QVERIFY(scroll);
        QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        const QStringList faults = cutOff(&window);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each card shows all of its fields whole in every language, at the smallest screen the
    // program is made for and at the window's minimum; a long name gives up its end.
    void cardTextsAreNotClipped_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QSize>("size"); // empty: the window's minimum size
        QTest::addColumn<QString>("name");
        for (const auto& [tag, language] :
             {std::pair{"English", 0}, std::pair{"Chinese", 1}, std::pair{"Russian", 8}}) {
            QTest::addRow("%s, 1024 x 768", tag) << language << QSize(1024, 768) << "";
            QTest::addRow("%s, minimum size", tag) << language << QSize() << "";
            QTest::addRow("%s, 1024 x 768, long name", tag)
                << language << QSize(1024, 768) << QString(60, QLatin1Char('W'));
        }
    }

    void cardTextsAreNotClipped()
    {
        QFETCH(int, language);
        QFETCH(QSize, size);
        QFETCH(QString, name);
        const apt::LanaguageManager translations(language);
        KestrelMainPage window;
        window.initConnections();
        window.resize(size.isEmpty() ? QSize(1024, 768) : size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (size.isEmpty())
            window.resize(window.minimumSize());
        if (!name.isEmpty())
            window.findChild<QLineEdit*>(QStringLiteral("m_lineEditChannelName"))->setText(name);
        auto* add = window.findChild<QAbstractButton*>(QStringLiteral("m_btnAddDevice"));
        add->click();
        add->click();
        QCoreApplication::processEvents();
        QVERIFY(!window.findChildren<NM_Kestrel::DeviceItemWidget*>().isEmpty());
        // The cards lay themselves out again as the list settles.
        QTRY_VERIFY2(clippedCardTexts(&window).isEmpty(),
                     qPrintable(clippedCardTexts(&window).join(QLatin1Char('\n'))));
    }

    // Where the window system does not resize the window (the offscreen platform), the window
    // follows the pointer itself.
    void resizesFromEdgesAndCorners_data()
    {
        QTest::addColumn<QPoint>("press"); // from the window's centre, in units of half its size
        QTest::addColumn<QPoint>("drag");
        QTest::addColumn<QRect>("change"); // of x, y, width and height
        QTest::newRow("right edge") << QPoint(1, 0) << QPoint(100, 40) << QRect(0, 0, 100, 0);
        QTest::newRow("left edge") << QPoint(-1, 0) << QPoint(-80, 0) << QRect(-80, 0, 80, 0);
        QTest::newRow("bottom right corner")
            << QPoint(1, 1) << QPoint(50, 30) << QRect(0, 0, 50, 30);
        QTest::newRow("top left corner")
            << QPoint(-1, -1) << QPoint(-20, -10) << QRect(-20, -10, 20, 10);
        // Dragged past the minimum, the edge stops there and the opposite one stays put.
        QTest::newRow("top edge past the minimum")
            << QPoint(0, -1) << QPoint(0, 500) << QRect(0, 60, 0, -60);
        QTest::newRow("inside") << QPoint(0, 0) << QPoint(100, 100) << QRect();
    }

    void resizesFromEdgesAndCorners()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, drag);
        QFETCH(QRect, change);
        KestrelMainPage window;
        window.initConnections();
        window.setGeometry(100, 100, 1100, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setMinimumSize(600, 700);
        const QRect before = window.geometry();
        // Just inside the border; the centre of the window for (0, 0).
        const QPoint at(before.width() / 2 + press.x() * (before.width() / 2 - 2),
                        before.height() / 2 + press.y() * (before.height() / 2 - 2));
        QWindow* native = window.windowHandle();
        // The pointer moves on the screen, whatever the window does under it.
        const QPoint target = native->mapToGlobal(at) + drag;
        QTest::mouseMove(native, at);
        QTest::mousePress(native, Qt::LeftButton, {}, at);
        QTest::mouseMove(native, native->mapFromGlobal(target));
        QTest::mouseRelease(native, Qt::LeftButton, {}, native->mapFromGlobal(target));
        const QRect expected(before.x() + change.x(), before.y() + change.y(),
                             before.width() + change.width(), before.height() + change.height());
        QTRY_COMPARE(window.geometry(), expected);
    }

    void maximisedWindowDoesNotResize()
    {
        KestrelMainPage window;
        window.initConnections();
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect before = window.geometry();
        const QPoint edge(before.width() - 2, before.height() / 2);
        QTest::mousePress(window.windowHandle(), Qt::LeftButton, {}, edge);
        QTest::mouseMove(window.windowHandle(), edge - QPoint(200, 0));
        QTest::mouseRelease(window.windowHandle(), Qt::LeftButton, {}, edge - QPoint(200, 0));
        QCOMPARE(window.geometry(), before);
    }
};

QTEST_MAIN(TestMainWindowLayout)
#include "tst_mainwindowlayout.moc"
