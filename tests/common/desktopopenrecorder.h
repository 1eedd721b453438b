// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef DESKTOPOPENRECORDER_H
#define DESKTOPOPENRECORDER_H

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Stands in for the desktop while it lives: local files the program asks the desktop to open are
// recorded here instead of being opened.
class DesktopOpenRecorder : public QObject
{
    Q_OBJECT
public:
    DesktopOpenRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~DesktopOpenRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened << url; }
};

#endif
