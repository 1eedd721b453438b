// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The CSV reader and the bitrate tables: the input is the H.264 table of cameras and of
// recorders, next to a shipped table, and the recommended bitrate is looked up over its rows,
// frame rates in and around the table's and both standards.
#include "catalogue/bitratetable.h"
#include "catalogue/cataloguereader.h"
#include "catalogue/csvfile.h"
#include "fuzzsupport.h"

#include <limits>

namespace
{
const QString kFuzzedEncoding = QStringLiteral("H.264");
// Sorts before the fuzzed table, so both are read and share the folder.
const QString kShippedEncoding = QStringLiteral("Brisk H.264");
const QStringList kFolders = {QStringLiteral("IPCBitrate"), QStringLiteral("DVRBitrate")};
const int kKinds[] = {1, 2};
const int kStandards[] = {0, 1};
const double kInfinity = std::numeric_limits<double>::infinity();
const double kNan = std::numeric_limits<double>::quiet_NaN();
// Rates of Frame.xml's lists, the shipped columns and between them, and what no list offers; the
// fuzzed table's own columns are asked about as well.
const QVector<double> kFrameRates = {60, 50, 30, 29.97,  25, 20,    15,     12.5,      10,
                                     5,  1,  0,  0.0625, -1, 1e300, -1e300, kInfinity, kNan};
// Lookups scan the rows, so only the first few resolutions are asked for.
const int kResolutionsAsked = 6;
const int kColumnsAsked = 8;

QString tableName(const QString& folder, const QString& encoding)
{
    return folder + QLatin1Char('/') + encoding + QStringLiteral(".csv");
}

// Returns the table's columns.
QVector<double> readDirectly(const QString& path)
{
    QList<QStringList> lines;
    fuzzRequire(CsvFile::read(path, lines), "CsvFile reads a file that is there");
    QVector<double> header;
    QVector<BitrateRow> rows;
    fuzzRequire(CatalogueReader::readFrameRateTable(path, header, rows),
                "the frame-rate table reads a file that is there");
    fuzzRequire(rows.size() < qMax(lines.size(), qsizetype(1)), "every table row is a data line");
    for (const BitrateRow& row : std::as_const(rows))
        fuzzRequire(row.mapBitrates.size() <= header.size(), "a row has a bitrate per column");
    QVector<ResolutionBitrate> simple;
    fuzzRequire(CatalogueReader::readSimpleTable(path, simple),
                "the simple table reads a file that is there");
    fuzzRequire(simple.size() <= lines.size(), "every simple row is a line");
    return header;
}

void lookUp(BitrateTable& table, const QString& encoding, const QVector<double>& frameRates)
{
    QStringList resolutions;
    table.resolutions(resolutions, 1, encoding);
    table.resolutions(resolutions, 2);
    resolutions = resolutions.mid(0, kResolutionsAsked);
    resolutions << QString() << QStringLiteral("no such resolution");
    for (const int standard : kStandards) {
        table.setStandard(standard);
        for (const QString& resolution : std::as_const(resolutions)) {
            for (const int kind : kKinds) {
                for (const double rate : frameRates)
                    table.lookup(resolution, kind, rate);
            }
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzzDataDir();
    for (const QString& folder : kFolders) {
        const QString shipped = tableName(folder, kShippedEncoding);
        writeDataFile(shipped, shippedDataFile(shipped));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input = fuzzInput(data, size);
    for (const QString& folder : kFolders)
        writeDataFile(tableName(folder, kFuzzedEncoding), input);
    const QVector<double> columns =
        readDirectly(fuzzDataDir().filePath(tableName(kFolders.first(), kFuzzedEncoding)));
    const QVector<double> frameRates = kFrameRates + columns.mid(0, kColumnsAsked);

    BitrateTable table;
    lookUp(table, kFuzzedEncoding, frameRates);
    lookUp(table, kShippedEncoding, frameRates);
    table.setEncoding(QStringLiteral("no such encoding"));
    table.lookup(QStringLiteral("1080P"), 1, 25);
    return 0;
}
