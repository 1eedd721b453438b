// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "workingfolder.h"

#include <QDir>

// m_previous is initialised first, by declaration order, so the old folder is saved before
// setCurrent changes it.
WorkingFolder::WorkingFolder(const QString& path)
    : m_previous(QDir::currentPath()), m_entered(QDir::setCurrent(path))
{
}

WorkingFolder::~WorkingFolder()
{
    // Runs even when entering failed, which then changes nothing.
    QDir::setCurrent(m_previous);
}
