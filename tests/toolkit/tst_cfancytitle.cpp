// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "cfancytitle.h"
#include "independentwindow.h"

#include <QDialog>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using TesselGUIToolkit::CFancyTitle;

namespace
{
// A frameless window with a caption bar along its top.
struct TitledWindow {
    // The window is the title's parent, so Qt deletes the title along with it.
    QWidget window;
    CFancyTitle* title;

    TitledWindow() : title(new CFancyTitle(&window))
    {
        // Frameless, so the caption bar is the only way to move the window; it spans the full 400
        // pixel width and is 30 pixels tall.
        window.setWindowFlags(Qt::FramelessWindowHint);
        window.setGeometry(100, 100, 400, 300);
        title->setGeometry(0, 0, 400, 30);
    }
};
} // namespace

class TestCFancyTitle : public QObject
{
    Q_OBJECT

private slots:
    // Only a left-button drag moves the window, and a maximised window never moves.
    void drag_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("moves");
        QTest::newRow("left button moves") << Qt::LeftButton << false << true;
        QTest::newRow("right button does not") << Qt::RightButton << false << false;
        QTest::newRow("maximised window stays") << Qt::LeftButton << true << false;
    }

    void drag()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, maximised);
        QFETCH(bool, moves);
        TitledWindow w;
        maximised ? w.window.showMaximized() : w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        // Confirms that the window really is maximised, so the last row cannot pass on a normal
        // window.
        QCOMPARE(w.window.isMaximized(), maximised);
        const QPoint start = w.window.pos();
        const QPoint delta(37, 21);

        // Press at (10, 10) in bar coordinates and drag by (37, 21): a movable window must end at
        // start + (37, 21), with no offset from where the press landed.
        QTest::mousePress(w.title, button, Qt::NoModifier, QPoint(10, 10));
        QTest::mouseMove(w.title, QPoint(10, 10) + delta);
        QTest::mouseRelease(w.title, button, Qt::NoModifier, QPoint(10, 10) + delta);
        QCOMPARE(w.window.pos(), moves ? start + delta : start);

        // Once released, moving the mouse over the bar leaves the window where it is.
        const QPoint afterDrag = w.window.pos();
        // A move with no button held after release must not drag the window.
        QTest::mouseMove(w.title, QPoint(100, 15));
        QCOMPARE(w.window.pos(), afterDrag);
    }

    // A double click toggles maximising only while the feature is enabled and only with the left
    // button.
    void doubleClick_data()
    {
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("enabled") << true << Qt::LeftButton << true;
        QTest::newRow("disabled") << false << Qt::LeftButton << false;
        QTest::newRow("right button") << true << Qt::RightButton << false;
    }

    void doubleClick()
    {
        QFETCH(bool, enabled);
        QFETCH(Qt::MouseButton, button);
        QFETCH(bool, toggles);
        TitledWindow w;
        w.title->SetOpenDoubleClickEnable(enabled);
        QCOMPARE(w.title->IsOpenDoubleClickEnable(), enabled);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QSignalSpy spy(w.title, &CFancyTitle::SignalWndSizeStatusChanged);

        QTest::mouseDClick(w.title, button, Qt::NoModifier, QPoint(50, 10));
        QCOMPARE(w.window.isMaximized(), toggles);
        // Each toggle emits SignalWndSizeStatusChanged exactly once.
        QCOMPARE(spy.count(), toggles ? 1 : 0);

        // The second double click restores the window, so every row ends unmaximised, and the
        // toggling row has seen two signals.
        QTest::mouseDClick(w.title, button, Qt::NoModifier, QPoint(50, 10));
        QVERIFY(!w.window.isMaximized());
        QCOMPARE(spy.count(), toggles ? 2 : 0);
    }

    void independentWindow()
    {
        using TesselGUIToolkit::GetIndependentWindow;
        QWidget top;
        auto* frame = new QWidget(&top);
        auto* leaf = new QWidget(frame);
        auto* dialog = new QDialog(leaf);
        auto* inDialog = new QWidget(dialog);

        // A plain widget resolves to its top-level ancestor, a top-level widget resolves to
        // itself, and a widget inside a QDialog resolves to the dialog.
        QCOMPARE(GetIndependentWindow(leaf), &top);
        QCOMPARE(GetIndependentWindow(&top), &top);
        QCOMPARE(GetIndependentWindow(inDialog), dialog);
        QCOMPARE(GetIndependentWindow(inDialog, "QDialog"), dialog);
        QCOMPARE(GetIndependentWindow(leaf, "QDialog"), &top); // no such window above it
        // A null widget gives null rather than failing.
        QCOMPARE(GetIndependentWindow(nullptr), nullptr);
    }
};

QTEST_MAIN(TestCFancyTitle)
#include "tst_cfancytitle.moc"
