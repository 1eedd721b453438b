// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "toolsapplication.h"

#include "logcategories.h"
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <QVariant>

namespace apt
{

ToolsApplication::ToolsApplication(const QString& id, int& argc, char** argv)
    : SharedTools::QtSingleApplication(id, argc, argv)
{
}

// Font changes are checked first, own-text tool tips second, and only then does normal delivery
// run. Any exception a receiver throws is logged and the event is reported as unhandled, so it
// does not leave the event loop.
bool ToolsApplication::notify(QObject* receiver, QEvent* event)
{
    // Returning true without calling the base class consumes the event, so no receiver is
    // notified.
    if (event->type() == QEvent::ApplicationFontChange)
        return true;
    if (event->type() == QEvent::ToolTip && showOwnTextAsToolTip(receiver, event))
        return true;
    try {
        return SharedTools::QtSingleApplication::notify(receiver, event);
    } catch (...) {
        qCWarning(lcStartup,
                  "[ToolsApplication::notify]An exception was thrown while delivering an event.");
        return false;
    }
}

namespace
{
// A missing property and a text never set both count as null; an empty text that was set does not.
QString textProperty(const QObject* object, const char* name)
{
    const QVariant value = object->property(name);
    return value.isValid() ? value.toString() : QString();
}
} // namespace

// A line edit keeps its own tool tip. A widget whose toolTip property was never set also keeps its
// normal behaviour. A widget with neither "text" nor "currentText" returns false, so the event
// goes on and Qt shows the set tool tip as usual.
bool ToolsApplication::showOwnTextAsToolTip(QObject* receiver, QEvent* event)
{
    if (!receiver->isWidgetType() || textProperty(receiver, "toolTip").isNull() ||
        receiver->inherits("QLineEdit"))
        return false;
    QString shown = textProperty(receiver, "text");
    if (shown.isNull())
        shown = textProperty(receiver, "currentText");
    if (shown.isNull())
        return false;
    // The casts hold because notify calls this only for ToolTip events, which Qt sends as
    // QHelpEvent, and only after isWidgetType was checked.
    QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), shown,
                       static_cast<QWidget*>(receiver));
    return true;
}

} // namespace apt
