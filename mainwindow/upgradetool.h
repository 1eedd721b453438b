// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef UPGRADETOOL_H
#define UPGRADETOOL_H

#include "aptui/basedialog.h"
#include "tagappproperty.h"
#include "upgrade.h"

#include <QString>
#include <memory>

namespace Ui
{
class UpgradeToolClass;
}
// Asks the update library for a newer version and, run modally by the main window, offers it
// with an "Upgrade" button and a "No Prompt" check box. Upgrade.xml in the data folder holds the
// server address and whether found updates are offered at all. The download shows its progress
// in a dialog of its own, and a download that fails says why.
class UpgradeTool : public aptui::BaseDialog
{
    Q_OBJECT
public:
    UpgradeTool(upgrade::tagAppProperty property, QWidget* parent);
    ~UpgradeTool() override;

    // Stores "1" (offer updates) or "0" (do not) in Upgrade.xml.
    void setPrompt(bool prompt);
    bool isNoPrompt() const { return m_noPrompt; }
    // "V" and the version of the last check that found one; null before.
    QString newVersion() const { return m_newVersion; }
    // The shipped limits unless a test wants them shorter.
    void setDownloadLimits(const upgrade::Upgrade::DownloadLimits& limits);

signals:
    void signalUpdateCheckOver(bool isNeedUpdate);

public slots:
    void checkUpdate();
    // Fetches and starts the new version; false when that failed, which the user is told,
    // a cancel in the progress dialog included.
    bool onUpgrade();
    // Gives up a running download without a word, for a program that is closing; does nothing
    // otherwise.
    void cancelDownload();
    void onCheckBoxStateChange(int state);

private:
    void readSettings();
    // Why the last download failed, for the user; null when there is nothing to tell.
    QString failureText() const;

    bool m_closing = false;

    std::unique_ptr<upgrade::Upgrade> m_upgrade;
    upgrade::tagAppProperty m_property;
    bool m_noPrompt = false;
    QString m_serverAddress;
    QString m_newVersion;
    std::unique_ptr<Ui::UpgradeToolClass> m_ui;
};

#endif
