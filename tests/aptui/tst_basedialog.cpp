// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/basedialog.h"
#include "aptui/basetitle.h"
#include "nextmodal.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace
{

// A dialog that counts the close events it gets, to see how often a close path ran.
class CountingDialog : public aptui::BaseDialog
{
public:
    // All seven flags are true. Their order, as the checks further down read them, is app, option,
    // minimise, maximise, close, confirm and cancel.
    CountingDialog() : aptui::BaseDialog(true, true, true, true, true, true, true, nullptr) {}
    int closeEvents = 0;

protected:
    // Counts the event, then hands it to the base class so the dialog's own close handling still
    // runs.
    void closeEvent(QCloseEvent* event) override
    {
        ++closeEvents;
        aptui::BaseDialog::closeEvent(event);
    }
};

// Looks a child up by objectName and returns null when none matches. Callers that click the result
// depend on the name being right.
template <typename T> T* child(QWidget* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// Runs the dialog modally and lets drive() act on it from inside the modal loop. A dialog that
// is still open afterwards is ended with -1, so a broken path fails instead of hanging.
int runModal(QDialog& dialog, const std::function<void(QDialog*)>& drive)
{
    int result = 0;
    // The first callback is handed each dialog that is shown. Only this dialog is driven, so a
    // nested dialog is left alone.
    whileModal(
        [&dialog, drive](QDialog* shown) {
            if (shown == &dialog)
                drive(&dialog);
        },
        [&] { result = dialog.exec(); });
    return result;
}

} // namespace

class TestBaseDialog : public QObject
{
    Q_OBJECT
private slots:
    void execResult_data();
    void execResult();
    void enterAcceptsOnlyThroughConfirm_data();
    void enterAcceptsOnlyThroughConfirm();
    void bottomButtonsFollowTheirFlags_data();
    void bottomButtonsFollowTheirFlags();
    void showFlagsHideAndDisable_data();
    void showFlagsHideAndDisable();
    void titleSignalsAreForwarded_data();
    void titleSignalsAreForwarded();
    void defaultConnectionsAreMadeOnce();
    void defaultConnectionsCanBeDropped();
    void captionDoubleClickFollowsMaximiseButton_data();
    void captionDoubleClickFollowsMaximiseButton();
    void setDefaultText_data();
    void setDefaultText();
    void contentWidgetReplacesDefaultLabel();
    void fixedSizeLeavesContentTheRest_data();
    void fixedSizeLeavesContentTheRest();
    void titleAndCustomButtons();
};

void TestBaseDialog::execResult_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("expected");
    // Confirm ends the dialog with 1; cancel and the title's close button both end it with 0.
    QTest::newRow("confirm") << "btnConfirm" << 1;
    QTest::newRow("cancel") << "btnCancel" << 0;
    QTest::newRow("title close") << "btnClose" << 0;
}

void TestBaseDialog::execResult()
{
    QFETCH(QString, button);
    QFETCH(int, expected);
    // Only the close, confirm and cancel buttons are shown.
    aptui::BaseDialog dialog(false, false, false, false, true, true, true, nullptr);
    const int result = runModal(dialog, [&](QDialog* d) {
        auto* target = d->findChild<QAbstractButton*>(button);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
    });
    QCOMPARE(result, expected);
}

void TestBaseDialog::enterAcceptsOnlyThroughConfirm_data()
{
    QTest::addColumn<bool>("showConfirm");
    QTest::addColumn<bool>("showCancel");
    QTest::addColumn<int>("expected");
    QTest::newRow("confirm offered") << true << true << 1;
    // Without a confirm button, Return does not accept. The dialog is then ended by the title's
    // close button, which gives 0.
    QTest::newRow("cancel only") << false << true << 0;
    QTest::newRow("no bottom buttons") << false << false << 0;
}

void TestBaseDialog::enterAcceptsOnlyThroughConfirm()
{
    QFETCH(bool, showConfirm);
    QFETCH(bool, showCancel);
    QFETCH(int, expected);
    aptui::BaseDialog dialog(false, false, false, false, true, showConfirm, showCancel, nullptr);
    const int result = runModal(dialog, [](QDialog* d) {
        QWidget* focus = d->focusWidget();
        // Return goes to the focused widget when there is one, otherwise to the dialog itself.
        QTest::keyClick(focus ? focus : d, Qt::Key_Return);
        // A dialog that Return left open is closed from the title, so the row fails on its result
        // instead of hanging.
        if (d->isVisible())
            QTest::mouseClick(child<QToolButton>(d, "btnClose"), Qt::LeftButton);
    });
    QCOMPARE(result, expected);
}

