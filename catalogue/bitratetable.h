// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef BITRATETABLE_H
#define BITRATETABLE_H

#include "catalogue/bitraterow.h"
#include "catalogue/frameratetable.h"
#include "core/ratelookup.h"
#include "genericds.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// The per-frame-rate bitrate tables of cameras and recorders, one per encoding, and the
// recommended bitrate read from them. Reads the table folders once, when built.
class BitrateTable
{
public:
    BitrateTable();

    void setEncoding(const QString& encoding);
    // 0 = PAL, 1 = NTSC.
    void setStandard(int standard);

    // Makes the encoding current and appends the resolutions of its table for the device kind
    // (1 = camera, any other = recorder). Returns whether the tables are loaded.
    bool resolutions(QStringList& list, int kind, const QString& encoding);
    // Appends the resolutions of the current table for the device kind.
    bool resolutions(QStringList& list, int kind) const;
    // The resolutions of the device kind's tables of every encoding, each once, in table order.
    QStringList resolutionsOfAllEncodings(int kind) const;

    // Recommended kbps for a resolution at a frame rate, interpolated between the columns of the
    // current encoding's table under the current standard; 0 when the table has no such row or
    // its header has not seven frame rates.
    int lookup(const QString& resolution, int kind, double frameRate) const;
    // The lookup for the planning core: selects the encoding and standard, then looks up. The
    // table must outlive the function.
    RateLookup rateLookup();

private:
    const QVector<BitrateRow>& currentRows(int kind) const;
    const QMap<QString, FrameRateTable>& tablesOf(int kind) const;
    void loadFolder(const QString& folderName, QMap<QString, FrameRateTable>& tables,
                    bool collectEncodings);
    void selectCurrentRows();
    int interpolate(const BitrateRow& row, const QVector<double>& header, double frameRate) const;

    [[maybe_unused]] aptui::GenericDS m_genericDS; // held for its lifetime only
    bool m_loaded = false;
    QVector<BitrateRow> m_currentRecorderRows;
    QVector<BitrateRow> m_currentCameraRows;
    QMap<QString, FrameRateTable> m_cameraTables;
    QMap<QString, FrameRateTable> m_recorderTables;
    QStringList m_encodings;
    QString m_currentEncoding;
    int m_standard = 0;
};

#endif
