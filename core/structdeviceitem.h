// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef STRUCTDEVICEITEM_H
#define STRUCTDEVICEITEM_H

#include "core/detailinputs.h"
#include "core/grouprecording.h"
#include "core/planenums.h"

#include <QMetaType>
#include <QString>

// One channel group of the plan: so many identical channels of one device type, resolution,
// encoding, frame rate, bitrate and use.
struct StructDeviceItem {
    QString strDeviceType;  // "IPC" or "DVR", as shown in the editor (translated)
    QString strChannelName; // typed name followed by "(<group number>)"
    QString strScenceName;  // empty for a fixed-rate group
    QString strEncodeType;
    int iChannelCount = 0;
    QString strResolution;
    QString strFrameRate; // empty for a variable-rate group
    double dBitrate = 0;  // kbps per channel
    int iChannelGroupNumber = 0;
    int iViewOrRecording = 0; // 1 live view, 2 recording, 3 both; 0 counts nowhere
    // The complexity the rate was recommended for, so an edit recommends as the add did.
    int iSceneComplexity = int(SceneComplexity::Medium);
    GroupRecording recording;
    DetailInputs detail{};    // for the image detail; no part of the storage figures
};

inline bool operator==(const StructDeviceItem& a, const StructDeviceItem& b)
{
    return a.strDeviceType == b.strDeviceType && a.strChannelName == b.strChannelName &&
           a.strScenceName == b.strScenceName && a.strEncodeType == b.strEncodeType &&
           a.iChannelCount == b.iChannelCount && a.strResolution == b.strResolution &&
           a.strFrameRate == b.strFrameRate && a.dBitrate == b.dBitrate &&
           a.iChannelGroupNumber == b.iChannelGroupNumber &&
           a.iViewOrRecording == b.iViewOrRecording && a.iSceneComplexity == b.iSceneComplexity &&
           a.recording == b.recording && a.detail == b.detail;
}

inline bool operator!=(const StructDeviceItem& a, const StructDeviceItem& b)
{
    return !(a == b);
}

Q_DECLARE_METATYPE(StructDeviceItem)

#endif
