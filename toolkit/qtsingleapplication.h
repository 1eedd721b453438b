// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef QTSINGLEAPPLICATION_H
#define QTSINGLEAPPLICATION_H

#include <QApplication>
#include <QLockFile>
#include <QString>

namespace SharedTools
{

// Application object that knows whether another instance with the same id runs for this user.
// The first instance holds a lock file in the temporary folder for as long as it lives; a lock
// left behind by a crashed instance is recognised as stale and taken over.
class QtSingleApplication : public QApplication
{
    Q_OBJECT
public:
    QtSingleApplication(const QString& id, int& argc, char** argv);

    QString id() const { return m_id; }
    // True when another live instance holds the lock. An instance that could not take it at
    // start-up tries again here, so it takes over once the other one has gone.
    bool isRunning();

private:
    QString m_id;
    QLockFile m_lock;
};

} // namespace SharedTools

#endif
