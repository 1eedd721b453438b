// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef DEVICEEDITOR_H
#define DEVICEEDITOR_H

#include "catalogue/structdevicetype.h"
#include "core/planenums.h"
#include "core/structdeviceitem.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

class BitrateTable;
class CatalogueFiles;
class DeviceInfoManager;
class StorageCalculator;
class QComboBox;

namespace Ui
{
class DeviceEditor;
}

// The form in which the user describes one channel group and adds it to the plan, with a bitrate
// recommended from the catalogue that the user may overwrite.
class DeviceEditor : public QWidget
{
    Q_OBJECT
public:
    explicit DeviceEditor(QWidget* parent = nullptr);
    ~DeviceEditor() override;

    void setDeviceTypes(QVector<StructDeviceType> deviceTypes);
    void setDeviceResolutions(QMap<int, QString> resolutions);
    QObject* getScenceSelector() const;

    VideoStandard standard() const;
    // Turns the switch, so the list converts its groups as after a click.
    void setStandard(VideoStandard standard);
    // Numbers held by groups that did not come from this editor.
    void reserveChannelGroupNumbers(const QList<int>& numbers);
    // Whether the form shows a group of the list rather than a new one.
    bool isEditing() const { return m_editedId != 0; }
    // How many groups the plan holds, so that an add beyond the plan's limit is refused.
    void setGroupCounter(std::function<qsizetype()> counter) { m_groupCount = std::move(counter); }

signals:
    void signalAddDevice(StructDeviceItem item);
    void signalGetFrameStandard();
    void signalAppStart();
    void signalCurrentFrameStandard(int index);
    // The edited group, applied: it keeps its id, place and number.
    void signalUpdateDevice(long long id, StructDeviceItem item);
    // "+ Add" or "Update" took nothing; the message says why, as plain text.
    void signalAddRefused(const QString& message);

public slots:
    void setScenceRecommandRateText(QString rate);
    void OnRateSelected();
    void OnSpreadChanged(bool spread);
    void OnFrametareStandardPAL();
    void OnFrametareStandardNTSC();
    void OnDeviceTypeChanged(int index);
    void OnResolutionChanged(int index);
    void OnFixedRateFrameRateChanged(int index);
    void OnEncodingTypeChanged(int index);
    void OnScenceChanged(int scenceType);
    void OnBtnAddDeviceClicked();
    void OnDeleteChannelGroupNumber(int iChannelGroupNumber);
    void OnSetFrameByStandard(int standard);
    void OnCalRecommenderBitrateBySceneComplexity(int complexity);
    // Fills the form with a group of the list; the add button applies to it until it is
    // applied or the edit is cancelled.
    void OnEditDeviceItem(long long id, StructDeviceItem item);
    void OnCancelEdit();

private:
    void initForm();
    void initSceneList();
    void initSwitch();
    void initComplexity();
    void initHint();
    void initToolTips();
    void initConnections();
    void initValidators();

    void enterFixedRateMode();
    void enterVarRateMode(int scenceType);
    // The choices the form hides: the device type's position and the scene (-1: fixed rate).
    void showHiddenChoices(int deviceTypeIndex, int scenceType);
    void showComplexity(int complexity);
    QString addRefusal() const;
    bool isFixedRate() const;
    DeviceKind deviceKind() const;
    QStringList fixedRateEncodings() const;
    void refillResolutionsByKind(DeviceKind kind);
    void calFixedRateRecommendation();
    void showSceneEncodings(const QString& scene);
    void showScenePictureAndRate(const QString& scene);
    void switchStandard(int standard);
    StructDeviceItem formItem(int number) const;
    void selectText(QComboBox* box, const QString& text);

    std::unique_ptr<Ui::DeviceEditor> ui;
    DeviceInfoManager* m_deviceInfoManager;
    std::unique_ptr<CatalogueFiles> m_catalogueFiles;
    std::unique_ptr<BitrateTable> m_bitrateTable;
    std::unique_ptr<StorageCalculator> m_storageCalculator;
    int m_scenceIndex = 0;
    bool m_appStartSent = false;
    int m_lastComplexity = 1;
    bool m_isPAL = true;
    long long m_editedId = 0; // 0: the form describes a new group
    StructDeviceItem m_editedItem;
    // The hidden choices before the edit; the user has no way back to them but this.
    int m_deviceTypeBeforeEdit = 0;
    int m_scenceBeforeEdit = -1;
    QString m_addText;
    std::function<qsizetype()> m_groupCount;
};

#endif
