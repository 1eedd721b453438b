// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/systemmenu.h"
#include "aptui/windowtitle.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// A frameless window carrying the caption bar, like the main window, whose close event can
// refuse the close the way a cancelled exit confirmation does.
class TitledWindow : public QWidget
{
public:
    // The caption bar is placed in a zero-margin vertical layout with a stretch below it, so it
    // sits against the top edge at its own height.
    TitledWindow() : title(new aptui::WindowTitle(this))
    {
        setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(title);
        layout->addStretch();
        resize(640, 400);
    }

    QToolButton* button(const char* name) const
    {
        return title->findChild<QToolButton*>(QLatin1String(name));
    }

    aptui::WindowTitle* title;
    // closeEvents counts every close event the window receives, and acceptClose decides whether
    // each one is accepted.
    int closeEvents = 0;
    bool acceptClose = true;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        ++closeEvents;
        // Refusing the event keeps the window open, as a cancelled exit confirmation does.
        event->setAccepted(acceptClose);
    }
};

} // namespace

class TestWindowTitle : public QObject
{
    Q_OBJECT
private slots:
    void layout();
    void maximiseAndRestoreRenameTheButton_data();
    void maximiseAndRestoreRenameTheButton();
    void otherDoubleClicksDoNothing();
    void closeReachesTheWindow_data();
    void closeReachesTheWindow();
    void minimiseAndSystemMenu();
};

void TestWindowTitle::layout()
{
    TitledWindow window;
    window.title->setTitle("Kestrel");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* title = window.title;
    QCOMPARE(title->height(), 35);
    QCOMPARE(title->findChild<QLabel*>("m_labelTitle")->text(), "Kestrel");
    QCOMPARE(window.button("m_btnIcon")->focusPolicy(), Qt::NoFocus);
    // The icon button sits 4 pixels from the left edge and never takes keyboard focus.
    QCOMPARE(window.button("m_btnIcon")->x(), 4);

    // The window buttons sit at the right edge, the system-menu button 12 pixels before them.
    const QStringList order{"m_btnSystemMenu", "m_btnMinimize", "m_btnMaximize", "m_btnClose"};
    QList<QRect> frames;
    for (const QString& name : order) {
        QToolButton* button = window.button(qPrintable(name));
        QCOMPARE(button->size(), QSize(24, 24));
        QCOMPARE(button->focusPolicy(), Qt::ClickFocus);
        // Frames are taken in caption coordinates so that neighbouring buttons can be compared
        // even though they may have different parents.
        frames << QRect(button->mapTo(title, QPoint(0, 0)), button->size());
    }
    // QRect::right() is left plus width minus one, so right() + 1 is the first pixel after a
    // button. For example, a button at x 500 with width 24 has right() 523, so minimise would
    // start at 524 + 12 = 536.
    QCOMPARE(frames[0].right() + 1 + 12, frames[1].left());
    QCOMPARE(frames[1].right() + 1, frames[2].left());
    QCOMPARE(frames[2].right() + 1, frames[3].left());
    // The close button ends 4 pixels before the caption's right edge, mirroring the icon's inset
    // on the left.
    QCOMPARE(frames[3].right() + 1, title->width() - 4);
    QVERIFY(title->findChild<aptui::SystemMenu*>()->isHidden());

    // The plan menu's button stands right before the system-menu button.
    auto* plan = title->findChild<QPushButton*>("pushButtonPlanMenu");
    QVERIFY(plan);
    QCOMPARE(plan, title->planMenuButton());
    QCOMPARE(plan->size(), QSize(24, 24));
    QCOMPARE(plan->focusPolicy(), Qt::ClickFocus);
    // Mapping the point (24, 0) gives the x just past the plan button's right edge. That x must
    // equal the system-menu button's left edge, so the two buttons touch.
    QCOMPARE(plan->mapTo(title, QPoint(24, 0)).x(), frames[0].left());
}

void TestWindowTitle::maximiseAndRestoreRenameTheButton_data()
{
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("maximise button") << false;
    QTest::newRow("caption double click") << true;
}

