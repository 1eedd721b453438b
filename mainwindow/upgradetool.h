#ifndef UPGRADETOOL_H
#define UPGRADETOOL_H

#include "aptui/basedialog.h"
#include "tagappproperty.h"

#include <QString>
#include <memory>

namespace Ui
{
class UpgradeToolClass;
}
namespace upgrade
{
class Upgrade;
}

// Asks the update library for a newer version and, run modally by the main window, offers it
// with an "Upgrade" button and a "No Prompt" check box. Upgrade.xml in the data folder holds the
// server address and whether found updates are offered at all.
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

signals:
    void signalUpdateCheckOver(bool isNeedUpdate);

public slots:
    void checkUpdate();
    // Fetches and starts the new version; false when that failed.
    bool onUpgrade();
    void onCheckBoxStateChange(int state);

private:
    void readSettings();

    std::unique_ptr<upgrade::Upgrade> m_upgrade;
    upgrade::tagAppProperty m_property;
    bool m_noPrompt = false;
    QString m_serverAddress;
    QString m_newVersion;
    std::unique_ptr<Ui::UpgradeToolClass> m_ui;
};

#endif
