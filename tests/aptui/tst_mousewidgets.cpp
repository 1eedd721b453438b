// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/coverwidget.h"
#include "aptui/label.h"
#include "aptui/widget.h"

#include <QEnterEvent>
#include <QHBoxLayout>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace
{

std::unique_ptr<QWidget> makeWidget(const QString& kind)
{
    if (kind == QLatin1String("Widget"))
        return std::make_unique<aptui::Widget>();
    if (kind == QLatin1String("CoverWidget"))
        return std::make_unique<aptui::CoverWidget>();
    return std::make_unique<aptui::Label>();
}

void sendEvent(QWidget* widget, QEvent::Type type, Qt::MouseButton button)
{
    // Using the same point for the local and window positions holds only because makeWidget gives
    // a parentless widget, so the widget is its own window; the global position comes from
    // mapToGlobal.
    const QPointF pos(2, 2);
    if (type == QEvent::Enter) {
        QEnterEvent event(pos, pos, widget->mapToGlobal(pos));
        QCoreApplication::sendEvent(widget, &event);
    } else if (type == QEvent::Leave) {
        QEvent event(QEvent::Leave);
        QCoreApplication::sendEvent(widget, &event);
    } else {
        // Press and double click report the button as still held, and a release reports none held.
        // For example, a left release sends button LeftButton with held buttons NoButton.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
        QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
}

// Names of the signals the widget's own class family adds, which fired at least once.
QStringList firedSignals(const std::vector<std::unique_ptr<QSignalSpy>>& spies)
{
    // Names come back in the order the spies were made, which is method-index order. Text from the
    // first '(' onward is cut off, so a signature such as "x(int)" compares as "x".
    QStringList fired;
    for (const auto& spy : spies) {
        if (!spy->isEmpty())
            fired << QString::fromLatin1(spy->signal()).section(QLatin1Char('('), 0, 0);
    }
    return fired;
}

} // namespace

class TestMouseWidgets : public QObject
{
    Q_OBJECT
private slots:
    void mouseSignals_data();
    void mouseSignals();
    void labelClickCountsOnPressEvenIfReleasedOutside();
    void labelShowsTextAndPunctuation();
    void widgetPaintsStyleSheetBackground();
    void coverHoldsVeilFillingIt();
};

// Each of the two widget families gets six rows and the label gets six more. The label's expected
// signal names start with a capital S, and its second press uses the middle button instead of the
// right one. A plain release expects no signal in every family.
void TestMouseWidgets::mouseSignals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QEvent::Type>("type");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QStringList>("expected");

    const QStringList none;
    for (const char* kind : {"Widget", "CoverWidget"}) {
        const QString k = QString::fromLatin1(kind);
        QTest::addRow("%s left press", kind)
            << k << QEvent::MouseButtonPress << Qt::LeftButton << QStringList{"signalMouseClicked"};
        QTest::addRow("%s right press", kind) << k << QEvent::MouseButtonPress << Qt::RightButton
                                              << QStringList{"signalMouseClicked"};
        QTest::addRow("%s release", kind)
            << k << QEvent::MouseButtonRelease << Qt::LeftButton << none;
        QTest::addRow("%s double click", kind) << k << QEvent::MouseButtonDblClick << Qt::LeftButton
                                               << QStringList{"signalDoubleClicked"};
        QTest::addRow("%s enter", kind)
            << k << QEvent::Enter << Qt::NoButton << QStringList{"signalMouseEnter"};
        QTest::addRow("%s leave", kind)
            << k << QEvent::Leave << Qt::NoButton << QStringList{"signalMouseLeave"};
    }
    const QString label = QStringLiteral("Label");
    QTest::newRow("Label left press")
        << label << QEvent::MouseButtonPress << Qt::LeftButton << QStringList{"SignalMouseClicked"};
    QTest::newRow("Label middle press") << label << QEvent::MouseButtonPress << Qt::MiddleButton
                                        << QStringList{"SignalMouseClicked"};
    QTest::newRow("Label release") << label << QEvent::MouseButtonRelease << Qt::LeftButton << none;
    QTest::newRow("Label double click") << label << QEvent::MouseButtonDblClick << Qt::LeftButton
                                        << QStringList{"SignalDoubleClicked"};
    QTest::newRow("Label enter") << label << QEvent::Enter << Qt::NoButton
                                 << QStringList{"SignalMouseEnter"};
    QTest::newRow("Label leave") << label << QEvent::Leave << Qt::NoButton
                                 << QStringList{"SignalMouseLeave"};
}

