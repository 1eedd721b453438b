// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef FILEDIALOGLOCALE_H
#define FILEDIALOGLOCALE_H

#include <QObject>

// Watches the application for Qt's file dialogs and gives each, before it first shows, a model
// that writes sizes and dates in the interface language.
class FileDialogLocale : public QObject
{
    Q_OBJECT
public:
    explicit FileDialogLocale(QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

#endif
