#include "devices/deviceaddpage.h"

#include "calc/reportwriter.h"
#include "catalogue/bitratetable.h"
#include "catalogue/storagecalculator.h"
#include "devices/deviceitemwidget.h"
#include "mainwindow/hintbox.h"
#include "mainwindow/tipdialog.h"

#include "ui_deviceaddpage.h"

#include <QFileDialog>
#include <QListWidget>
#include <QMutexLocker>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <utility>

using NM_Kestrel::DeviceItemWidget;

namespace
{

bool isRecorded(const StructDeviceItem& item)
{
    return item.iViewOrRecording == 2 || item.iViewOrRecording == 3;
}

bool isViewedLive(const StructDeviceItem& item)
{
    return item.iViewOrRecording == 1 || item.iViewOrRecording == 3;
}

double groupBitrate(const StructDeviceItem& item)
{
    return item.iChannelCount * item.dBitrate;
}

// Catalogue device kind: 1 camera, 2 recorder, 0 neither.
int deviceKind(const QString& deviceType)
{
    if (deviceType == QLatin1String("IPC"))
        return 1;
    if (deviceType == QLatin1String("DVR"))
        return 2;
    return 0;
}

// Tenths rounded up. The scaled value passes through single precision on purpose: that is the
// step the shown figures have always had, down to the last digit.
QString tenthsUp(float scaled)
{
    return QString::asprintf("%0.1f", std::ceil(scaled) / 10.0);
}

struct FrameRateChange {
    int from;
    int to;
};

} // namespace

DeviceAddPage::DeviceAddPage(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DeviceAddPage>()),
      m_bitrateTable(std::make_unique<BitrateTable>()),
      m_storageCalculator(std::make_unique<StorageCalculator>())
{
    m_ui->setupUi(this);
    sendTotals();
}

DeviceAddPage::~DeviceAddPage()
{
    blockSignals(true);
    clearAll();
}

void DeviceAddPage::addDeviceTypeItem(StructDeviceItem deviceTypeItem)
{
    addDeviceTypeItem(deviceTypeItem, true);
}

void DeviceAddPage::addDeviceTypeItem(StructDeviceItem deviceTypeItem, bool isAddOnce)
{
    {
        // Released before the totals go out: their receivers may well resize this page.
        QMutexLocker locker(&m_mutex);
        const long long id = ++m_lastId;
        QListWidget* list = m_ui->m_listWidgetDiskData;
        auto* row = new QListWidgetItem(QString(), list);
        auto* card = new DeviceItemWidget(nullptr, deviceTypeItem.strDeviceType,
                                          deviceTypeItem.strChannelName);
        row->setSizeHint(QSize(50, width() > 740 ? 54 : 84));
        list->setItemWidget(row, card);
        m_deviceItems.insert(id, card);
        card->setDeviceItemData(deviceTypeItem.iChannelCount, deviceTypeItem.strResolution,
                                deviceTypeItem.strFrameRate, deviceTypeItem.dBitrate, id,
                                deviceTypeItem.iChannelGroupNumber, deviceTypeItem.strEncodeType,
                                deviceTypeItem.strScenceName);
        connect(card, &DeviceItemWidget::signalDeleteClicked, this,
                &DeviceAddPage::OnDeleteDeviceItem);
        m_deviceData.insert(id, deviceTypeItem);
    }
    if (isAddOnce)
        sendTotals();
}

void DeviceAddPage::setDeviceTypeData(QVector<StructDeviceItem> vectData)
{
    // Adding after a refused clear would mix both lists and give group numbers twice.
    if (!askAndClear())
        return;
    for (const StructDeviceItem& item : vectData)
        addDeviceTypeItem(item, false);
    sendTotals();
}

QMap<long long, StructDeviceItem> DeviceAddPage::getDeviceData() const
{
    return m_deviceData;
}

void DeviceAddPage::OnDeleteDeviceItem(long long id, int iChannelGroupNumber)
{
    QListWidget* list = m_ui->m_listWidgetDiskData;
    for (int row = 0; row < list->count(); ++row) {
        const auto* card = qobject_cast<DeviceItemWidget*>(list->itemWidget(list->item(row)));
        if (card && card->getDeviceItemId() == id) {
            // The view lets the card go with its row, once the card's own click has returned.
            delete list->takeItem(row);
            break;
        }
    }
    m_deviceItems.remove(id);
    m_deviceData.remove(id);
    emit SianalDeviceDelete(iChannelGroupNumber);
    sendTotals();
}

void DeviceAddPage::onClearDeviceItems()
{
    askAndClear();
}

void DeviceAddPage::OnGetFramerateStandard()
{
    emit SignalFramerateStandard(0);
}

