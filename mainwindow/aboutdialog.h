// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include "aptui/cdlgabout.h"

// Kestrel's about panel: name, version, the user manual, the licence texts and, when the version
// type allows it, the "Check Update" button (whose click the main window handles).
class AboutDialog : public aptui::CDlgAbout
{
    Q_OBJECT
public:
    explicit AboutDialog(QObject* parent = nullptr);

    // "v", the program's version and "build", followed by the build number.
    static QString versionText();
    // The dotted version number of a version text such as "v4.0.0.50build20181101".
    static QString versionNumber(const QString& versionText);
    // "VersionType" of Setup.xml; only version type 0 checks for updates.
    static int versionType();

signals:
    // Around the hint boxes it shows, so that the main window can cover itself meanwhile.
    void signalCover();
    void signalDiscover();

public slots:
    bool onGetHelp();
    void onShowLicenses();

private:
    // Hands an existing document to the desktop; says so, naming it, when nothing opens it.
    bool openDocument(const QString& path, const QString& failure);
    void showHint(const QString& text);
};

#endif
