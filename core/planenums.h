// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef PLANENUMS_H
#define PLANENUMS_H

// The values are the ones the catalogue, the records and the signals have always carried.

enum class DeviceKind { None = 0, Camera = 1, Recorder = 2 };

enum class VideoStandard { Pal = 0, Ntsc = 1 };

// What a channel group's video is used for (StructDeviceItem::iViewOrRecording).
enum class ChannelUse { None = 0, LiveView = 1, Recording = 2, Both = 3 };

// The calculator's modes, in the order of its pages.
enum class CalculatorMode { Time = 0, Disk = 1, Bandwidth = 2 };

// The redundancy of a recorder's disks in the storage design.
enum class RaidLevel { None = 0, Raid1 = 1, Raid5 = 2, Raid6 = 3, Raid10 = 4 };

// The editor's scene complexity levels, in the order of its list.
enum class SceneComplexity { Low = 0, Medium = 1, High = 2 };

#endif
