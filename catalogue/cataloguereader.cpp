// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/cataloguereader.h"

#include "catalogue/cataloguefilecache.h"
#include "catalogue/cataloguereadlog.h"
#include "catalogue/csvfile.h"
#include "logcategories.h"
#include "targetpath.h"
#include "xmllimits.h"

#include <QDir>

#include <utility>

namespace
{
bool isTableName(const QString& fileName)
{
    // Only the suffix counts, in any case: "scene.CSV" is a table, "scene.csv.bak" is not.
    return fileName.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
}
} // namespace

QFileInfoList CatalogueReader::tableFiles(const QString& folderName)
{
    const QString path = TesselGUIToolkit::GetTargetPathFile(folderName);
    // Anything at the path that is not a folder goes to noteUnreadable, which finds the cause from
    // the file system, and yields no tables.
    if (!QFileInfo(path).isDir()) {
        CatalogueReadLog::noteUnreadable(path, CsvFile::kMaxBytes);
        return {};
    }
    // Reading the folder clears any problem noted earlier under its path.
    CatalogueReadLog::noteRead(path);
    // Backups and notes left in the folder are no tables; anything named as a table that is no
    // regular file is one that cannot be read.
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::Files | QDir::Dirs | QDir::System | QDir::NoDotAndDotDot,
                                 QDir::Name | QDir::IgnoreCase);
    QFileInfoList tables;
    for (const QFileInfo& entry : entries) {
        if (!isTableName(entry.fileName()))
            continue;
        if (entry.isFile())
            tables.append(entry);
        else
            CatalogueReadLog::noteUnreadable(entry.filePath(), CsvFile::kMaxBytes);
    }
    return tables;
}

bool CatalogueReader::readCsv(const QString& path, QList<QStringList>& lines)
{
    // The cache may answer without touching the disk; either way the log takes this call's
    // outcome, so a file fixed since an earlier failure is cleared.
    if (!CatalogueFileCache::readCsv(path, lines)) {
        CatalogueReadLog::noteUnreadable(path, CsvFile::kMaxBytes);
        return false;
    }
    CatalogueReadLog::noteRead(path);
    return true;
}

bool CatalogueReader::readFrameRateTable(const QString& path, QVector<double>& header,
                                         QVector<BitrateRow>& rows)
{
    QList<QStringList> lines;
    if (!readCsv(path, lines))
        return false;
    header.clear();
    rows.clear();
    // An empty file counts as success, with both outputs cleared.
    if (lines.isEmpty())
        return true;

    const QStringList& headerFields = lines.first();
    for (const QString& field : headerFields)
        qCDebug(lcCatalogue).noquote() << field;
    // Field 0 heads the resolution column; for example, "Res,25,30" gives header {25, 30}, and a
    // line then needs exactly three fields.
    for (int i = 1; i < headerFields.size(); ++i)
        header.append(headerFields.at(i).toDouble());

    for (int l = 1; l < lines.size(); ++l) {
        const QStringList& fields = lines.at(l);
        // Lines of any other length, short or long, are skipped with no log entry.
        if (fields.size() != header.size() + 1)
            continue;
        BitrateRow row;
        row.strResolution = fields.first();
        for (int i = 0; i < header.size(); ++i)
            row.mapBitrates.insert(header.at(i), fields.at(i + 1).toInt());
        rows.append(row);
    }
    return true;
}

bool CatalogueReader::readSimpleTable(const QString& path, QVector<ResolutionBitrate>& rows)
{
    QList<QStringList> lines;
    if (!readCsv(path, lines))
        return false;
    rows.clear();
    for (const QStringList& fields : std::as_const(lines)) {
        if (fields.size() >= 2)
            rows.append(ResolutionBitrate(fields.at(0), fields.at(1)));
    }
    return true;
}

bool CatalogueReader::loadXml(XmlNode& root, const QString& path)
{
    QByteArray content;
    // A failure here means the file could not be read at all, so the file system names the cause,
    // measured against the XML size limit.
    if (!root.loadContent(CatalogueFileCache::readXml(path, content), content)) {
        CatalogueReadLog::noteUnreadable(path, TesselGUIToolkit::kMaxXmlBytes);
        return false;
    }
    // A null root after a read is told apart by size: past kMaxXmlBytes it is TooLarge, else
    // Malformed; true is still returned so the caller goes on.
    if (!root.isNull())
        CatalogueReadLog::noteRead(path);
    else if (QFileInfo(path).size() > TesselGUIToolkit::kMaxXmlBytes)
        CatalogueReadLog::note(path, CatalogueReadLog::Problem::TooLarge);
    else
        CatalogueReadLog::note(path, CatalogueReadLog::Problem::Malformed);
    return true;
}

QVector<ResolutionBitrate> CatalogueReader::readXmlTable(const XmlNode& root,
                                                         bool keepEmptyResolutions)
{
    QVector<ResolutionBitrate> rows;
    const int count = root.childCount();
    for (int i = 0; i < count; ++i) {
        const XmlNode row = root.childAt(i);
        const QString resolution = row.child(QStringLiteral("Resolution")).text();
        // Callers choose per table: cameras drop rows without a resolution, recorders keep them.
        if (resolution.isEmpty() && !keepEmptyResolutions)
            continue;
        rows.append(ResolutionBitrate(resolution, row.child(QStringLiteral("Bitrate")).text()));
    }
    return rows;
}

QStringList CatalogueReader::readFrameRates(const XmlNode& root, const QString& standard)
{
    QStringList rates;
    const XmlNode list = root.child(standard);
    const int count = list.childCount();
    for (int i = 0; i < count; ++i)
        rates.append(list.childAt(i).text());
    return rates;
}