void TestBaseDialog::bottomButtonsFollowTheirFlags_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("staysOpen");
    // `enabled` is passed as the last two flags of setEnableDefaultConnections, which govern the
    // confirm and cancel buttons. When false, a click only signals and the dialog stays open.
    QTest::newRow("confirm accepts") << "btnConfirm" << true << false;
    QTest::newRow("confirm only signals") << "btnConfirm" << false << true;
    QTest::newRow("cancel closes") << "btnCancel" << true << false;
    QTest::newRow("cancel only signals") << "btnCancel" << false << true;
}

void TestBaseDialog::bottomButtonsFollowTheirFlags()
{
    QFETCH(QString, button);
    QFETCH(bool, enabled);
    QFETCH(bool, staysOpen);
    aptui::BaseDialog dialog(false, false, false, false, true, true, true, nullptr);
    dialog.setEnableDefaultConnections(true, true, true, enabled, enabled);
    QSignalSpy confirmed(&dialog, &aptui::BaseDialog::signalConfirmButtonClicked);
    QSignalSpy cancelled(&dialog, &aptui::BaseDialog::signalCancelButtonClicked);
    dialog.show();
    QTest::mouseClick(child<QPushButton>(&dialog, qPrintable(button)), Qt::LeftButton);
    QCOMPARE(dialog.isVisible(), staysOpen);
    // Whatever the flags, one click emits exactly one of the two signals.
    QCOMPARE(confirmed.count() + cancelled.count(), 1);
    QCOMPARE(confirmed.count(), button == "btnConfirm" ? 1 : 0);
}

void TestBaseDialog::showFlagsHideAndDisable_data()
{
    QTest::addColumn<QList<bool>>("flags");
    QTest::newRow("odd ones") << QList<bool>{true, false, true, false, true, false, true};
    // The flags alternate between the two rows, so each of the seven buttons is checked both shown
    // and hidden.
    QTest::newRow("even ones") << QList<bool>{false, true, false, true, false, true, false};
}

void TestBaseDialog::showFlagsHideAndDisable()
{
    QFETCH(QList<bool>, flags);
    aptui::BaseDialog dialog(flags[0], flags[1], flags[2], flags[3], flags[4], flags[5], flags[6],
                             nullptr);
    // Button names in the order of the constructor's seven flags.
    const char* names[] = {"btnApp",   "btnOption",  "btnMin",   "btnMax",
                           "btnClose", "btnConfirm", "btnCancel"};
    for (int i = 0; i < flags.size(); ++i) {
        auto* button = child<QAbstractButton>(&dialog, names[i]);
        QVERIFY2(button, names[i]);
        // A false flag both hides the button and disables it.
        QCOMPARE(button->isHidden(), !flags[i]);
        QCOMPARE(button->isEnabled(), flags[i]);
    }
    // The dialog is frameless whatever the flags.
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
}

void TestBaseDialog::titleSignalsAreForwarded_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("app") << "btnApp" << QByteArray(SIGNAL(signalAppButtonClicked()));
    QTest::newRow("option") << "btnOption" << QByteArray(SIGNAL(signalOptionButtonClicked()));
    QTest::newRow("min") << "btnMin" << QByteArray(SIGNAL(signalMinButtonClicked()));
    QTest::newRow("max") << "btnMax" << QByteArray(SIGNAL(signalMaxButtonClicked()));
    QTest::newRow("close") << "btnClose" << QByteArray(SIGNAL(signalCloseButtonClicked()));
}

