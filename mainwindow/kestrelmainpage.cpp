#include "kestrelmainpage.h"

#include "aptui/coverwidget.h"
#include "aptui/edgeresizer.h"
#include "aptui/menu.h"
#include "aptui/windowtitle.h"
#include "calc/capacitycalculation.h"
#include "calc/datacalculatorpage.h"
#include "calc/datadisplaypage.h"
#include "calc/sizedisplaypage.h"
#include "catalogue/updatedialog.h"
#include "devices/deviceaddpage.h"
#include "devices/deviceeditor.h"
#include "mainwindow/aboutdialog.h"
#include "mainwindow/languagemenu.h"
#include "mainwindow/tipdialog.h"
#include "mainwindow/upgradetool.h"
#include "mainwindow/warningdialog.h"
#include "ui_kestrelmainpage.h"

#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

namespace
{
const int kEditorMinimumWidth = 330;
} // namespace

KestrelMainPage::KestrelMainPage(QWidget* parent)
    : QMainWindow(parent), m_ui(new Ui::KestrelMainPage)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    m_windowTitle = new aptui::WindowTitle(this);
    m_contentLayout = new QHBoxLayout;
    m_deviceEditor = new DeviceEditor;
    m_capacityCalculation = new CapacityCalculation(this);
    m_capacityCalculation->setObjectName(QStringLiteral("m_pCapacityCalculation"));
    createAboutMenu();
    createPlanMenu();

    m_ui->topLayout->addWidget(m_windowTitle);
    // On a narrow screen the editor gives up some of its width for the list and the calculator.
    m_deviceEditor->setMinimumWidth(kEditorMinimumWidth);
    m_contentLayout->addWidget(m_deviceEditor, 1);
    m_contentLayout->addWidget(m_capacityCalculation, 4);
    m_ui->m_boardLayout->addLayout(m_contentLayout);

    m_windowTitle->setTitle(tr("Kestrel"));
    setWindowTitle(tr("Kestrel"));
    connect(m_aboutPanel.get(), &AboutDialog::siganlBtn1Clicked, this,
            &KestrelMainPage::OnMenuHelpClicked);

    m_cover = new aptui::CoverWidget(this);
    m_cover->hide();
    m_cover->lower();
    createUpgradeTool();
}

KestrelMainPage::~KestrelMainPage()
{
    delete m_ui;
}

void KestrelMainPage::createAboutMenu()
{
    m_aboutMenu = new aptui::Menu(this);
    m_aboutPanel = std::make_unique<AboutDialog>();
    m_aboutMenu->addAction(m_aboutPanel.get());
    m_aboutMenu->setObjectName(QStringLiteral("aboutMenu"));
    m_aboutMenu->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_aboutMenu->setAttribute(Qt::WA_TranslucentBackground);
    m_aboutMenu->setFocusPolicy(Qt::NoFocus);
}

void KestrelMainPage::createPlanMenu()
{
    m_planMenu = new aptui::Menu(this);
    m_planMenu->setObjectName(QStringLiteral("planMenu"));
    m_languageMenu = new LanguageMenu(m_planMenu);
    m_planMenu->addMenu(m_languageMenu);
    connect(m_windowTitle, &aptui::WindowTitle::signalPlanMenu, this,
            &KestrelMainPage::OnBtnPlanMenu);
    connect(m_languageMenu, &LanguageMenu::signalCover, this, &KestrelMainPage::enableCover);
    connect(m_languageMenu, &LanguageMenu::signalDiscover, this, &KestrelMainPage::disableCover);
}

void KestrelMainPage::createUpgradeTool()
{
    if (AboutDialog::versionType() != 0)
        return;
    const QString version = AboutDialog::versionNumber(m_aboutPanel->version());
    m_upgradeTool = std::make_unique<UpgradeTool>(
        upgrade::tagAppProperty{0, 0, "Kestrel", version.toStdString()}, nullptr);
    connect(m_upgradeTool.get(), &UpgradeTool::signalUpdateCheckOver, this,
            &KestrelMainPage::onUpdateCheckOver);
    connect(m_aboutPanel.get(), &AboutDialog::siganlBtn2Clicked, this,
            &KestrelMainPage::onCheckUpdate);
}

