// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef PLANTOTALS_H
#define PLANTOTALS_H

#include "core/planenums.h"
#include "core/structdeviceitem.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The totals of a plan's channel groups: the recording bitrate, and the live-view bandwidth with
// its channel counts, as the device list sends them after every change.
class PlanTotals
{
    Q_DECLARE_TR_FUNCTIONS(DeviceAddPage)

public:
    enum class BandwidthScale { Kilo, Mega, Giga };

    static PlanTotals of(const QList<StructDeviceItem>& groups);

    static ChannelUse useOf(const StructDeviceItem& group);
    static bool isRecorded(const StructDeviceItem& group);
    static bool isViewedLive(const StructDeviceItem& group);
    // The kbps of all its channels, whatever they are used for.
    static double bitrateOf(const StructDeviceItem& group);

    // The live-view bandwidth as shown: a value with one decimal and its unit.
    QString bandwidthValue() const;
    QString bandwidthUnit() const;
    // The same unit for programs to read: "Kbps", "Mbps" or "Gbps" in every language.
    QString bandwidthUnitToken() const;

    BandwidthScale bandwidthScale() const;

    double recordingKbps = 0;
    double liveKbps = 0;
    qint64 liveChannels = 0;
    qint64 liveIpcChannels = 0;
    qint64 liveDvrChannels = 0;
};

#endif
