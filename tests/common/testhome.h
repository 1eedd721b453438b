// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef TESTHOME_H
#define TESTHOME_H

#include <QTemporaryDir>

// A home folder of the test's own: settings (recent plans) and the folders file dialogs propose
// stay inside it, never in the user's home.
class TestHome
{
public:
    TestHome();
    bool isValid() const { return m_folder.isValid(); }

private:
    QTemporaryDir m_folder;
};

#endif
