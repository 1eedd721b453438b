#include "kestrelmainpage.h"

#include "aptui/coverwidget.h"
#include "aptui/windowtitle.h"
#include "calc/capacitycalculation.h"
#include "calc/datacalculatorpage.h"
#include "calc/datadisplaypage.h"
#include "calc/sizedisplaypage.h"
#include "devices/deviceaddpage.h"
#include "devices/deviceeditor.h"
#include "mainwindow/tipdialog.h"
#include "ui_kestrelmainpage.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QResizeEvent>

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

    m_ui->topLayout->addWidget(m_windowTitle);
    m_contentLayout->addWidget(m_deviceEditor);
    m_contentLayout->addWidget(m_capacityCalculation);
    m_ui->m_boardLayout->addLayout(m_contentLayout);

    m_windowTitle->setTitle(tr("Kestrel"));
    setWindowTitle(tr("Kestrel"));

    m_cover = new aptui::CoverWidget(this);
    m_cover->hide();
    m_cover->lower();
}

KestrelMainPage::~KestrelMainPage()
{
    delete m_ui;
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
    dialog.move(x() + (width() - dialog.width()) / 2, y() + (height() - dialog.height()) / 2);
    if (dialog.exec() == QDialog::Accepted)
        event->accept();
    else
        event->ignore();
    setCover(false);
}
