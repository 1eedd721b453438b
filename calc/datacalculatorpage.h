// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef DATACALCULATORPAGE_H
#define DATACALCULATORPAGE_H

#include "core/calculatorinputs.h"
#include "core/calculatorresults.h"
#include "core/result.h"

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

    // The mode and the inputs as a plan keeps them.
    CalculatorInputs inputs() const;
    void setInputs(const CalculatorInputs& inputs);

signals:
    void setDiskSize(QString size, QString unit);
    void setTime(QString day, QString week, QString month);
    // The mode or an input changed.
    void signalInputsChanged();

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
    void initToolTips();
    void initConnections();
    void initValidators();
    void selectModeButton(QPushButton* selected);
    void showPage(int page);
    int timeModeHours() const;
    int diskModeHours() const;
    CalculatorResults::TimeInputs timeInputs() const;
    CalculatorResults::DiskInputs diskInputs() const;
    // These bring the figures of a mode in the result up to date from the inputs.
    CalculatorResults::RecordingTime refreshTimeResult();
    CalculatorResults::DiskSpace refreshDiskResult();

    std::unique_ptr<Ui::DataCalculatorPage> m_ui;
    std::unique_ptr<StorageCalculator> m_storageCalculator;
    double m_totalBitrate = 0;
    Result m_result;
};

#endif
