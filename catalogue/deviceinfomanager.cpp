// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/deviceinfomanager.h"

#include "catalogue/bitratetable.h"
#include "catalogue/cataloguefiles.h"
#include "core/planenums.h"

DeviceInfoManager::DeviceInfoManager(QObject* parent)
    : QObject(parent), m_bitrateTable(std::make_unique<BitrateTable>()),
      m_catalogueFiles(std::make_unique<CatalogueFiles>())
{
    m_deviceTypes << tr("IPC") << tr("DVR");
    loadResolutions();
    loadScenes();
}

DeviceInfoManager::~DeviceInfoManager() = default;

void DeviceInfoManager::loadResolutions()
{
    QStringList camera;
    QStringList recorder;
    m_bitrateTable->resolutions(camera, static_cast<int>(DeviceKind::Camera));
    m_bitrateTable->resolutions(recorder, static_cast<int>(DeviceKind::Recorder));
    // Index 0 holds the camera list and index 1 the recorder list, which resolutions(kind) reads
    // as kind - 1.
    m_resolutions = {camera, recorder};
}

void DeviceInfoManager::loadScenes()
{
    m_catalogueFiles->allScenes(m_sceneNames, m_sceneRecords);
}

QStringList DeviceInfoManager::deviceTypes() const
{
    return m_deviceTypes;
}

QStringList DeviceInfoManager::resolutions(int kind) const
{
    // value() gives an empty list for any kind other than 1 or 2, for example 0 or 3.
    return m_resolutions.value(kind - 1);
}

QStringList DeviceInfoManager::resolutions(int kind, const QString& encoding)
{
    QStringList camera;
    QStringList recorder;
    m_bitrateTable->resolutions(camera, static_cast<int>(DeviceKind::Camera), encoding);
    m_bitrateTable->resolutions(recorder, static_cast<int>(DeviceKind::Recorder), encoding);
    // This overwrites the stored lists, so later resolutions(kind) calls return this encoding's
    // lists until this overload is called again.
    m_resolutions = {camera, recorder};
    return m_resolutions.value(kind - 1);
}

QStringList DeviceInfoManager::sceneNames() const
{
    return m_sceneNames;
}

QString DeviceInfoManager::sceneName(int index) const
{
    // An index outside the list gives an empty name.
    return m_sceneNames.value(index);
}

SceneRecord DeviceInfoManager::sceneRecord(const QString& name) const
{
    // An unknown name gives a default-constructed SceneRecord.
    return m_sceneRecords.value(name);
}

QString DeviceInfoManager::scenePicture(const QString& scene, const QString& encoding,
                                        const QString& resolution) const
{
    return m_catalogueFiles->scenePicture(scene, encoding, resolution);
}

int DeviceInfoManager::sceneBitrate(const QString& scene, const QString& encoding,
                                    const QString& resolution) const
{
    return m_catalogueFiles->sceneBitrate(scene, encoding, resolution);
}

void DeviceInfoManager::reloadScenes()
{
    m_sceneNames.clear();
    m_sceneRecords.clear();
    loadScenes();
}

void DeviceInfoManager::frameRates(QStringList& list, bool ntsc) const
{
    m_catalogueFiles->frameRates(list, ntsc);
}

void DeviceInfoManager::setStandard(int standard)
{
    // Only the bitrate table learns the standard; m_resolutions is not reloaded here.
    m_bitrateTable->setStandard(standard);
}

int DeviceInfoManager::allocateChannelGroupNumber()
{
    int number = m_nextChannelGroupNumber;
    // Numbers are found from the hint upward, skipping held ones. With {1, 2, 4} held and a hint
    // of 1, this returns 3 and leaves the hint at 4; the next call skips 4 and returns 5.
    while (m_usedChannelGroupNumbers.contains(number))
        ++number;
    m_usedChannelGroupNumbers.insert(number);
    m_nextChannelGroupNumber = number + 1;
    return number;
}

void DeviceInfoManager::reserveChannelGroupNumber(int number)
{
    // Allocation skips held numbers, so the hint may stay below it.
    if (number > 0)
        m_usedChannelGroupNumbers.insert(number);
}

void DeviceInfoManager::releaseChannelGroupNumber(int number)
{
    // 0 frees every number and restarts allocation at 1.
    if (number == 0) {
        m_usedChannelGroupNumbers.clear();
        m_nextChannelGroupNumber = 1;
        return;
    }
    // Negative numbers are ignored.
    if (number < 0)
        return;
    m_usedChannelGroupNumbers.remove(number);
    // The hint drops to the freed number so it is handed out again first. With {1, 2, 3} held and
    // a hint of 4, releasing 2 makes the next allocation return 2. Releasing 5 leaves the hint at
    // 4.
    if (m_nextChannelGroupNumber >= number)
        m_nextChannelGroupNumber = number;
}
