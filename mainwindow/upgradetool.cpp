#include "mainwindow/upgradetool.h"

#include "catalogue/xmlnode.h"
#include "targetpath.h"
#include "ui_upgradetool.h"
#include "upgrade.h"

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
    m_ui->setupUi(&form);
    setContentWidget(m_ui->frame);
    setFixedDialogSize(420, 198);
    setConfirmButtonText(tr("Upgrade"));
    setTitle(tr("Upgrade"));
    m_ui->iconLabel->setPixmap(QPixmap(QStringLiteral(":/LoomFunc/Public/Image/Public/warn.png")));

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
    m_noPrompt = root.child(kPrompt).child(kValue).text().toInt(nullptr, 10) == 0;
}

void UpgradeTool::setPrompt(bool prompt)
{
    m_noPrompt = !prompt;
    XmlNode root;
    if (!root.load(settingsPath()) || root.isNull()) {
        root = XmlNode();
        root.createRoot(QStringLiteral("Upgrade"));
        settingValue(root, kServerAddress).setText(m_serverAddress);
    }
    settingValue(root, kPrompt).setText(prompt ? QStringLiteral("1") : QStringLiteral("0"));
    root.save(settingsPath());
}

void UpgradeTool::checkUpdate()
{
    std::string version;
    const bool found = m_upgrade->checkUpdate(version, m_property);
    if (found) {
        m_newVersion = QStringLiteral("V") + QString::fromStdString(version);
        m_ui->versionLabel->setText(m_newVersion);
    }
    emit signalUpdateCheckOver(found);
}

bool UpgradeTool::onUpgrade()
{
    return m_upgrade->dowmloadPackage();
}

void UpgradeTool::onCheckBoxStateChange(int state)
{
    if (state == Qt::Unchecked)
        setPrompt(true);
    else if (state == Qt::Checked)
        setPrompt(false);
}