void TestWindowTitle::maximiseAndRestoreRenameTheButton()
{
    QFETCH(bool, byDoubleClick);
    // The skin picks the button's picture by its name; a rule per name shows the re-polish.
    qApp->setStyleSheet("QToolButton#m_btnMaximize { color: #ff0000; }"
                        "QToolButton#m_btnResore { color: #0000ff; }");
    TitledWindow window;
    QSignalSpy sizeStatus(window.title, &aptui::WindowTitle::SignalWndSizeStatusChanged);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QToolButton* button = window.button("m_btnMaximize");
    QCOMPARE(button->palette().color(QPalette::ButtonText), QColor("#ff0000"));

    const auto toggle = [&] {
        // The double click lands at (200, 10), inside the 640-pixel-wide caption and away from the
        // button group on the right.
        if (byDoubleClick)
            QTest::mouseDClick(window.title, Qt::LeftButton, {}, QPoint(200, 10));
        else
            QTest::mouseClick(button, Qt::LeftButton);
    };

    toggle();
    // QTRY_VERIFY waits because the window system may apply the maximise later.
    QTRY_VERIFY(window.isMaximized());
    QCOMPARE(button->objectName(), "m_btnResore");
    QCOMPARE(button->palette().color(QPalette::ButtonText), QColor("#0000ff"));

    toggle();
    QTRY_VERIFY(!window.isMaximized());
    QCOMPARE(button->objectName(), "m_btnMaximize");
    QCOMPARE(button->palette().color(QPalette::ButtonText), QColor("#ff0000"));
    // SignalWndSizeStatusChanged fires only for caption double clicks, once per toggle, so two
    // toggles give 2; the button route gives 0.
    QCOMPARE(sizeStatus.count(), byDoubleClick ? 2 : 0);
    // Clearing the application-wide style sheet keeps these colours out of later tests in the same
    // run.
    qApp->setStyleSheet(QString());
}

void TestWindowTitle::otherDoubleClicksDoNothing()
{
    TitledWindow window;
    QSignalSpy sizeStatus(window.title, &aptui::WindowTitle::SignalWndSizeStatusChanged);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Right and middle double clicks must neither maximise nor rename the button.
    QTest::mouseDClick(window.title, Qt::RightButton, {}, QPoint(200, 10));
    QTest::mouseDClick(window.title, Qt::MiddleButton, {}, QPoint(200, 10));
    QCoreApplication::processEvents();
    QVERIFY(!window.isMaximized());
    QCOMPARE(window.button("m_btnMaximize")->objectName(), "m_btnMaximize");
    QCOMPARE(sizeStatus.count(), 0);
}

void TestWindowTitle::closeReachesTheWindow_data()
{
    QTest::addColumn<bool>("byShortcut");
    QTest::addColumn<bool>("acceptClose");
    QTest::newRow("close button, close refused") << false << false;
    QTest::newRow("close button, close accepted") << false << true;
    QTest::newRow("Alt+F4, close refused") << true << false;
    QTest::newRow("Alt+F4, close accepted") << true << true;
}

void TestWindowTitle::closeReachesTheWindow()
{
    QFETCH(bool, byShortcut);
    QFETCH(bool, acceptClose);
    TitledWindow window;
    window.acceptClose = acceptClose;
    QSignalSpy closeApp(window.title, &aptui::WindowTitle::signalCloseApp);
    window.show();
    window.activateWindow();
    // The window must be active so that Alt+F4 from keyClick reaches it.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    if (byShortcut)
        QTest::keyClick(&window, Qt::Key_F4, Qt::AltModifier);
    else
        QTest::mouseClick(window.button("m_btnClose"), Qt::LeftButton);
    // signalCloseApp fires once whether or not the window accepts the close. Only a refused close
    // leaves the window visible.
    QTRY_COMPARE(window.closeEvents, 1);
    QCOMPARE(closeApp.count(), 1);
    QCOMPARE(window.isVisible(), !acceptClose);
}

void TestWindowTitle::minimiseAndSystemMenu()
{
    TitledWindow window;
    QSignalSpy systemMenu(window.title, &aptui::WindowTitle::signalSystemMenu);
    QSignalSpy planMenu(window.title, &aptui::WindowTitle::signalPlanMenu);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(window.button("m_btnSystemMenu"), Qt::LeftButton);
    QCOMPARE(systemMenu.count(), 1);
    QCOMPARE(planMenu.count(), 0);
    // The system-menu button and the plan button each emit only their own signal, and neither one
    // minimises the window.
    QTest::mouseClick(window.title->planMenuButton(), Qt::LeftButton);
    QCOMPARE(planMenu.count(), 1);
    QCOMPARE(systemMenu.count(), 1);
    QVERIFY(!window.isMinimized());

    QTest::mouseClick(window.button("m_btnMinimize"), Qt::LeftButton);
    QVERIFY(window.isMinimized());
    // Minimising sends no close event to the window.
    QCOMPARE(window.closeEvents, 0);
}

QTEST_MAIN(TestWindowTitle)
#include "tst_windowtitle.moc"
