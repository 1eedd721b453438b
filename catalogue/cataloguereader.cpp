#include "catalogue/cataloguereader.h"

#include "catalogue/csvfile.h"
#include "logcategories.h"
#include "targetpath.h"

#include <QDir>

#include <utility>

QFileInfoList CatalogueReader::tableFiles(const QString& folderName)
{
    const QDir folder(TesselGUIToolkit::GetTargetPathFile(folderName));
    return folder.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

bool CatalogueReader::readFrameRateTable(const QString& path, QVector<double>& header,
                                         QVector<BitrateRow>& rows)
{
    QList<QStringList> lines;
    if (!CsvFile::read(path, lines))
        return false;
    header.clear();
    rows.clear();
    if (lines.isEmpty())
        return true;

    const QStringList& headerFields = lines.first();
    for (const QString& field : headerFields)
        qCDebug(lcCatalogue).noquote() << field;
    for (int i = 1; i < headerFields.size(); ++i)
        header.append(headerFields.at(i).toDouble());

    for (int l = 1; l < lines.size(); ++l) {
        const QStringList& fields = lines.at(l);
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
    if (!CsvFile::read(path, lines))
        return false;
    rows.clear();
    for (const QStringList& fields : std::as_const(lines)) {
        if (fields.size() >= 2)
            rows.append(ResolutionBitrate(fields.at(0), fields.at(1)));
    }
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
