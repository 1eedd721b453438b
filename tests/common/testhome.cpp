// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "testhome.h"

#include <QFile>

TestHome::TestHome()
{
    qputenv("HOME", QFile::encodeName(m_folder.path()));
    // XDG_CONFIG_HOME is set too because, where set, it decides the settings folder instead of
    // HOME.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("config"))));
}
