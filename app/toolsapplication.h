// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef TOOLSAPPLICATION_H
#define TOOLSAPPLICATION_H

#include "qtsingleapplication.h"

namespace apt
{

// The application object: a single-instance application that also shows every widget's own
// text as its tool tip and keeps application font changes from reaching the widgets.
class ToolsApplication : public SharedTools::QtSingleApplication
{
    Q_OBJECT
public:
    ToolsApplication(const QString& id, int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    static bool showOwnTextAsToolTip(QObject* receiver, QEvent* event);
};

} // namespace apt

#endif
