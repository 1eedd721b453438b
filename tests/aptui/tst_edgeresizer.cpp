// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/edgeresizer.h"

#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <QWindow>

using aptui::EdgeResizer;

namespace
{
// Placed at x 100, y 100, 400 wide and 300 tall, so local coordinates run from 0..399 across and
// 0..299 down.
const QRect kPlaced(100, 100, 400, 300);
// The drag rows expect the resized window to stop at this size.
const QSize kLeast(300, 200);

// The window system hands the pointer to the native window, where the resizer listens.
bool sendMouse(QWidget& window, QEvent::Type type, const QPoint& local, Qt::MouseButtons buttons)
{
    // A move carries no triggering button, while presses and releases here always come from the
    // left button.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, local, local, window.mapToGlobal(local), button, buttons,
                      Qt::NoModifier);
    // windowHandle() exists only once the window has been shown, which is why init() shows it
    // before any event is sent.
    QCoreApplication::sendEvent(window.windowHandle(), &event);
    // The result tells a caller whether something consumed the event, and dragsEdges relies on it
    // to confirm that the press was taken.
    return event.isAccepted();
}
} // namespace

class TestEdgeResizer : public QObject
{
    Q_OBJECT

private:
    // Rebuilt by init() and deleted by cleanup() for every test and data row, so each row starts
    // from kPlaced.
    QWidget* m_window = nullptr;

private slots:
    void init()
    {
        m_window = new QWidget;
        // Without a frame the window system draws no border to grab, so resizing falls to the
        // EdgeResizer.
        m_window->setWindowFlags(Qt::FramelessWindowHint);
        m_window->setMinimumSize(kLeast);
        m_window->setGeometry(kPlaced);
        m_window->show();
        // Geometry and the native window must be in place before the first event is sent.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        // The resizer is parented to the window and dies with it in cleanup().
        // pressesNotOnAnEdgePassThrough finds it again through findChild.
        new EdgeResizer(m_window);
    }

    void cleanup() { delete m_window; }

    // Where the window system does not resize it, the window follows the pointer itself, the
    // opposite edges stay put, and it never goes below its minimum size.
    void dragsEdges_data()
    {
        QTest::addColumn<QPoint>("press");
        QTest::addColumn<QPoint>("moveBy");
        QTest::addColumn<QRect>("resized");
        // A press at x 398 grabs only the right edge. Moving by 50, 40 widens the window by 50,
        // and the 40 down is ignored.
        QTest::newRow("right edge")
            << QPoint(398, 150) << QPoint(50, 40) << QRect(100, 100, 450, 300);
        // The left edge moves from 100 to 70, so the width grows to 430 while the right edge stays
        // at 500.
        QTest::newRow("left edge") << QPoint(1, 150) << QPoint(-30, 0) << QRect(70, 100, 430, 300);
        // Moving down by 500 would leave a height of -200. The height stops at the minimum of 200
        // instead, so the top lands at 400 - 200 = 200 and the bottom stays at 400.
        QTest::newRow("top edge, below the minimum")
            << QPoint(200, 0) << QPoint(0, 500) << QRect(100, 200, 400, 200);
        QTest::newRow("bottom-right corner")
            << QPoint(399, 299) << QPoint(20, 30) << QRect(100, 100, 420, 330);
        // Both dimensions stop at the 300 x 200 minimum, anchored at the unmoved bottom-right
        // corner (500, 400), which puts the top-left at 200, 200.
        QTest::newRow("top-left corner, below the minimum")
            << QPoint(2, 2) << QPoint(300, 300) << QRect(200, 200, 300, 200);
    }

    void dragsEdges()
    {
        QFETCH(QPoint, press);
        QFETCH(QPoint, moveBy);
        QFETCH(QRect, resized);
        // The press must be accepted, showing that the resizer took it.
        QVERIFY(sendMouse(*m_window, QEvent::MouseButtonPress, press, Qt::LeftButton));
        sendMouse(*m_window, QEvent::MouseMove, press + moveBy, Qt::LeftButton);
        sendMouse(*m_window, QEvent::MouseButtonRelease, press + moveBy, Qt::NoButton);
        QCOMPARE(m_window->geometry(), resized);

        // The drag ended with the release: a later move changes nothing.
        sendMouse(*m_window, QEvent::MouseMove, QPoint(200, 150), Qt::NoButton);
        QCOMPARE(m_window->geometry(), resized);
    }

    void pointerShowsTheEdge_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<int>("shape");
        QTest::newRow("left") << QPoint(0, 150) << int(Qt::SizeHorCursor);
        QTest::newRow("bottom") << QPoint(200, 299) << int(Qt::SizeVerCursor);
        QTest::newRow("top-left") << QPoint(0, 0) << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right") << QPoint(399, 0) << int(Qt::SizeBDiagCursor);
    }

    void pointerShowsTheEdge()
    {
        QFETCH(QPoint, at);
        QFETCH(int, shape);
        // Hovering without a button must set the cursor shape that matches the edge or corner
        // under the pointer.
        sendMouse(*m_window, QEvent::MouseMove, at, Qt::NoButton);
        QCOMPARE(int(m_window->cursor().shape()), shape);
        // Back in the middle, the arrow returns, so the edge cursor does not stick.
        sendMouse(*m_window, QEvent::MouseMove, QPoint(200, 150), Qt::NoButton);
        QCOMPARE(m_window->cursor().shape(), Qt::ArrowCursor);
    }

    // Inside, and whenever the window cannot be resized, a press belongs to the content.
    void pressesNotOnAnEdgePassThrough()
    {
        // Nothing sits under the centre, so the press lands on the window itself and the window
        // must still keep its geometry.
        QCOMPARE(m_window->childAt(QPoint(200, 150)), nullptr);
        sendMouse(*m_window, QEvent::MouseButtonPress, QPoint(200, 150), Qt::LeftButton);
        sendMouse(*m_window, QEvent::MouseMove, QPoint(250, 150), Qt::LeftButton);
        QCOMPARE(m_window->geometry(), kPlaced);

        // A fixed size makes the minimum equal the maximum, and then even a corner reports no
        // edges.
        m_window->setFixedSize(kPlaced.size());
        const EdgeResizer* resizer = m_window->findChild<EdgeResizer*>();
        QCOMPARE(resizer->edgesAt(QPoint(0, 0)), Qt::Edges());
        // The size limits are lifted again so that only the maximized state can explain the empty
        // result below.
        m_window->setMinimumSize(kLeast);
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        m_window->showMaximized();
        QCOMPARE(resizer->edgesAt(QPoint(0, 0)), Qt::Edges());
    }
};

QTEST_MAIN(TestEdgeResizer)
#include "tst_edgeresizer.moc"
