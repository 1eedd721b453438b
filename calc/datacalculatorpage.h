#ifndef DATACALCULATORPAGE_H
#define DATACALCULATORPAGE_H

#include "calc/result.h"

#include <QString>
#include <QWidget>

#include <memory>

class QPushButton;
class StorageCalculator;

namespace Ui
{
class DataCalculatorPage;
}

// The calculator column: from the total recording bitrate, how long a disk keeps the video
// (time mode) or how large a disk a save period needs (disk mode); and the live-view bandwidth
// (bandwidth mode). It keeps the figures of all three modes for the report.
class DataCalculatorPage : public QWidget
{
    Q_OBJECT
public:
    explicit DataCalculatorPage(QWidget* parent = nullptr);
    ~DataCalculatorPage() override;

    Q_INVOKABLE QObject* getDataDisplayPageSize() const;
    Q_INVOKABLE QObject* getDataDisplayPageTime() const;

    // Brings the kept figures of time and disk mode up to date; shows nothing.
    void setResults();
    void getCalResults(Result& result) const;

signals:
    void setDiskSize(QString size, QString unit);
    void setTime(QString day, QString week, QString month);

public slots:
    void OnDeviceChanged(double dTotalBitrate);
    void onDeviceChangedToBandWidth(QString& channelCount, QString& IPCCount, QString& DVRCount,
                                    QString& bandWidth, QString& unit);
    void onSwitchBtnChanged();
    void OnCalculateTypeSelectedChanged(int index);
    void OnSwitchBarChanged(bool state);
    void OnCalculateTimeDataChanged();
    void OnCalculateDiskSizeDataChanged();

private:
    // The texts to show for a recording time; zero when there is nothing to record.
    struct RecordingTime {
        bool zero = true;
        QString day = QStringLiteral("0");
        QString week = QStringLiteral("0");
        QString month = QStringLiteral("0");
    };
    struct DiskSpace {
        QString size;
        bool inTB = false;
    };

    static RecordingTime recordingTime(double kbps, double diskGB, int hoursPerDay);
    static DiskSpace requiredDiskSpace(double kbps, int hours);

    void initToolTips();
    void initConnections();
    void initValidators();
    void selectModeButton(QPushButton* selected);
    int timeModeHours() const;
    int diskModeHours() const;
    // These bring figures of the result up to date from the inputs.
    double refreshDiskSpace(); // returns the disk size in GB
    void storeRecordingTime(const RecordingTime& time);
    RecordingTime refreshTimeResult();
    int refreshSavePeriod(); // returns the hours recorded in the period
    DiskSpace refreshDiskResult();
    void setZeroResults();

    std::unique_ptr<Ui::DataCalculatorPage> m_ui;
    std::unique_ptr<StorageCalculator> m_storageCalculator;
    double m_totalBitrate = 0;
    Result m_result;
};

#endif
