// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "nextmodal.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>

void whenModal(const std::function<void(QWidget*)>& action)
{
    // The zero timer can fire only once an event loop runs, which is the exec() inside the
    // caller's call; QVERIFY here returns from the lambda alone, recording the failure.
    QTimer::singleShot(0, qApp, [action] {
        QWidget* dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        action(dialog);
    });
}

bool whileModal(const std::function<void(QDialog*)>& drive, const std::function<void()>& call)
{
    bool opened = false;
    // opened is captured by reference: the check runs inside call() or at the processEvents below,
    // both before this function returns.
    QTimer::singleShot(0, qApp, [&opened, drive] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        opened = true;
        drive(dialog);
        if (dialog->isVisible())
            dialog->done(-1);
    });
    call();
    QCoreApplication::processEvents(); // lets the armed check run when nothing was shown
    return opened;
}
