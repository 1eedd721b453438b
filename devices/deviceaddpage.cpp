// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "devices/deviceaddpage.h"

#include "aptui/hintbox.h"
#include "aptui/tipdialog.h"
#include "catalogue/bitratetable.h"
#include "catalogue/configuremanager.h"
#include "catalogue/detailtablereader.h"
#include "catalogue/storagecalculator.h"
#include "core/outputpath.h"
#include "core/plantotals.h"
#include "core/reportcontent.h"
#include "core/standardconversion.h"
#include "devices/deviceitemwidget.h"
#include "dialogfolder.h"
#include "report/reportwriter.h"

#include "ui_deviceaddpage.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMutexLocker>
#include <QResizeEvent>

using NM_Kestrel::DeviceItemWidget;

// The form, bitrate table and storage calculator are owned by unique pointers and go with the
// page.
DeviceAddPage::DeviceAddPage(QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui::DeviceAddPage>()),
      m_bitrateTable(std::make_unique<BitrateTable>()),
      m_storageCalculator(std::make_unique<StorageCalculator>())
{
    m_ui->setupUi(this);
    // A click on a card gives the page the keys, so Enter can edit the chosen group.
    setFocusPolicy(Qt::ClickFocus);
    // A double click edits the group its row's card shows; a row without a card does nothing.
    connect(m_ui->m_listWidgetDiskData, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* row) {
                const auto* card =
                    qobject_cast<DeviceItemWidget*>(m_ui->m_listWidgetDiskData->itemWidget(row));
                if (card)
                    editDeviceItem(card->getDeviceItemId());
            });
    // The totals go out once at start, so listeners begin with the empty list's figures.
    sendTotals();
}

DeviceAddPage::~DeviceAddPage()
{
    // Signals are blocked first, so the clear sends neither the delete nor the totals to receivers
    // while the page is being destroyed.
    blockSignals(true);
    clearAll();
}

// A single add sends the totals at once.
void DeviceAddPage::addDeviceTypeItem(StructDeviceItem deviceTypeItem)
{
    addDeviceTypeItem(deviceTypeItem, true);
}

// The list rows, both maps and m_groups are kept in step: each add appends a row, a card and the
// group, so an index in m_groups is also its list row.
void DeviceAddPage::addDeviceTypeItem(StructDeviceItem deviceTypeItem, bool isAddOnce)
{
    {
        // Released before the totals go out: their receivers may well resize this page.
        QMutexLocker locker(&m_mutex);
        // Ids start at 1 and only grow, never reused after a delete; idAt gives 0 for none.
        const long long id = ++m_lastId;
        QListWidget* list = m_ui->m_listWidgetDiskData;
        auto* row = new QListWidgetItem(QString(), list);
        DeviceItemWidget* card = createCard(id, deviceTypeItem);
        row->setSizeHint(QSize(50, width() > 740 ? 54 : 84));
        list->setItemWidget(row, card);
        m_deviceItems.insert(id, card);
        m_deviceData.insert(id, deviceTypeItem);
        m_groups.append(deviceTypeItem);
    }
    // Bulk adds pass false and send the totals once, at the end.
    if (isAddOnce)
        sendTotals();
}

void DeviceAddPage::setDeviceTypeData(QVector<StructDeviceItem> vectData)
{
    // Adding after a refused clear would mix both lists and give group numbers twice.
    if (askAndClear())
        addAll(vectData);
}

// Clears without asking, unlike setDeviceTypeData.
void DeviceAddPage::replaceDeviceItems(const QList<StructDeviceItem>& items)
{
    clearAll();
    addAll(items);
}

void DeviceAddPage::addAll(const QList<StructDeviceItem>& items)
{
    for (const StructDeviceItem& item : items)
        addDeviceTypeItem(item, false);
    sendTotals();
}

DeviceItemWidget* DeviceAddPage::createCard(long long id, const StructDeviceItem& item)
{
    // Made where the list keeps it: moved there later, it would be polished a second time.
    auto* card = new DeviceItemWidget(m_ui->m_listWidgetDiskData->viewport(), item.strDeviceType,
                                      item.strChannelName, DeviceItemWidget::FormLife::WhileInView);
    card->setInView(false); // until the list has placed its row in view
    card->setDeviceItemData(item.iChannelCount, item.strResolution, item.strFrameRate,
                            item.dBitrate, id, item.iChannelGroupNumber, item.strEncodeType,
                            item.strScenceName);
    // The card's id goes with both signals, which is how a delete or edit finds its group.
    connect(card, &DeviceItemWidget::signalDeleteClicked, this, &DeviceAddPage::OnDeleteDeviceItem);
    connect(card, &DeviceItemWidget::signalEditClicked, this, &DeviceAddPage::editDeviceItem);
    return card;
}

