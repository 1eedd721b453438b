// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/bitratetable.h"

#include "catalogue/cataloguereader.h"
#include "core/planenums.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

namespace
{
// The lookup interpolates over exactly this many frame-rate columns, highest rate first.
const int kColumnCount = 7;
// At the double rate of a standard the top column's bitrate has doubled.
const double kNtscDoubleRate = 60.0;
const double kPalDoubleRate = 50.0;

// Whole kbps, truncated toward zero. A header that is not strictly descending can divide by zero;
// such a result is no bitrate at all rather than an undefined conversion.
int toKbps(double value)
{
    if (!std::isfinite(value))
        return 0;
    const double truncated = std::trunc(value);
    // Values beyond int's range are clamped to its limits instead of converted.
    if (truncated >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (truncated <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(truncated);
}

void appendResolutions(QStringList& list, const QVector<BitrateRow>& rows)
{
    for (const BitrateRow& row : rows)
        list.append(row.strResolution);
}
} // namespace

// m_loaded turns true even when no folder held a readable table; the queries then find empty rows.
// Only the camera folder supplies the list of encodings.
BitrateTable::BitrateTable() : m_currentEncoding(QStringLiteral("H.264"))
{
    loadFolder(QStringLiteral("IPCBitrate"), m_cameraTables, true);
    loadFolder(QStringLiteral("DVRBitrate"), m_recorderTables, false);
    selectCurrentRows();
    m_loaded = true;
}

void BitrateTable::loadFolder(const QString& folderName, QMap<QString, FrameRateTable>& tables,
                              bool collectEncodings)
{
    const QFileInfoList files = CatalogueReader::tableFiles(folderName);
    for (const QFileInfo& file : files) {
        FrameRateTable table;
        // A file that cannot be read as a frame-rate table is skipped and adds no encoding.
        if (!CatalogueReader::readFrameRateTable(file.filePath(), table.vecHeader, table.vecRows))
            continue;
        // completeBaseName drops only the last suffix, so "H.264.csv" names the encoding "H.264".
        const QString encoding = file.completeBaseName();
        tables.insert(encoding, table);
        if (collectEncodings)
            m_encodings.append(encoding);
    }
}

void BitrateTable::selectCurrentRows()
{
    // An encoding without a table gives empty rows, as value() returns a default table.
    m_currentCameraRows = m_cameraTables.value(m_currentEncoding).vecRows;
    m_currentRecorderRows = m_recorderTables.value(m_currentEncoding).vecRows;
}

// Lookups follow the new encoding at once. The current rows stay those of the earlier selection
// until resolutions(list, kind, encoding) selects them again.
void BitrateTable::setEncoding(const QString& encoding)
{
    m_currentEncoding = encoding;
}

void BitrateTable::setStandard(int standard)
{
    m_standard = standard;
}

const QVector<BitrateRow>& BitrateTable::currentRows(int kind) const
{
    return kind == static_cast<int>(DeviceKind::Camera) ? m_currentCameraRows
                                                        : m_currentRecorderRows;
}

// Appends to the list without clearing it.
bool BitrateTable::resolutions(QStringList& list, int kind, const QString& encoding)
{
    m_currentEncoding = encoding;
    if (m_loaded) {
        selectCurrentRows();
        appendResolutions(list, currentRows(kind));
    }
    return m_loaded;
}

bool BitrateTable::resolutions(QStringList& list, int kind) const
{
    if (m_loaded)
        appendResolutions(list, currentRows(kind));
    return m_loaded;
}

// The tables are visited in encoding-name order, as QMap iterates by key. A resolution shared by
// several encodings keeps its first place.
QStringList BitrateTable::resolutionsOfAllEncodings(int kind) const
{
    QStringList list;
    for (const FrameRateTable& table : tablesOf(kind))
        appendResolutions(list, table.vecRows);
    list.removeDuplicates();
    return list;
}

const QMap<QString, FrameRateTable>& BitrateTable::tablesOf(int kind) const
{
    return kind == static_cast<int>(DeviceKind::Camera) ? m_cameraTables : m_recorderTables;
}

int BitrateTable::lookup(const QString& resolution, int kind, double frameRate) const
{
    const auto& tables = tablesOf(kind);
    const auto table = tables.constFind(m_currentEncoding);
    // Any other header length gives 0, as the interpolation reads exactly seven columns.
    if (table == tables.cend() || table->vecHeader.size() != kColumnCount)
        return 0;
    for (const BitrateRow& row : table->vecRows) {
        if (row.strResolution == resolution)
            return interpolate(row, table->vecHeader, frameRate);
    }
    return 0;
}

int BitrateTable::interpolate(const BitrateRow& row, const QVector<double>& h, double f) const
{
    // b(k) is the row's kbps at column k; a frame rate absent from the row counts as 0.
    auto b = [&row, &h](int k) { return double(row.mapBitrates.value(h.at(k))); };
    auto along = [f](double slope, double anchorRate, double anchorBitrate) {
        return toKbps((f - anchorRate) * slope + anchorBitrate);
    };
    const bool ntsc = m_standard == static_cast<int>(VideoStandard::Ntsc);

    if (f > h[0]) {
        // Above the top column the bitrate rises linearly to twice its base at the double rate.
        const double base = ntsc ? b(0) : b(1);
        const double doubleRate = ntsc ? kNtscDoubleRate : kPalDoubleRate;
        // NTSC, header top 30, b(0) 4000, f 45: the slope is 4000/(60-30), about 133.3, and the
        // result is 15*133.3+4000 = 6000. At f 60 it reaches 8000.
        return along(base / (doubleRate - h[0]), h[0], base);
    }
    if (f > h[1])
        return along((b(0) - b(1)) / (h[0] - h[1]), h[1], b(1));
    if (f > h[2]) {
        // NTSC skips the second column, which holds the PAL full rate.
        const double slope = ntsc ? (b(0) - b(2)) / (h[0] - h[2]) : (b(1) - b(2)) / (h[1] - h[2]);
        return along(slope, h[2], b(2));
    }
    // Below the third column the neighbouring pairs are checked from high to low. The first lower
    // column that f exceeds bounds the segment.
    for (int k = 2; k < kColumnCount - 1; ++k) {
        if (f > h[k + 1])
            return along((b(k) - b(k + 1)) / (h[k] - h[k + 1]), h[k + 1], b(k + 1));
    }
    // At or below the lowest column, the bitrate stays flat at that column's value.
    return int(b(kColumnCount - 1));
}

RateLookup BitrateTable::rateLookup()
{
    return [this](const QString& encoding, VideoStandard standard, const QString& resolution,
                  DeviceKind kind, double frameRate) {
        // The encoding and standard stay set on the table, so later lookup calls use them too.
        setEncoding(encoding);
        setStandard(static_cast<int>(standard));
        return lookup(resolution, static_cast<int>(kind), frameRate);
    };
}
