// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/cataloguefiles.h"

#include "catalogue/cataloguereader.h"
#include "catalogue/csvfile.h"
#include "catalogue/scenetable.h"
#include "catalogue/xmlnode.h"
#include "core/planenums.h"
#include "safefilename.h"
#include "targetpath.h"

#include <QFileInfo>
#include <QSet>

namespace
{
// csvToXml writes to these same two names, which the constructor reads, so an imported table is
// what the next start loads.
const char* const kCameraXmlName = "IPCBitrateConfig.xml";
const char* const kRecorderXmlName = "DVRBitrateConfig.xml";

// True only when all three cells are equal exactly, case included; callers pass rows that
// forEachSceneRow has already found not to be short.
bool matches(const QStringList& row, const QString& scene, const QString& encoding,
             const QString& resolution)
{
    return row.at(SceneTable::Scene) == scene && row.at(SceneTable::Encoding) == encoding &&
           row.at(SceneTable::Resolution) == resolution;
}

// A linear search that keeps first-seen order; sceneResolutions and sceneEncodings use it to list
// each text once.
void appendOnce(QStringList& list, const QString& text)
{
    if (!list.contains(text))
        list.append(text);
}

void addCells(SceneRecord& record, const QStringList& row)
{
    if (!row.at(SceneTable::Encoding).isEmpty())
        record.listEncodings.append(row.at(SceneTable::Encoding));
    if (!row.at(SceneTable::Resolution).isEmpty())
        record.listResolutions.append(row.at(SceneTable::Resolution));
}

// Pictures are found in the ScenePicture folder by file name alone.
QString picturePath(const QStringList& row)
{
    const QString path = TesselGUIToolkit::SafeFilePath(
        TesselGUIToolkit::GetTargetPathFile(QStringLiteral("ScenePicture")),
        SceneTable::pictureName(row));
    // A name that could lead out of the folder shows no picture at all.
    return path.isNull() ? QString(QLatin1String("")) : path;
}
} // namespace

CatalogueFiles::CatalogueFiles()
    : m_cameraXmlPath(TesselGUIToolkit::GetTargetPathFile(QLatin1String(kCameraXmlName))),
      m_recorderXmlPath(TesselGUIToolkit::GetTargetPathFile(QLatin1String(kRecorderXmlName))),
      m_frameXmlPath(TesselGUIToolkit::GetTargetPathFile(QStringLiteral("Frame.xml"))),
      m_scenePath(TesselGUIToolkit::GetTargetPathFile(QStringLiteral("Scene.csv"))),
      m_cameraCsvPath(TesselGUIToolkit::GetTargetPathFile(QStringLiteral("IPCBitrateConfig.csv"))),
      m_currentEncoding(QStringLiteral("H.264"))
{
    loadXmlFiles();

    // Only the camera folder adds to m_encodings, so the encodings offered are the camera tables
    // that were read; each is keyed by completeBaseName, so "H.264.csv" becomes "H.264".
    loadSimpleTables(QStringLiteral("IPCBitrate"), m_cameraSimpleTables, true);
    loadSimpleTables(QStringLiteral("DVRBitrate"), m_recorderSimpleTables, false);
    m_cameraTable = m_cameraSimpleTables.value(m_currentEncoding);
    m_recorderTable = m_recorderSimpleTables.value(m_currentEncoding);
}

// The frame rates are read only when both XML tables are there. Every file is tried all the same,
// so that all that cannot be read are known.
void CatalogueFiles::loadXmlFiles()
{
    XmlNode camera;
    XmlNode recorder;
    XmlNode frames;
    // All three loads run before any early return, so every failure gets logged; a malformed file
    // still counts as read here and only leaves a null root.
    const bool cameraRead = CatalogueReader::loadXml(camera, m_cameraXmlPath);
    const bool recorderRead = CatalogueReader::loadXml(recorder, m_recorderXmlPath);
    const bool framesRead = CatalogueReader::loadXml(frames, m_frameXmlPath);
    if (!cameraRead)
        return;
    // Camera rows without a resolution are dropped, while the recorder rows below keep them.
    m_cameraTable = CatalogueReader::readXmlTable(camera, false);
    if (!recorderRead)
        return;
    m_recorderTable = CatalogueReader::readXmlTable(recorder, true);
    if (!framesRead)
        return;
    m_ntscFrameRates = CatalogueReader::readFrameRates(frames, QStringLiteral("NTSC"));
    m_palFrameRates = CatalogueReader::readFrameRates(frames, QStringLiteral("PAL"));
}