// A copy of the groups keyed by id, so in ascending id order.
QMap<long long, StructDeviceItem> DeviceAddPage::getDeviceData() const
{
    return m_deviceData;
}

QList<StructDeviceItem> DeviceAddPage::deviceItems() const
{
    // A copy of the groups in list order.
    return m_groups;
}

long long DeviceAddPage::idAt(qsizetype row) const
{
    QListWidget* list = m_ui->m_listWidgetDiskData;
    const auto* card = row >= 0 && row < list->count()
                           ? qobject_cast<DeviceItemWidget*>(list->itemWidget(list->item(int(row))))
                           : nullptr;
    // 0 for a row out of range or one without a card.
    return card ? card->getDeviceItemId() : 0;
}

void DeviceAddPage::editDeviceItem(long long id)
{
    // An unknown id, such as one already deleted, emits nothing.
    if (m_deviceData.contains(id))
        emit signalEditDeviceItem(id, m_deviceData.value(id));
}

void DeviceAddPage::updateDeviceItem(long long id, StructDeviceItem item)
{
    DeviceItemWidget* oldCard = m_deviceItems.value(id);
    // An id without a card changes nothing and sends no totals.
    if (!oldCard)
        return;
    QListWidget* list = m_ui->m_listWidgetDiskData;
    for (int row = 0; row < list->count(); ++row) {
        if (list->itemWidget(list->item(row)) != oldCard)
            continue;
        // The view deletes the card it replaces; the new one shows the new name and kind.
        DeviceItemWidget* card = createCard(id, item);
        list->setItemWidget(list->item(row), card);
        m_deviceItems.insert(id, card);
        m_deviceData.insert(id, item);
        // The row found is also the group's index in m_groups, since both follow list order.
        m_groups[row] = item;
        break;
    }
    sendTotals();
}

void DeviceAddPage::OnDeleteDeviceItem(long long id, int iChannelGroupNumber)
{
    QListWidget* list = m_ui->m_listWidgetDiskData;
    for (int row = 0; row < list->count(); ++row) {
        const auto* card = qobject_cast<DeviceItemWidget*>(list->itemWidget(list->item(row)));
        if (card && card->getDeviceItemId() == id) {
            // The view lets the card go with its row, once the card's own click has returned.
            delete list->takeItem(row);
            // The list row and m_groups index agree, so the same row is removed from both.
            m_groups.removeAt(row);
            break;
        }
    }
    // The maps drop the id even when no row held it, and the group number goes out with the delete
    // signal before the totals.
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
    // Always answers PAL, whatever rates the groups hold.
    emit SignalFramerateStandard(int(VideoStandard::Pal));
}

void DeviceAddPage::OnFrametareStandardChanged(int index)
{
    // Only the PAL and NTSC indexes convert; any other is ignored, without totals.
    if (index != int(VideoStandard::Pal) && index != int(VideoStandard::Ntsc))
        return;
    const RateLookup lookup = m_bitrateTable->rateLookup();
    // Ids grow with the rows, so the map holds the groups in list order too.
    qsizetype row = 0;
    for (auto it = m_deviceData.begin(); it != m_deviceData.end(); ++it, ++row) {
        StructDeviceItem& item = it.value();
        // A group whose rate has no counterpart keeps its row and card as they are.
        if (!StandardConversion::convert(item, static_cast<VideoStandard>(index), lookup))
            continue;
        // The map's copy was changed in place; the list copy and the card are brought in line with
        // it.
        m_groups[row] = item;
        if (DeviceItemWidget* card = m_deviceItems.value(it.key()))
            card->updateFrameRateAndBitrate(item.strFrameRate, item.dBitrate);
    }
    // The totals go out once for the whole conversion, even when no group changed.
    sendTotals();
}

void DeviceAddPage::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Takes the same mutex as an add, which is why an add releases it before sending the totals
    // whose receivers may resize the page.
    QMutexLocker locker(&m_mutex);
    // Every row gets the same height, chosen by the new width.
    const QSize rowSize(50, event->size().width() < 640 ? 84 : 60);
    QListWidget* list = m_ui->m_listWidgetDiskData;
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setSizeHint(rowSize);
}