void TestMouseWidgets::mouseSignals()
{
    QFETCH(QString, kind);
    QFETCH(QEvent::Type, type);
    QFETCH(Qt::MouseButton, button);
    QFETCH(QStringList, expected);

    // makeWidget turns any kind it does not recognise into a Label, so a misspelt "Widget" or
    // "CoverWidget" row would quietly test the label.
    const std::unique_ptr<QWidget> widget = makeWidget(kind);
    // Spy on every signal the kit class declares, so a wrong extra signal shows up too.
    const QMetaObject* meta = widget->metaObject();
    // The loop climbs while the parent class is still in aptui:: and stops at the topmost aptui
    // class. A class with no aptui parent keeps its own meta-object.
    while (QByteArray(meta->superClass()->className()).startsWith("aptui::"))
        meta = meta->superClass();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    // The range from methodOffset to methodCount covers only the methods declared by that one
    // class, so signals from QWidget and QObject are left out.
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(widget.get(), meta->method(i)));
    }
    // Four signals are expected, one each for click, double click, enter and leave, as the data
    // rows name.
    QCOMPARE(spies.size(), size_t(4));

    sendEvent(widget.get(), type, button);
    // QStringList comparison depends on order, but each row expects at most one name, so any extra
    // signal fails the test.
    QCOMPARE(firedSignals(spies), expected);
}

void TestMouseWidgets::labelClickCountsOnPressEvenIfReleasedOutside()
{
    aptui::Label label(QStringLiteral("Name"));
    label.resize(80, 20);
    // The label is shown and exposed before clicking so that QTest's mouse events reach a real
    // window.
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QSignalSpy clicked(&label, &aptui::Label::SignalMouseClicked);

    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    QCOMPARE(clicked.size(), 1);
    // The point (300, 300) lies well outside the 80x20 label, yet the count stays at one, so the
    // click was counted on the press.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(300, 300));
    QCOMPARE(clicked.size(), 1);
}

void TestMouseWidgets::labelShowsTextAndPunctuation()
{
    aptui::Label empty;
    // A default-built label reports a null QString, not some placeholder text.
    QCOMPARE(empty.text(), QString());

    aptui::Label label(QStringLiteral("Channel"));
    QCOMPARE(label.text(), QStringLiteral("Channel"));
    label.setStrPunctuation(QStringLiteral(":"));
    // text() is the stored text followed by the punctuation, so "Channel" plus ":" reads
    // "Channel:".
    QCOMPARE(label.text(), QStringLiteral("Channel:"));
    // Setting strText through the meta-object property replaces only the text part and keeps the
    // punctuation.
    label.setProperty("strText", QStringLiteral("Bitrate"));
    QCOMPARE(label.text(), QStringLiteral("Bitrate:"));
    QCOMPARE(label.property("strPunctuation").toString(), QStringLiteral(":"));
    // Clearing the punctuation with a null string leaves the bare text.
    label.setStrPunctuation(QString());
    QCOMPARE(label.text(), QStringLiteral("Bitrate"));
}

void TestMouseWidgets::widgetPaintsStyleSheetBackground()
{
    // A QWidget subclass gets no style sheet background unless it paints one itself.
    QWidget window;
    window.resize(60, 40);
    auto* widget = new aptui::Widget(&window);
    widget->setGeometry(0, 0, 40, 30);
    widget->setStyleSheet(QStringLiteral("background-color: rgb(200, 10, 30);"));
    // grab() renders the window without showing it, so this test needs no exposed window.
    const QImage image = window.grab().toImage();
    // The point (20, 15) lies inside the 40x30 child, and (50, 35) lies outside it but inside the
    // 60x40 window.
    QCOMPARE(image.pixelColor(20, 15), QColor(200, 10, 30));
    QVERIFY(image.pixelColor(50, 35) != QColor(200, 10, 30));
}

void TestMouseWidgets::coverHoldsVeilFillingIt()
{
    aptui::CoverWidget cover;
    // The translucent-background attribute is already set on a fresh cover, before it is shown.
    QVERIFY(cover.testAttribute(Qt::WA_TranslucentBackground));
    auto* veil = cover.findChild<QWidget*>(QStringLiteral("m_cover"));
    QVERIFY(veil);
    QCOMPARE(veil->parentWidget(), &cover);
    QVERIFY(qobject_cast<QHBoxLayout*>(cover.layout()));

    cover.resize(300, 200);
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    // The veil can cover exactly the cover's rect only if the horizontal layout leaves no margin
    // around it.
    QCOMPARE(veil->geometry(), cover.rect());
}

QTEST_MAIN(TestMouseWidgets)
#include "tst_mousewidgets.moc"
