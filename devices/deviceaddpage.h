// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef DEVICEADDPAGE_H
#define DEVICEADDPAGE_H

#include "core/planenums.h"
#include "core/result.h"
#include "core/storagedesign.h"
#include "core/structdeviceitem.h"

#include <QMap>
#include <QMutex>
#include <QVector>
#include <QWidget>

#include <memory>
#include <optional>

class BitrateTable;
class PlanTotals;
class StorageCalculator;
class QKeyEvent;
class QResizeEvent;

namespace Ui
{
class DeviceAddPage;
}

namespace NM_Kestrel
{
class DeviceItemWidget;
}

// The list of the channel groups in the plan, one card per group, and the totals worked out from
// it after every change: the recording bitrate, and the live-view bandwidth with its counts.
class DeviceAddPage : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceAddPage(QWidget* parent = nullptr);
    ~DeviceAddPage() override;

    // Totals are sent only when isAddOnce is true, so a batch can send them once at its end.
    void addDeviceTypeItem(StructDeviceItem deviceTypeItem, bool isAddOnce);
    // Asks before dropping the groups present; keeps them when the user says no.
    void setDeviceTypeData(QVector<StructDeviceItem> vectData);
    QMap<long long, StructDeviceItem> getDeviceData() const;
    // The groups in list order.
    QList<StructDeviceItem> deviceItems() const;
    // The id of the group in that row; 0 for a row there is not.
    long long idAt(qsizetype row) const;
    // Puts these groups in place of the present ones without asking, numbers as they come.
    void replaceDeviceItems(const QList<StructDeviceItem>& items);
    // The plan's name, which the report's proposed file name carries; empty for an unnamed plan.
    void setPlanName(const QString& name) { m_planName = name; }
    // The open plan's file, which a report may not replace; empty for an unsaved plan.
    void setPlanPath(const QString& path) { m_planPath = path; }
    // The plan's video standard, which the report's pages name.
    void setVideoStandard(VideoStandard standard) { m_standard = standard; }

signals:
    void SignalDeviceChanged(double dTotalBitrate);
    void SianalDeviceDelete(int iChannelGroupNumber);
    void SignalFramerateStandard(int index);
    void signalCover();
    void signalDisvocer();
    void signalDeviceChangedToBandwith(QString& channelCount, QString& IPCCount, QString& DVRCount,
                                       QString& bandWidth, QString& unit);
    // The user asked to edit the group (a double click on its card, or Enter on its row).
    void signalEditDeviceItem(long long id, StructDeviceItem item);

public slots:
    void addDeviceTypeItem(StructDeviceItem deviceTypeItem);
    void OnDeleteDeviceItem(long long id, int iChannelGroupNumber);
    void onClearDeviceItems();
    void OnGetFramerateStandard();
    // 0 = to PAL, 1 = to NTSC.
    void OnFrametareStandardChanged(int index);
    // Writes the plan and the results to a PDF file the user chooses; with the storage design
    // for a plan that has design settings.
    void onExportDeviceItems(Result result,
                             const std::optional<StorageDesign>& design = std::nullopt);
    // Replaces the group in place: same row, same id; nothing happens for an unknown id.
    void updateDeviceItem(long long id, StructDeviceItem item);
    // Empties the list without asking: for callers that have asked already.
    void clearAll();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    NM_Kestrel::DeviceItemWidget* createCard(long long id, const StructDeviceItem& item);
    void addAll(const QList<StructDeviceItem>& items);
    void editDeviceItem(long long id);
    bool askAndClear();
    void sendTotals();
    void sendBandwidth(const PlanTotals& totals);
    QString askReportFileName();
    void showHint(const QString& text);

    std::unique_ptr<Ui::DeviceAddPage> m_ui;
    QMap<long long, NM_Kestrel::DeviceItemWidget*> m_deviceItems;
    QMap<long long, StructDeviceItem> m_deviceData;
    // The same groups in list order, as the totals and the plan read them after every change.
    QList<StructDeviceItem> m_groups;
    long long m_lastId = 0;
    QMutex m_mutex;                               // held while rows are added or resized
    std::unique_ptr<BitrateTable> m_bitrateTable; // for the PAL/NTSC conversion only
    // Computes nothing here; building it refreshes the recorder table from the hand-kept CSV.
    std::unique_ptr<StorageCalculator> m_storageCalculator;
    QString m_planName;
    QString m_planPath;
    VideoStandard m_standard = VideoStandard::Ntsc;
};

#endif
