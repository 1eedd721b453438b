#ifndef CATALOGUEREADER_H
#define CATALOGUEREADER_H

#include "catalogue/bitraterow.h"
#include "catalogue/resolutionbitrate.h"
#include "catalogue/xmlnode.h"

#include <QFileInfoList>
#include <QString>
#include <QStringList>
#include <QVector>

// Readers of the catalogue's file formats.
class CatalogueReader
{
public:
    // The files of a folder of the data folder, in name order ignoring case.
    static QFileInfoList tableFiles(const QString& folderName);

    // A table of bitrates per frame rate: the header's fields after the first are the frame
    // rates; a line counts only when it has a bitrate for each of them.
    // Returns false when the file cannot be opened.
    static bool readFrameRateTable(const QString& path, QVector<double>& header,
                                   QVector<BitrateRow>& rows);

    // The first two fields of every line that has them, the header line included.
    // Returns false when the file cannot be opened.
    static bool readSimpleTable(const QString& path, QVector<ResolutionBitrate>& rows);

    // The rows below an XML table's root; rows without a resolution are dropped unless kept.
    static QVector<ResolutionBitrate> readXmlTable(const XmlNode& root, bool keepEmptyResolutions);

    // The texts of the entries of the first element named after the standard ("NTSC", "PAL").
    static QStringList readFrameRates(const XmlNode& root, const QString& standard);
};

#endif