void KestrelMainPage::initConnections()
{
    auto* deviceList = static_cast<DeviceAddPage*>(getDeviceAddPage());
    auto* calculator = static_cast<DataCalculatorPage*>(getDataCalculatorPage());
    auto* sizePage = static_cast<SizeDisplayPage*>(getDataDisplayPageSize());
    auto* timePage = static_cast<DataDisplayPage*>(getDataDisplayPageTime());

    // Every result page must have changed by the time the emitting call returns.
    connect(m_deviceEditor, &DeviceEditor::signalAddDevice, deviceList,
            qOverload<StructDeviceItem>(&DeviceAddPage::addDeviceTypeItem), Qt::DirectConnection);
    connect(m_deviceEditor, &DeviceEditor::signalAppStart, m_capacityCalculation,
            &CapacityCalculation::showNormalPage, Qt::DirectConnection);
    connect(deviceList, &DeviceAddPage::SianalDeviceDelete, m_deviceEditor,
            &DeviceEditor::OnDeleteChannelGroupNumber, Qt::DirectConnection);
    connect(deviceList, &DeviceAddPage::SignalDeviceChanged, calculator,
            &DataCalculatorPage::OnDeviceChanged, Qt::DirectConnection);
    connect(deviceList, &DeviceAddPage::signalDeviceChangedToBandwith, calculator,
            &DataCalculatorPage::onDeviceChangedToBandWidth, Qt::DirectConnection);
    connect(calculator, &DataCalculatorPage::setDiskSize, sizePage, &SizeDisplayPage::displaySize,
            Qt::DirectConnection);
    connect(calculator, &DataCalculatorPage::setTime, timePage, &DataDisplayPage::displayTime,
            Qt::DirectConnection);

    connect(m_deviceEditor, &DeviceEditor::signalCurrentFrameStandard, deviceList,
            &DeviceAddPage::OnFrametareStandardChanged);
    connect(m_capacityCalculation, &CapacityCalculation::signalClear, deviceList,
            &DeviceAddPage::onClearDeviceItems);
    connect(m_capacityCalculation, &CapacityCalculation::signalExport, this,
            &KestrelMainPage::onGetCalResults);
    connect(this, &KestrelMainPage::signalExportPdf, deviceList,
            &DeviceAddPage::onExportDeviceItems);
    connect(deviceList, &DeviceAddPage::signalCover, this, &KestrelMainPage::enableCover);
    connect(deviceList, &DeviceAddPage::signalDisvocer, this, &KestrelMainPage::disableCover);

    connect(m_windowTitle, &aptui::WindowTitle::signalSystemMenu, this,
            &KestrelMainPage::OnBtnSystemMenu);
    connect(m_aboutPanel.get(), &AboutDialog::signalCover, this, &KestrelMainPage::enableCover);
    connect(m_aboutPanel.get(), &AboutDialog::signalDiscover, this, &KestrelMainPage::disableCover);
    connect(this, &KestrelMainPage::signalGetHelp, m_aboutPanel.get(), &AboutDialog::onGetHelp);
}

QObject* KestrelMainPage::getDeviceAddPage() const
{
    return m_capacityCalculation->getDeviceAddPage();
}

QObject* KestrelMainPage::getDataDisplayPageSize() const
{
    return m_capacityCalculation->getDataDisplayPageSize();
}

QObject* KestrelMainPage::getDataDisplayPageTime() const
{
    return m_capacityCalculation->getDataDisplayPageTime();
}

QObject* KestrelMainPage::getDataCalculatorPage() const
{
    return m_capacityCalculation->getDataCalculatorPage();
}

QObject* KestrelMainPage::getCapacityCalculation() const
{
    return m_capacityCalculation;
}

QObject* KestrelMainPage::getDeviceEditor() const
{
    return m_deviceEditor;
}

QObject* KestrelMainPage::getScenceSelector() const
{
    return m_deviceEditor->getScenceSelector();
}

void KestrelMainPage::setCover(bool coverIt)
{
    if (coverIt) {
        m_cover->resize(size());
        m_cover->show();
        m_cover->move(0, 0);
        m_cover->raise();
    } else {
        m_cover->hide();
        m_cover->lower();
    }
    m_covered = coverIt;
}

