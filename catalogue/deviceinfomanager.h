// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef DEVICEINFOMANAGER_H
#define DEVICEINFOMANAGER_H

#include "catalogue/scenerecord.h"

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class BitrateTable;
class CatalogueFiles;

// The device editor's view of the catalogue: device types, resolutions and scenes ready for its
// selections, and the channel-group numbers of the groups the user has added.
class DeviceInfoManager : public QObject
{
    Q_OBJECT
public:
    explicit DeviceInfoManager(QObject* parent = nullptr);
    ~DeviceInfoManager() override;

    QStringList deviceTypes() const;
    // Device kind 1 = camera, 2 = recorder.
    QStringList resolutions(int kind) const;
    // Switches both kinds' resolutions to the encoding's tables.
    QStringList resolutions(int kind, const QString& encoding);

    QStringList sceneNames() const;
    QString sceneName(int index) const;
    SceneRecord sceneRecord(const QString& name) const;
    QString scenePicture(const QString& scene, const QString& encoding,
                         const QString& resolution) const;
    int sceneBitrate(const QString& scene, const QString& encoding,
                     const QString& resolution) const;
    // Reads Scene.csv again.
    void reloadScenes();

    void frameRates(QStringList& list, bool ntsc) const;
    // 0 = PAL, 1 = NTSC.
    void setStandard(int standard);

    // The lowest number from 1 that no group holds.
    int allocateChannelGroupNumber();
    // Gives a number back; 0 gives every number back (the list was cleared).
    void releaseChannelGroupNumber(int number);
    // Marks a number as held by a group that came from elsewhere (a plan, an undo).
    void reserveChannelGroupNumber(int number);

private:
    void loadResolutions();
    void loadScenes();

    std::unique_ptr<BitrateTable> m_bitrateTable;
    std::unique_ptr<CatalogueFiles> m_catalogueFiles;
    QStringList m_deviceTypes;
    QVector<QStringList> m_resolutions;
    QStringList m_sceneNames;
    QMap<QString, SceneRecord> m_sceneRecords;
    int m_nextChannelGroupNumber = 1;
    QSet<int> m_usedChannelGroupNumbers;
};

#endif
