// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/upgradetool.h"

#include "aptui/warningdialog.h"
#include "catalogue/xmlnode.h"
#include "logcategories.h"
#include "mainwindow/downloaddialog.h"
#include "targetpath.h"
#include "ui_upgradetool.h"

namespace
{

const QString kSettingsFile = QStringLiteral("Upgrade.xml");
const QString kServerAddress = QStringLiteral("ServerAddress");
const QString kPrompt = QStringLiteral("Prompt");
const QString kValue = QStringLiteral("Value");

QString settingsPath()
{
    return TesselGUIToolkit::GetTargetPathFile(kSettingsFile);
}

// The "Value" below the named setting, made when the file lacks it so the choice is kept.
XmlNode settingValue(XmlNode& root, const QString& name)
{
    XmlNode setting = root.child(name);
    if (setting.isNull())
        setting = root.addChild(name);
    XmlNode value = setting.child(kValue);
    return value.isNull() ? setting.addChild(kValue) : value;
}

} // namespace

UpgradeTool::UpgradeTool(upgrade::tagAppProperty property, QWidget* parent)
    : aptui::BaseDialog(false, false, false, false, true, true, true, parent),
      m_property(std::move(property)), m_ui(std::make_unique<Ui::UpgradeToolClass>())
{
    // Only the framed panel of the form goes into the dialog; its outer widget is not needed.
    QWidget form;
    // setupUi parents the frame to form; setContentWidget must take the frame into the dialog
    // before form is destroyed at the end of the constructor along with its children.
    m_ui->setupUi(&form);
    setContentWidget(m_ui->frame);
    setFixedDialogSize(420, 198);
    setConfirmButtonText(tr("Upgrade"));
    setTitle(tr("Upgrade"));
    m_ui->iconLabel->setPixmap(QPixmap(QStringLiteral(":/LoomFunc/Public/Image/Public/warn.png")));

    // The settings are read before the Upgrade object is made, so it gets the server address from
    // the file.
    readSettings();
    m_upgrade = std::make_unique<upgrade::Upgrade>();
    m_upgrade->setServerAddr(m_serverAddress.toStdString());
    connect(m_ui->checkBox, &QCheckBox::stateChanged, this, &UpgradeTool::onCheckBoxStateChange);
}

UpgradeTool::~UpgradeTool() = default;

void UpgradeTool::readSettings()
{
    XmlNode root;
    root.load(settingsPath());
    m_serverAddress = root.child(kServerAddress).child(kValue).text().trimmed();
    // The prompt is off when the stored value reads as 0; text that does not parse as a number
    // also gives 0 and counts as no prompt.
    m_noPrompt = root.child(kPrompt).child(kValue).text().toInt(nullptr, 10) == 0;
}

void UpgradeTool::setPrompt(bool prompt)
{
    m_noPrompt = !prompt;
    XmlNode root;
    // A file that cannot be loaded is rebuilt with an Upgrade root and the address read earlier,
    // so saving the prompt choice does not lose the server address.
    if (!root.load(settingsPath()) || root.isNull()) {
        root = XmlNode();
        root.createRoot(QStringLiteral("Upgrade"));
        settingValue(root, kServerAddress).setText(m_serverAddress);
    }
    settingValue(root, kPrompt).setText(prompt ? QStringLiteral("1") : QStringLiteral("0"));
    // The choice still holds for this run.
    if (!root.save(settingsPath()))
        qCWarning(lcUpdate) << "Cannot save the update prompt choice to" << settingsPath();
}

void UpgradeTool::checkUpdate()
{
    std::string version;
    // version is used only when an update was found.
    const bool found = m_upgrade->checkUpdate(version, m_property);
    if (found) {
        m_newVersion = QStringLiteral("V") + QString::fromStdString(version);
        m_ui->versionLabel->setText(m_newVersion);
    }
    // The signal is emitted for both outcomes, so a listener learns that the check has ended
    // either way.
    emit signalUpdateCheckOver(found);
}

bool UpgradeTool::onUpgrade()
{
    NM_Kestrel::DownloadDialog progress(nullptr);
    connect(m_upgrade.get(), &upgrade::Upgrade::downloadProgress, &progress,
            &NM_Kestrel::DownloadDialog::setProgress);
    // The progress dialog lives on the stack for this call; closing it cancels the download
    // through this connection.
    connect(&progress, &QDialog::rejected, m_upgrade.get(), &upgrade::Upgrade::cancelDownload);
    progress.show();
    const bool started = m_upgrade->dowmloadPackage();
    progress.hide();
    const QString cause = failureText();
    // A null cause, as for a cancel while closing or no failure recorded, shows no warning; the
    // false result is still returned.
    if (!started && !cause.isNull())
        NM_Kestrel::WarningDialog::showWarningTall(
            progress.geometry().center() - QPoint(155, 80), 2,
            tr("The update could not be downloaded: %1").arg(cause));
    return started;
}

void UpgradeTool::cancelDownload()
{
    // m_closing is set before the cancel, so failureText later treats the cancel as the program
    // closing and stays silent.
    m_closing = true;
    m_upgrade->cancelDownload();
}

void UpgradeTool::setDownloadLimits(const upgrade::Upgrade::DownloadLimits& limits)
{
    m_upgrade->setDownloadLimits(limits);
}

QString UpgradeTool::failureText() const
{
    using Failure = upgrade::Upgrade::Failure;
    switch (m_upgrade->lastFailure()) {
    case Failure::None:
        return QString();
    case Failure::Cancelled: // nobody is left to tell when the program is closing
        return m_closing ? QString() : tr("the download was cancelled.");
    case Failure::NoUpdate:
        return tr("no new version has been found.");
    case Failure::NoFolder:
        return tr("the download folder cannot be created.");
    case Failure::UnsafeName:
        return tr("the server gave the package a name that is not allowed.");
    case Failure::NotSaved:
        return tr("the package could not be saved.");
    case Failure::Refused:
        // The server's HTTP status is added to the message.
        return tr("the server answered with status %1.").arg(m_upgrade->lastHttpStatus());
    case Failure::ConnectionFailed:
        return tr("the connection to the server failed.");
    case Failure::Stalled:
        return tr("the server stopped sending data.");
    case Failure::TimedOut:
        return tr("the download took too long.");
    case Failure::TooLarge:
        return tr("the package is too large.");
    case Failure::DigestMismatch:
        return tr("the package is damaged (its SHA-256 digest does not match).");
    case Failure::NotOpened:
        return tr("the downloaded package could not be opened.");
    }
    // Reached only for a failure value the switch does not name.
    return QString();
}

void UpgradeTool::onCheckBoxStateChange(int state)
{
    // Checked means no more prompts, so "0" is stored; the partly checked state changes nothing.
    if (state == Qt::Unchecked)
        setPrompt(true);
    else if (state == Qt::Checked)
        setPrompt(false);
}