void TestBaseDialog::titleSignalsAreForwarded()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, signal);
    aptui::BaseDialog dialog(true, true, true, true, true, true, true, nullptr);
    // The title's default actions are dropped, so clicking minimise or close leaves the dialog as
    // it is while the signal is counted.
    dialog.setEnableDefaultConnections(false, false, false, true, true);
    // The spy is built from the SIGNAL string, so the signal can be a row value.
    QSignalSpy spy(&dialog, signal.constData());
    dialog.show();
    QTest::mouseClick(child<QToolButton>(&dialog, qPrintable(button)), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

void TestBaseDialog::defaultConnectionsAreMadeOnce()
{
    // The title's maximise, minimise and close buttons are all wired by the constructor, since all
    // seven flags are true.
    CountingDialog dialog;
    // The constructor has connected already; asking again must not add a second connection.
    dialog.setEnableDefaultConnections(true, true, true, true, true);
    dialog.show();

    // A doubled connection would maximise and restore again within the one click.
    QTest::mouseClick(child<QToolButton>(&dialog, "btnMax"), Qt::LeftButton);
    QVERIFY(dialog.isMaximized());
    QTest::mouseClick(child<QToolButton>(&dialog, "btnMax"), Qt::LeftButton);
    QVERIFY(!dialog.isMaximized());

    QTest::mouseClick(child<QToolButton>(&dialog, "btnMin"), Qt::LeftButton);
    QVERIFY(dialog.isMinimized());
    // Restores the dialog after minimising so the close click reaches a shown window.
    dialog.showNormal();

    QTest::mouseClick(child<QToolButton>(&dialog, "btnClose"), Qt::LeftButton);
    // Closing from the title produces exactly one close event.
    QCOMPARE(dialog.closeEvents, 1);
    QVERIFY(!dialog.isVisible());
}

void TestBaseDialog::defaultConnectionsCanBeDropped()
{
    CountingDialog dialog;
    // The first three flags off leave the maximise, minimise and close buttons without their
    // default actions.
    dialog.setEnableDefaultConnections(false, false, false, true, true);
    QSignalSpy closeClicked(&dialog, &aptui::BaseDialog::signalCloseButtonClicked);
    dialog.show();

    QTest::mouseClick(child<QToolButton>(&dialog, "btnMax"), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>(&dialog, "btnMin"), Qt::LeftButton);
    QTest::mouseClick(child<QToolButton>(&dialog, "btnClose"), Qt::LeftButton);
    QVERIFY(!dialog.isMaximized());
    QVERIFY(!dialog.isMinimized());
    QCOMPARE(dialog.closeEvents, 0);
    QVERIFY(dialog.isVisible());
    // The dialog still hears the click, to decide for itself.
    QCOMPARE(closeClicked.count(), 1);

    // Turning the flags back on restores the actions, and close again gives exactly one close
    // event.
    dialog.setEnableDefaultConnections(true, true, true, true, true);
    QTest::mouseClick(child<QToolButton>(&dialog, "btnMax"), Qt::LeftButton);
    QVERIFY(dialog.isMaximized());
    QTest::mouseClick(child<QToolButton>(&dialog, "btnClose"), Qt::LeftButton);
    QCOMPARE(dialog.closeEvents, 1);
}

void TestBaseDialog::captionDoubleClickFollowsMaximiseButton_data()
{
    QTest::addColumn<bool>("showMax");
    QTest::newRow("with maximise button") << true;
    QTest::newRow("without maximise button") << false;
}

void TestBaseDialog::captionDoubleClickFollowsMaximiseButton()
{
    QFETCH(bool, showMax);
    aptui::BaseDialog dialog(false, false, false, showMax, true, true, true, nullptr);
    dialog.show();
    auto* title = dialog.findChild<aptui::BaseTitle*>();
    // Double-clicks the middle of the title bar. The dialog maximises only when its maximise
    // button is shown.
    QTest::mouseDClick(title, Qt::LeftButton, {}, QPoint(title->width() / 2, title->height() / 2));
    QCOMPARE(dialog.isMaximized(), showMax);
}

void TestBaseDialog::setDefaultText_data()
{
    // The number of arguments to pass, which picks the overload of setDefaultText called.
    QTest::addColumn<int>("arguments");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("expected");

    // Bold adds font-weight:600 to the span, and the size is given in points.
    const QString boldTemplate = "<html><head/><body><p align=\"center\"><span style=\" "
                                 "font-size:12pt; font-weight:600;\">A</span></p></body></html>";
    const QString plainTemplate = "<html><head/><body><p align=\"center\"><span style=\" "
                                  "font-size:9pt;\">Saved.</span></p></body></html>";
    QTest::newRow("bold") << 3 << "A" << 12 << true << boldTemplate;
    QTest::newRow("not bold") << 3 << "Saved." << 9 << false << plainTemplate;
    // The two-argument form ignores the row's bold column: it is expected to give the plain
    // template.
    QTest::newRow("size only") << 2 << "Saved." << 9 << true << plainTemplate;
    // One argument sets the text as it stands, with no HTML around it.
    QTest::newRow("text only") << 1 << "No user manual found." << 0 << false
                               << "No user manual found.";
    // %1 and %2 come out unchanged, so the text is not substituted into the template.
    QTest::newRow("markers in the text stay") << 3 << "50%2 of %1" << 10 << false
                                              << "<html><head/><body><p align=\"center\"><span "
                                                 "style=\" font-size:10pt;\">50%2 of "
                                                 "%1</span></p></body></html>";
}

void TestBaseDialog::setDefaultText()
{
    QFETCH(int, arguments);
    QFETCH(QString, text);
    QFETCH(int, fontSize);
    QFETCH(bool, bold);
    QFETCH(QString, expected);
    aptui::BaseDialog dialog(false, false, false, false, true, false, false, nullptr);
    auto* label = child<QLabel>(&dialog, "m_labelNULL");
    // Before any call, the default label reads "null content".
    QCOMPARE(label->text(), "null content");
    if (arguments == 3)
        dialog.setDefaultText(text, fontSize, bold);
    else if (arguments == 2)
        dialog.setDefaultText(text, fontSize);
    else
        dialog.setDefaultText(text);
    QCOMPARE(label->text(), expected);
}

void TestBaseDialog::contentWidgetReplacesDefaultLabel()
{
    aptui::BaseDialog dialog(false, false, false, false, true, true, true, nullptr);
    QPointer<QLabel> defaultLabel = child<QLabel>(&dialog, "m_labelNULL");
    auto* first = new QLabel("first");
    dialog.setContentWidget(first);
    // Setting a content widget destroys the default label and puts the new widget under the
    // dialog.
    QVERIFY(defaultLabel.isNull());
    QVERIFY(dialog.isAncestorOf(first));

    // Neither overload brings the default label back or touches the content.
    dialog.setDefaultText("late", 12, true);
    dialog.setDefaultText("late");
    QCOMPARE(first->text(), "first");
    QVERIFY(!child<QLabel>(&dialog, "m_labelNULL"));

    // Setting the same widget again keeps it; a new one replaces it.
    QPointer<QLabel> firstGuard = first;
    // Setting the widget already shown keeps it alive.
    dialog.setContentWidget(first);
    QVERIFY(!firstGuard.isNull());
    QVERIFY(dialog.isAncestorOf(first));
    auto* second = new QLabel("second");
    // Setting a different widget destroys the one it replaces.
    dialog.setContentWidget(second);
    QVERIFY(firstGuard.isNull());
    QVERIFY(dialog.isAncestorOf(second));
}

void TestBaseDialog::fixedSizeLeavesContentTheRest_data()
{
    QTest::addColumn<bool>("bottomVisible");
    QTest::newRow("notice without bottom bar") << false;
    QTest::newRow("question with bottom bar") << true;
}

void TestBaseDialog::fixedSizeLeavesContentTheRest()
{
    QFETCH(bool, bottomVisible);
    aptui::BaseDialog dialog(false, false, false, false, true, true, false, nullptr);
    // Hint boxes fix the size first and decide on the bottom bar afterwards.
    dialog.setFixedDialogSize(350, 220);
    dialog.setBottomVisible(bottomVisible);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    auto* title = dialog.findChild<aptui::BaseTitle*>();
    auto* content = child<QWidget>(&dialog, "mainBorder");
    auto* bottom = child<QWidget>(&dialog, "m_BaseDialogBottom");
    QCOMPARE(dialog.size(), QSize(350, 220));
    QCOMPARE(title->geometry().top(), 0);
    // The title sits at the top and is 32 high; the content starts right under it and spans the
    // full 350.
    QCOMPARE(title->height(), 32);
    QCOMPARE(content->geometry().top(), title->height());
    QCOMPARE(content->width(), 350);
    // QRect::bottom() is inclusive, hence the + 1. Without the bottom bar, the content must reach
    // 220, the dialog's full height. With it, the content must stop where the bar starts, and the
    // bar must end at 220.
    const int bottomEdge = bottomVisible ? bottom->geometry().top() : 220;
    QCOMPARE(content->geometry().bottom() + 1, bottomEdge);
    if (bottomVisible)
        QCOMPARE(bottom->geometry().bottom() + 1, 220);
}

void TestBaseDialog::titleAndCustomButtons()
{
    aptui::BaseDialog dialog(true, false, false, false, true, true, true, nullptr);
    // setTitle sets both the window title and the title bar's label.
    dialog.setTitle("Exit");
    QCOMPARE(dialog.windowTitle(), "Exit");
    QCOMPARE(child<QLabel>(&dialog, "labelTitle")->text(), "Exit");

    dialog.setConfirmButtonText("Upgrade");
    // confirmButton() returns the btnConfirm push button, and setConfirmButtonText changes its
    // text.
    QCOMPARE(dialog.confirmButton(), child<QPushButton>(&dialog, "btnConfirm"));
    QCOMPARE(dialog.confirmButton()->text(), "Upgrade");

    auto* title = dialog.findChild<aptui::BaseTitle*>();
    auto* extra = new QToolButton;
    // The custom button becomes a child of the title.
    title->addCustomButton(extra);
    QVERIFY(title->isAncestorOf(extra));
    dialog.show();
    // Custom buttons sit before the option/minimise/maximise/close group.
    QVERIFY(extra->geometry().right() < child<QToolButton>(&dialog, "btnClose")->x());
}

QTEST_MAIN(TestBaseDialog)
#include "tst_basedialog.moc"
