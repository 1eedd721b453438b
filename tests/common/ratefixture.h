// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#ifndef RATEFIXTURE_H
#define RATEFIXTURE_H

class TestDataDir;

// Writes bitrate tables, their XML configurations and Frame.xml small enough to follow the
// recommended rates by hand. Header rates run down to 1/16 so that each of the four fractional
// positions gives its own figure; bitrates are round. Camera tables: H.264 (1080P 1600 1000 400
// 100 50 25 7, "Odd" 1023 throughout, 720P), "V.264 Iriza", "Brisk H.264" and "av1"; one
// recorder table, H.264 with 960H. The frame-rate lists begin 38, 16 under NTSC and 33, 8 under
// PAL, then 12, 6, ones up to position 17, and "9" at the fractional positions 18 to 21, "3" and
// "x" after them. False when a file cannot be written.
bool writeRateFixture(const TestDataDir& dir);

#endif
