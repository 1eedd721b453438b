// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef MODALDRIVER_H
#define MODALDRIVER_H

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <functional>

// While it lives, hands the active modal dialog to a handler every few milliseconds, so a test
// can work dialogs that open inside the call under test, nested ones included. Notes the class
// of each dialog that came up, in order.
class ModalDriver
{
public:
    using Handler = std::function<void(QWidget* dialog)>;

    explicit ModalDriver(Handler handler) : m_handler(std::move(handler))
    {
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            QWidget* dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            if (dialog != m_last)
                seen << QString::fromLatin1(dialog->metaObject()->className());
            m_last = dialog;
            m_handler(dialog);
        });
        m_timer.start(10);
    }

    // The text of the named label, empty when the dialog has none.
    static QString labelText(const QWidget* dialog, const char* name)
    {
        const auto* label = dialog->findChild<QLabel*>(QLatin1String(name));
        return label ? label->text() : QString();
    }

    QStringList seen;

private:
    Handler m_handler;
    QTimer m_timer;
    QPointer<QWidget> m_last;
};

#endif
