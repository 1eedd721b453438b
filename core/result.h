// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef RESULT_H
#define RESULT_H

#include <QMetaType>
#include <QString>

// The inputs and outputs of the three calculator modes, as the report prints them.
struct Result {
    // Time mode: how long a disk holds the recording.
    QString strDiskSpace; // as typed, with "TB" or "GB"
    int iDiskRecordHours = 0;
    QString strTimeByDay;
    QString strTimeByWeek;
    QString strTimeByMonth;
    // Disk mode: the capacity a save period needs.
    QString strSaveTime;
    int iSaveRecordHours = 0;
    QString strRequiredDiskSpace;
    // Bandwidth mode: the live-view totals as the device list formatted them.
    QString strChannelCount;
    QString strIPCCount;
    QString strDVRCount;
    QString strBandWidth; // value immediately followed by its unit
};

Q_DECLARE_METATYPE(Result)

#endif
