// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/switch.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

namespace
{

QPushButton* button(aptui::Switch& sw, const char* name)
{
    // findChild returns null when no child has that name, and callers dereference the result
    // directly.
    return sw.findChild<QPushButton*>(QLatin1String(name));
}

void perform(aptui::Switch& sw, const QString& action)
{
    // Each action string maps to one call on the switch. Text after "property=" is written to the
    // string property "checked", and any unknown action fails through QFAIL, which returns from
    // this helper only.
    if (action == QLatin1String("setSwitch(true)"))
        sw.setSwitch(true);
    else if (action == QLatin1String("setSwitch(false)"))
        sw.setSwitch(false);
    else if (action == QLatin1String("switchOn"))
        sw.switchOn();
    else if (action == QLatin1String("switchOff"))
        sw.switchOff();
    else if (action.startsWith(QLatin1String("property=")))
        QVERIFY(sw.setProperty("checked", action.section(QLatin1Char('='), 1)));
    else if (action == QLatin1String("click ON"))
        QTest::mouseClick(button(sw, "m_btnON"), Qt::LeftButton);
    else if (action == QLatin1String("click OFF"))
        QTest::mouseClick(button(sw, "m_btnOFF"), Qt::LeftButton);
    else
        QFAIL(qPrintable(QStringLiteral("unknown action ") + action));
}

} // namespace

class TestSwitch : public QObject
{
    Q_OBJECT
private slots:
    void construction_data();
    void construction();
    void formConstructorStartsOff();
    void changes_data();
    void changes();
    void captionsAreAlsoToolTips();
    void buttonsFollowHeight();
};