void KestrelMainPage::enableCover()
{
    setCover(true);
}

void KestrelMainPage::disableCover()
{
    setCover(false);
}

void KestrelMainPage::onGetCalResults()
{
    Result result;
    static_cast<DataCalculatorPage*>(getDataCalculatorPage())->getCalResults(result);
    emit signalExportPdf(result);
}

void KestrelMainPage::resizeAddBoarder() {}

void KestrelMainPage::resizeEvent(QResizeEvent* event)
{
    if (m_cover) {
        m_cover->resize(event->size());
        if (m_covered)
            m_cover->move(0, 0);
    }
    QMainWindow::resizeEvent(event);
}

void KestrelMainPage::closeEvent(QCloseEvent* event)
{
    setCover(true);
    NM_Kestrel::TipDialog dialog(nullptr);
    dialog.resize(350, 220);
    dialog.setTitle(tr("Exit"));
    dialog.setText(tr("Exit the Kestrel software?"));
    centre(&dialog);
    if (dialog.exec() == QDialog::Accepted) {
        // A download still running would otherwise hold the program after its window is gone.
        if (m_upgradeTool)
            m_upgradeTool->cancelDownload();
        event->accept();
    } else {
        event->ignore();
    }
    setCover(false);
}

void KestrelMainPage::centre(QWidget* dialog) const
{
    dialog->move(x() + (width() - dialog->width()) / 2, y() + (height() - dialog->height()) / 2);
}

void KestrelMainPage::OnBtnSystemMenu()
{
    m_aboutMenu->popup(QCursor::pos() - QPoint(189, 0));
}

void KestrelMainPage::OnBtnPlanMenu()
{
    const QPushButton* button = m_windowTitle->planMenuButton();
    m_planMenu->popup(button->mapToGlobal(QPoint(0, button->height())));
}

void KestrelMainPage::OnMenuHelpClicked()
{
    m_aboutMenu->close();
}

void KestrelMainPage::OnMenuUpdateClicked()
{
    m_aboutMenu->close();
    setCover(true);
    UpdateDialog dialog(nullptr);
    centre(&dialog);
    dialog.exec();
    setCover(false);
}

void KestrelMainPage::onCheckUpdate()
{
    m_manualCheckPending = true;
    m_upgradeTool->setPrompt(true);
    m_upgradeTool->checkUpdate();
}

void KestrelMainPage::onUpdateCheckOver(bool isNeedUpdate)
{
    if (m_manualCheckPending && !isNeedUpdate) {
        NM_Kestrel::WarningDialog::showWarning(
            QPoint(x() + width() / 2 - 155, y() + height() / 2 - 60), 1,
            tr("Currently the latest version."));
        m_manualCheckPending = false;
        return;
    }
    if (!isNeedUpdate || m_upgradeTool->isNoPrompt())
        return;
    const QString version = m_upgradeTool->newVersion();
    if (version == QLatin1String("V") || version == QLatin1String("v"))
        return;
    if (m_upgradeTool->exec() == QDialog::Accepted)
        m_upgradeTool->onUpgrade();
}

void KestrelMainPage::showEvent(QShowEvent* event)
{
    if (!m_edgeResizer) {
        m_edgeResizer = new aptui::EdgeResizer(this);
        updateMinimumSize();
    }
    if (!m_updateCheckScheduled && m_upgradeTool) {
        m_manualCheckPending = false;
        QTimer::singleShot(1000, m_upgradeTool.get(), &UpgradeTool::checkUpdate);
        m_updateCheckScheduled = true;
    }
    QMainWindow::showEvent(event);
}

// The least size at which the whole content shows without a scroll bar; the style sheets have
// been applied by the first show, so the sizes are the ones drawn.
void KestrelMainPage::updateMinimumSize()
{
    const int frame = 2 * m_ui->scrollArea->frameWidth();
    const QSize content = m_ui->scrollAreaWidgetContents->minimumSizeHint();
    setMinimumSize(content.width() + frame, content.height() + frame + m_windowTitle->height());
}

void KestrelMainPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1)
        emit signalGetHelp();
    QMainWindow::keyPressEvent(event);
}
