// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// Linked into a program to time its start: once the first paint of a widget has been done, the
// program prints "painted" and ends at once: a quit would close the windows, and the program's
// main window asks before it closes.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace
{
class FirstPaint : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            qApp->removeEventFilter(this);
            // After the whole window has been painted and flushed.
            QTimer::singleShot(0, qApp, [] {
                std::puts("painted");
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }
};

void installProbe()
{
    qApp->installEventFilter(new FirstPaint(qApp));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