void CatalogueFiles::loadSimpleTables(const QString& folderName,
                                      QMap<QString, QVector<ResolutionBitrate>>& tables,
                                      bool collectEncodings)
{
    const QFileInfoList files = CatalogueReader::tableFiles(folderName);
    for (const QFileInfo& file : files) {
        QVector<ResolutionBitrate> rows;
        // An unreadable table is left out of the map and, for cameras, out of the encodings; the
        // reader has already logged it.
        if (!CatalogueReader::readSimpleTable(file.filePath(), rows))
            continue;
        tables.insert(file.completeBaseName(), rows);
        if (collectEncodings)
            m_encodings.append(file.completeBaseName());
    }
}

void CatalogueFiles::frameRates(QStringList& list, bool ntsc) const
{
    list = ntsc ? m_ntscFrameRates : m_palFrameRates;
}

void CatalogueFiles::encodings(QStringList& list) const
{
    list = m_encodings;
}

bool CatalogueFiles::readSceneRows(QList<QStringList>& rows) const
{
    QList<QStringList> lines;
    // No rows are kept between calls; the file cache underneath decides whether the disk is read
    // again.
    if (!CatalogueReader::readCsv(m_scenePath, lines))
        return false;
    rows = SceneTable::dataRows(lines);
    return true;
}

bool CatalogueFiles::sceneNames(QStringList& list) const
{
    QMap<QString, SceneRecord> records;
    return allScenes(list, records);
}

bool CatalogueFiles::allScenes(QStringList& names, QMap<QString, SceneRecord>& records) const
{
    QList<QStringList> rows;
    if (!readSceneRows(rows))
        return false;
    // Seeding from the caller's list skips names already there, so a second call on the same list
    // appends nothing new.
    QSet<QString> listed(names.cbegin(), names.cend());
    // As in sceneRecord, a short row ends what records take from the file and leaves them
    // unnamed; the names still come from every row.
    bool beforeShortRow = true;
    for (const QStringList& row : std::as_const(rows)) {
        const QString& name = row.at(SceneTable::Scene);
        if (!listed.contains(name)) {
            listed.insert(name);
            names.append(name);
        }
        SceneRecord& record = records[name];
        // Once false it stays false: with rows A, B (short), C, only A's cells reach the records,
        // though C's name is still appended.
        beforeShortRow = beforeShortRow && !SceneTable::isShort(row);
        if (beforeShortRow)
            addCells(record, row);
    }
    // A short row anywhere leaves every strName unset, matching sceneRecord, which fails on a
    // short row and names nothing.
    if (beforeShortRow) {
        for (auto it = records.begin(); it != records.end(); ++it)
            it->strName = it.key();
    }
    return true;
}

bool CatalogueFiles::forEachSceneRow(const std::function<bool(const QStringList&)>& visit) const
{
    QList<QStringList> rows;
    if (!readSceneRows(rows))
        return false;
    for (const QStringList& row : std::as_const(rows)) {
        // Rows before the short one have already been visited, so callers may hold partial output
        // when this returns false.
        if (SceneTable::isShort(row))
            return false;
        // A visitor that stops early counts as success, so a stop looks the same as a full pass.
        if (!visit(row))
            return true;
    }
    return true;
}

