// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef RESOLUTIONBITRATE_H
#define RESOLUTIONBITRATE_H

#include <QString>

// One row of a simple bitrate table; the bitrate is in kbps.
struct ResolutionBitrate {
    ResolutionBitrate() = default;
    // A bitrate text that is not a whole number counts as 0 kbps.
    ResolutionBitrate(const QString& resolution, const QString& bitrateText)
        : strResolution(resolution), iBitrate(bitrateText.toInt())
    {
    }

    QString strResolution;
    int iBitrate = 0;
};

#endif