void DeviceAddPage::OnFrametareStandardChanged(int index)
{
    if (index != 0 && index != 1)
        return;
    const bool toPal = index == 0;
    const int oldStandard = toPal ? 1 : 0;
    const int newStandard = toPal ? 0 : 1;
    const FrameRateChange toPalChanges[] = {{30, 25}, {60, 50}};
    const FrameRateChange toNtscChanges[] = {{25, 30}, {50, 60}};
    const FrameRateChange* changes = toPal ? toPalChanges : toNtscChanges;

    for (auto it = m_deviceData.begin(); it != m_deviceData.end(); ++it) {
        StructDeviceItem& item = it.value();
        m_bitrateTable->setEncoding(item.strEncodeType);
        const FrameRateChange* change =
            std::find_if(changes, changes + 2, [&item](const FrameRateChange& c) {
                return item.strFrameRate == QString::number(c.from);
            });
        if (change == changes + 2)
            continue;
        item.strFrameRate = QString::number(change->to);

        // Only a rate still at the table's value follows the frame rate; a typed or scaled one
        // is the user's and stays.
        const int kind = deviceKind(item.strDeviceType);
        if (kind != 0) {
            m_bitrateTable->setStandard(oldStandard);
            const int tableRate = m_bitrateTable->lookup(item.strResolution, kind, change->from);
            if (tableRate == std::trunc(item.dBitrate)) {
                m_bitrateTable->setStandard(newStandard);
                item.dBitrate = m_bitrateTable->lookup(item.strResolution, kind, change->to);
            }
        }
        if (DeviceItemWidget* card = m_deviceItems.value(it.key()))
            card->updateFrameRateAndBitrate(item.strFrameRate, item.dBitrate);
    }
    sendTotals();
}

void DeviceAddPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    QMutexLocker locker(&m_mutex);
    const QSize rowSize(50, event->size().width() < 640 ? 84 : 60);
    QListWidget* list = m_ui->m_listWidgetDiskData;
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(rowSize);
}

// Returns whether the list is empty afterwards.
bool DeviceAddPage::askAndClear()
{
    if (m_deviceItems.isEmpty())
        return true;
    NM_Kestrel::TipDialog dialog(nullptr);
    dialog.resize(350, 220);
    dialog.setTitle(tr("Clear"));
    dialog.setText(tr("Clear all the channels?"));
    emit signalCover();
    const bool confirmed = dialog.exec() == QDialog::Accepted;
    if (confirmed) {
        emit signalDisvocer();
        clearAll();
    }
    emit signalDisvocer();
    return confirmed;
}

void DeviceAddPage::clearAll()
{
    m_ui->m_listWidgetDiskData->clear(); // the view lets every card go with its row
    m_deviceItems.clear();
    m_deviceData.clear();
    emit SianalDeviceDelete(0);
    sendTotals();
}

void DeviceAddPage::sendTotals()
{
    double recording = 0;
    for (const StructDeviceItem& item : std::as_const(m_deviceData)) {
        if (isRecorded(item))
            recording += groupBitrate(item);
    }
    emit SignalDeviceChanged(recording);
    sendBandwidth();
}

void DeviceAddPage::sendBandwidth()
{
    double bandwidth = 0;
    qint64 channels = 0;
    qint64 ipcChannels = 0;
    qint64 dvrChannels = 0;
    for (const StructDeviceItem& item : std::as_const(m_deviceData)) {
        if (!isViewedLive(item))
            continue;
        bandwidth += groupBitrate(item);
        channels += item.iChannelCount;
        if (item.strDeviceType == QLatin1String("IPC"))
            ipcChannels += item.iChannelCount;
        else if (item.strDeviceType == QLatin1String("DVR"))
            dvrChannels += item.iChannelCount;
    }

    // Units step by 1024; a total exactly on a step stays in the smaller unit.
    constexpr double kMega = 1024.0;
    constexpr double kGiga = 1024.0 * 1024.0;
    const double total = std::ceil(bandwidth);
    QString value;
    QString unit;
    if (total > kGiga) {
        value = total / kGiga > 999.9
                    ? QStringLiteral("999.9")
                    : tenthsUp(static_cast<float>(total) / 1024.0f / 1024.0f * 10.0f);
        unit = tr("Gpbs");
    } else if (total > kMega) {
        value = tenthsUp(static_cast<float>(total) / 1024.0f * 10.0f);
        unit = tr("Mpbs");
    } else {
        value = QString::asprintf("%0.1f", total);
        unit = tr("Kpbs");
    }

    QString channelCount = QString::number(channels);
    QString ipcCount = QString::number(ipcChannels);
    QString dvrCount = QString::number(dvrChannels);
    emit signalDeviceChangedToBandwith(channelCount, ipcCount, dvrCount, value, unit);
}

void DeviceAddPage::onExportDeviceItems(Result result)
{
    if (m_deviceData.isEmpty())
        return;
    const QString fileName =
        QFileDialog::getSaveFileName(this, tr("Save File"), QString(), tr("File (*.pdf )"));
    if (fileName.isEmpty())
        return;
    const bool saved =
        ReportWriter::writePdf(ReportWriter::sections(m_deviceData.values(), result), fileName);
    const auto hint =
        NM_Kestrel::createHintBox(saved ? tr("Saved.") : tr("Save failed."), QSize(350, 220),
                                  NM_Kestrel::HintButtons::Confirm, QStringLiteral("Hint"));
    hint->exec();
}
