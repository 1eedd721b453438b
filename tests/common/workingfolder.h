// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef WORKINGFOLDER_H
#define WORKINGFOLDER_H

#include <QString>

// While it lives, the process works in the given folder; the folder it worked in before is
// restored after.
class WorkingFolder
{
public:
    explicit WorkingFolder(const QString& path);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    // False when the folder could not be entered.
    bool isEntered() const { return m_entered; }

private:
    QString m_previous;
    bool m_entered;
};

#endif
