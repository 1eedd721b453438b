// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef CATALOGUEFILES_H
#define CATALOGUEFILES_H

#include "catalogue/resolutionbitrate.h"
#include "catalogue/scenerecord.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// The catalogue's XML tables, frame-rate lists and encodings, read once when built, and the scene
// queries, which read Scene.csv anew on every call so that an imported scene file counts at once.
// Files that cannot be read are noted in CatalogueReadLog.
// A Scene.csv row with fewer than five fields fails every scene query that reaches it.
class CatalogueFiles
{
public:
    CatalogueFiles();

    // The frame rates offered under NTSC or PAL, in place of the list's content.
    void frameRates(QStringList& list, bool ntsc) const;
    // The encodings that have a camera table, in place of the list's content.
    void encodings(QStringList& list) const;

    // Appends each scene name not yet in the list; false when Scene.csv cannot be read.
    bool sceneNames(QStringList& list) const;
    bool sceneRecord(const QString& name, SceneRecord& record) const;
    // sceneNames and the sceneRecord of every name, from one read of Scene.csv: what loading all
    // scenes takes, in time linear in the file's size.
    bool allScenes(QStringList& names, QMap<QString, SceneRecord>& records) const;
    // Append each text once.
    bool sceneResolutions(const QString& scene, QStringList& list) const;
    bool sceneEncodings(const QString& scene, const QString& resolution, QStringList& list) const;
    // Recommended kbps of the first matching row; -1 when there is none.
    int sceneBitrate(const QString& scene, const QString& encoding,
                     const QString& resolution) const;
    // The picture of the first matching row, else of the scene's last row, else an empty string;
    // a null string when Scene.csv cannot be read or is malformed before a match.
    QString scenePicture(const QString& scene, const QString& encoding,
                         const QString& resolution) const;

    // Rewrites the camera (kind 1) or recorder XML table from the first two columns of a CSV file.
    // It reads no table, so it needs no store of its own.
    static bool csvToXml(const QString& sourcePath, int kind);

private:
    void loadXmlFiles();
    void loadSimpleTables(const QString& folderName,
                          QMap<QString, QVector<ResolutionBitrate>>& tables, bool collectEncodings);
    bool readSceneRows(QList<QStringList>& rows) const;
    // Hands the data rows of Scene.csv to visit, in order, until it returns false. False when the
    // file cannot be read or a short row comes first.
    bool forEachSceneRow(const std::function<bool(const QStringList&)>& visit) const;

    QVector<ResolutionBitrate> m_recorderTable;
    QVector<ResolutionBitrate> m_cameraTable;
    QStringList m_ntscFrameRates;
    QStringList m_palFrameRates;
    QString m_cameraXmlPath;
    QString m_recorderXmlPath;
    QString m_frameXmlPath;
    QString m_scenePath;
    QString m_cameraCsvPath;
    QMap<QString, QVector<ResolutionBitrate>> m_cameraSimpleTables;
    QMap<QString, QVector<ResolutionBitrate>> m_recorderSimpleTables;
    QStringList m_encodings;
    QString m_currentEncoding;
};

#endif