void TestSwitch::construction_data()
{
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestSwitch::construction()
{
    QFETCH(bool, on);
    QWidget parent;
    // Passing a bool first picks the constructor that takes the starting state, unlike the
    // parent-only form tested below.
    aptui::Switch sw(on, &parent);

    QCOMPARE(sw.objectName(), QStringLiteral("Switcher"));
    // The size is fixed at 150x23 even though the switch is never shown.
    QCOMPARE(sw.size(), QSize(150, 23));
    // The "checked" property holds the text "ON" or "OFF", not a bool.
    QCOMPARE(sw.property("checked").toString(), on ? QStringLiteral("ON") : QStringLiteral("OFF"));
    auto* layout = sw.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
    QVERIFY(layout);
    QCOMPARE(layout->spacing(), 0);
    // A default QMargins is all zeros, so the layout adds neither spacing nor margin around the
    // two buttons.
    QCOMPARE(layout->contentsMargins(), QMargins());
    QPushButton* btnOn = button(sw, "m_btnON");
    QPushButton* btnOff = button(sw, "m_btnOFF");
    QVERIFY(btnOn && btnOff);
    QVERIFY(btnOn->isCheckable() && btnOff->isCheckable());
    QCOMPARE(btnOn->text(), QStringLiteral("ON"));
    QCOMPARE(btnOff->text(), QStringLiteral("OFF"));
    // The buttons show the state from the start.
    QCOMPARE(btnOn->isChecked(), on);
    // Exactly one of the two checkable buttons is checked, and it matches the starting state.
    QCOMPARE(btnOff->isChecked(), !on);
}

void TestSwitch::formConstructorStartsOff()
{
    // A parent pointer must not be taken for the "on" flag.
    QWidget parent;
    // The parent owns the switch and deletes it when the parent goes out of scope, so no delete is
    // needed here.
    auto* sw = new aptui::Switch(&parent);
    QCOMPARE(sw->parentWidget(), &parent);
    QCOMPARE(sw->property("checked").toString(), QStringLiteral("OFF"));
}

void TestSwitch::changes_data()
{
    QTest::addColumn<bool>("initial");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("final");

    // Each real change emits three signals in this order: the text in checkedChanged, then the
    // bool in signalSwitch, then signalON or signalOFF.
    const QStringList toOn{"checkedChanged(ON)", "signalSwitch(true)", "signalON"};
    const QStringList toOff{"checkedChanged(OFF)", "signalSwitch(false)", "signalOFF"};

    QTest::newRow("setSwitch on") << false << QStringList{"setSwitch(true)"} << toOn << true;
    QTest::newRow("setSwitch off") << true << QStringList{"setSwitch(false)"} << toOff << false;
    // The second setSwitch(true) finds the switch already on and emits nothing, so only one set of
    // three is recorded.
    QTest::newRow("setSwitch on twice")
        << false << QStringList{"setSwitch(true)", "setSwitch(true)"} << toOn << true;
    // Asking for the current state emits none of the four signals.
    QTest::newRow("setSwitch to current state")
        << true << QStringList{"setSwitch(true)"} << QStringList{} << true;
    QTest::newRow("switchOff then switchOn")
        << true << QStringList{"switchOff", "switchOn"} << toOff + toOn << true;
    // The lowercase text "on" still switches on, and the next rows expect "yes" to switch off and
    // "ON" to count as the current value.
    QTest::newRow("property lower-case on") << false << QStringList{"property=on"} << toOn << true;
    QTest::newRow("property current value")
        << true << QStringList{"property=ON"} << QStringList{} << true;
    QTest::newRow("property other text is off")
        << true << QStringList{"property=yes"} << toOff << false;
    // Clicking the button that is already checked emits nothing and leaves it checked.
    QTest::newRow("click checked ON") << true << QStringList{"click ON"} << QStringList{} << true;
    QTest::newRow("click checked OFF")
        << false << QStringList{"click OFF"} << QStringList{} << false;
    QTest::newRow("click OFF then ON")
        << true << QStringList{"click OFF", "click ON"} << toOff + toOn << true;
}

void TestSwitch::changes()
{
    QFETCH(bool, initial);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, expected);
    QFETCH(bool, final);

    // The explicit nullptr selects the bool constructor, and the switch lives on the stack.
    aptui::Switch sw(initial, nullptr);
    QStringList recorded;
    // The lambdas capture recorded by reference. The switch is destroyed at the end of this
    // function, which removes these connections before recorded goes away.
    connect(&sw, &aptui::Switch::checkedChanged, this,
            [&](const QString& state) { recorded << "checkedChanged(" + state + ")"; });
    connect(&sw, &aptui::Switch::signalSwitch, this, [&](bool on) {
        recorded << (on ? QStringLiteral("signalSwitch(true)")
                        : QStringLiteral("signalSwitch(false)"));
    });
    connect(&sw, &aptui::Switch::signalON, this, [&] { recorded << "signalON"; });
    connect(&sw, &aptui::Switch::signalOFF, this, [&] { recorded << "signalOFF"; });

    for (const QString& action : actions)
        perform(sw, action);

    QCOMPARE(recorded, expected);
    QCOMPARE(sw.property("checked").toString(),
             final ? QStringLiteral("ON") : QStringLiteral("OFF"));
    // Both buttons must mirror the final state, one checked and the other not, whatever action got
    // there.
    QCOMPARE(button(sw, "m_btnON")->isChecked(), final);
    QCOMPARE(button(sw, "m_btnOFF")->isChecked(), !final);
}

void TestSwitch::captionsAreAlsoToolTips()
{
    aptui::Switch sw(false, nullptr);
    QCOMPARE(button(sw, "m_btnON")->toolTip(), QStringLiteral("ON"));
    // Setting a caption changes both the button text and its tool tip.
    sw.setOnText(QStringLiteral("PAL"));
    sw.setOffText(QStringLiteral("NTSC"));
    QCOMPARE(button(sw, "m_btnON")->text(), QStringLiteral("PAL"));
    QCOMPARE(button(sw, "m_btnON")->toolTip(), QStringLiteral("PAL"));
    QCOMPARE(button(sw, "m_btnOFF")->text(), QStringLiteral("NTSC"));
    QCOMPARE(button(sw, "m_btnOFF")->toolTip(), QStringLiteral("NTSC"));
}

void TestSwitch::buttonsFollowHeight()
{
    aptui::Switch sw(true, nullptr);
    sw.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sw));

    // After resizing to 84x40, each button's minimum and maximum height are both pinned to 40, the
    // full height of the switch.
    sw.resize(84, 40);
    for (const char* name : {"m_btnON", "m_btnOFF"}) {
        QCOMPARE(button(sw, name)->minimumHeight(), 40);
        QCOMPARE(button(sw, name)->maximumHeight(), 40);
    }
}

QTEST_MAIN(TestSwitch)
#include "tst_switch.moc"