bool CatalogueFiles::sceneRecord(const QString& name, SceneRecord& record) const
{
    // Every matching row is gathered, not only the first, since this visitor never stops the pass.
    const bool read = forEachSceneRow([&](const QStringList& row) {
        if (row.at(SceneTable::Scene) == name)
            addCells(record, row);
        return true;
    });
    if (!read)
        return false;
    // The name is set even when no row matched, giving a record with empty lists for an unknown
    // scene.
    record.strName = name;
    return true;
}

bool CatalogueFiles::sceneResolutions(const QString& scene, QStringList& list) const
{
    return forEachSceneRow([&](const QStringList& row) {
        if (row.at(SceneTable::Scene) == scene)
            appendOnce(list, row.at(SceneTable::Resolution));
        return true;
    });
}

bool CatalogueFiles::sceneEncodings(const QString& scene, const QString& resolution,
                                    QStringList& list) const
{
    return forEachSceneRow([&](const QStringList& row) {
        if (row.at(SceneTable::Scene) == scene && row.at(SceneTable::Resolution) == resolution)
            appendOnce(list, row.at(SceneTable::Encoding));
        return true;
    });
}

int CatalogueFiles::sceneBitrate(const QString& scene, const QString& encoding,
                                 const QString& resolution) const
{
    int bitrate = -1;
    // The pass's result is dropped, so an unreadable file, a short row before the match and no
    // match all give -1. A non-numeric bitrate cell gives 0, as QString::toInt does.
    forEachSceneRow([&](const QStringList& row) {
        if (!matches(row, scene, encoding, resolution))
            return true;
        bitrate = row.at(SceneTable::Bitrate).toInt();
        return false;
    });
    return bitrate;
}

QString CatalogueFiles::scenePicture(const QString& scene, const QString& encoding,
                                     const QString& resolution) const
{
    QString matched;
    bool found = false;
    // Holds the scene's latest row seen before the match or the end, for the fallback picture.
    QStringList lastOfScene;
    const bool read = forEachSceneRow([&](const QStringList& row) {
        if (matches(row, scene, encoding, resolution)) {
            matched = picturePath(row);
            found = true;
            return false;
        }
        if (row.at(SceneTable::Scene) == scene)
            lastOfScene = row;
        return true;
    });
    // A null string here, against the empty string for a scene with no rows, lets callers tell a
    // bad file from an unknown scene.
    if (!read)
        return QString();
    if (found)
        return matched;
    return lastOfScene.isEmpty() ? QString(QLatin1String("")) : picturePath(lastOfScene);
}

bool CatalogueFiles::csvToXml(const QString& sourcePath, int kind)
{
    QList<QStringList> lines;
    if (!CsvFile::read(sourcePath, lines))
        return false;
    QStringList resolutions;
    QStringList bitrates;
    for (const QStringList& fields : std::as_const(lines)) {
        // Lines with fewer than two fields are dropped, so both lists stay the same length and
        // index i pairs them.
        if (fields.size() < 2)
            continue;
        resolutions.append(fields.at(0));
        bitrates.append(fields.at(1));
    }
    // A CSV with no two-field line leaves the XML table untouched.
    if (resolutions.isEmpty() || bitrates.isEmpty())
        return false;

    const QString target = TesselGUIToolkit::GetTargetPathFile(QLatin1String(
        kind == static_cast<int>(DeviceKind::Camera) ? kCameraXmlName : kRecorderXmlName));
    // The target must already load before it is replaced; if it is missing or unreadable, the
    // import fails and nothing is written.
    if (!XmlNode().load(target))
        return false;

    XmlNode root;
    root.createRoot(QStringLiteral("ConfigList"));
    for (int i = 0; i < resolutions.size(); ++i) {
        // An empty resolution is skipped here, although the recorder reader would keep such rows.
        if (resolutions.at(i).isEmpty())
            continue;
        XmlNode item = root.addChild(QStringLiteral("ConfigItem"));
        item.addChild(QStringLiteral("Resolution")).setText(resolutions.at(i));
        item.addChild(QStringLiteral("Bitrate")).setText(bitrates.at(i));
    }
    return root.save(target);
}
