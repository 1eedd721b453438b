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

#include <memory>

class BitrateTable;
class CatalogueFiles;
class DeviceInfoManager;
class StorageCalculator;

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

signals:
    void signalAddDevice(StructDeviceItem item);
    void signalGetFrameStandard();
    void signalAppStart();
    void signalCurrentFrameStandard(int index);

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
    void enterVarRateMode();
    bool isFixedRate() const;
    DeviceKind deviceKind() const;
    QStringList fixedRateEncodings() const;
    void refillResolutionsByKind(DeviceKind kind);
    void calFixedRateRecommendation();
    void showSceneEncodings(const QString& scene);
    void showScenePictureAndRate(const QString& scene);
    void switchStandard(int standard);

    std::unique_ptr<Ui::DeviceEditor> ui;
    DeviceInfoManager* m_deviceInfoManager;
    std::unique_ptr<CatalogueFiles> m_catalogueFiles;
    std::unique_ptr<BitrateTable> m_bitrateTable;
    std::unique_ptr<StorageCalculator> m_storageCalculator;
    int m_scenceIndex = 0;
    bool m_appStartSent = false;
    int m_lastComplexity = 1;
    bool m_isPAL = true;
};

#endif