void DeviceAddPage::keyPressEvent(QKeyEvent* event)
{
    QListWidgetItem* row = m_ui->m_listWidgetDiskData->currentItem();
    const auto* card =
        row ? qobject_cast<DeviceItemWidget*>(m_ui->m_listWidgetDiskData->itemWidget(row))
            : nullptr;
    // Key_Enter is the keypad's key and counts as Return; any other key, or no current card, goes
    // on to QWidget.
    if (card && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        editDeviceItem(card->getDeviceItemId());
        return;
    }
    QWidget::keyPressEvent(event);
}

// Returns whether the list is empty afterwards.
bool DeviceAddPage::askAndClear()
{
    // An empty list needs no question.
    if (m_deviceItems.isEmpty())
        return true;
    // The dialog has no parent; signalCover is emitted before it opens and signalDisvocer after it
    // closes.
    NM_Kestrel::TipDialog dialog(nullptr);
    dialog.resize(350, 220);
    dialog.setTitle(tr("Clear"));
    dialog.setText(tr("Clear all the channels?"));
    emit signalCover();
    // exec blocks until the user answers; only Accepted clears.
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
    m_groups.clear();
    // A clear emits the delete signal once, with group number 0, rather than once per group.
    emit SianalDeviceDelete(0);
    sendTotals();
}

void DeviceAddPage::sendTotals()
{
    // The totals are always recomputed from m_groups, so each change must update m_groups before
    // calling this.
    const PlanTotals totals = PlanTotals::of(m_groups);
    emit SignalDeviceChanged(totals.recordingKbps);
    sendBandwidth(totals);
}

// The counts go out as text, the bandwidth split into its value and its unit.
void DeviceAddPage::sendBandwidth(const PlanTotals& totals)
{
    QString channelCount = QString::number(totals.liveChannels);
    QString ipcCount = QString::number(totals.liveIpcChannels);
    QString dvrCount = QString::number(totals.liveDvrChannels);
    QString value = totals.bandwidthValue();
    QString unit = totals.bandwidthUnit();
    emit signalDeviceChangedToBandwith(channelCount, ipcCount, dvrCount, value, unit);
}

QString DeviceAddPage::askReportFileName()
{
    // The proposal's folder is the last report folder where the settings keep one; otherwise
    // DialogFolder is given an empty string.
    apt::ConfigureManager* settings = apt::ConfigureManager::GetInstance();
    const apt::Configure* lastFolder = settings->find(apt::ConfigureManager::ReportFolder);
    const QString proposal =
        QDir(TesselGUIToolkit::DialogFolder(lastFolder ? lastFolder->value() : QString()))
            .filePath(ReportContent::proposedFileName(m_planName, QDate::currentDate()));
    QFileDialog dialog(this, tr("Save File"), proposal, tr("File (*.pdf )"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added before the dialog asks about replacing a file, so that it asks about the right one;
    // without it a typed name gives a PDF that no double click opens.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // A cancel, or an accept without a file, returns an empty name, which the caller takes as no
    // report.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString fileName = dialog.selectedFiles().constFirst();
    // Only a convenience: the settings warn when they cannot keep it.
    settings->setValue(apt::ConfigureManager::ReportFolder, QFileInfo(fileName).absolutePath());
    return fileName;
}

void DeviceAddPage::onExportDeviceItems(Result result, const std::optional<StorageDesign>& design)
{
    // An empty plan asks for no file at all.
    if (m_deviceData.isEmpty())
        return;
    const QString fileName = askReportFileName();
    if (fileName.isEmpty())
        return;
    // Saving over the plan's own file is refused before anything is written.
    if (OutputPath::isInput(fileName, m_planPath)) {
        showHint(tr("The report cannot be saved over its own plan %1. Choose another file.")
                     .arg(fileName));
        return;
    }
    QString reason;
    // The sections are built from the groups in list order, the calculator results, the design
    // when the plan has one and the detail table read afresh; the heading takes today's date and
    // the plan's standard.
    if (ReportWriter::writePdf(
            ReportContent::sections(m_groups, result, design, DetailTableReader::read()), fileName,
            ReportHeading{m_planName, QDate::currentDate(), m_standard}, &reason))
        showHint(tr("Saved."));
    else
        showHint(tr("Cannot save the report to %1: %2").arg(fileName, reason));
}

void DeviceAddPage::showHint(const QString& text)
{
    // The hint runs modal with a single confirm button until the user closes it.
    const auto hint = NM_Kestrel::createHintBox(
        text, QSize(350, 220), NM_Kestrel::HintButtons::Confirm, QStringLiteral("Hint"));
    // File names are the user's: shown as they are, never as markup.
    if (auto* label = hint->findChild<QLabel*>(QStringLiteral("m_labelNULL")))
        label->setTextFormat(Qt::PlainText);
    hint->exec();
}
