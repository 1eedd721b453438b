// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/standardconversion.h"

#include <QtTest>

namespace
{
// A small bitrate table: camera 1080P and recorder 720P in H.264, camera 1080P in H.265.
int tableRate(const QString& encoding, VideoStandard standard, const QString& resolution,
              DeviceKind kind, double frameRate)
{
    // The key joins all five inputs with slashes, the kind as its integer and the frame rate as
    // number text, for example "H.264/1080P/1/PAL/25".
    const bool pal = standard == VideoStandard::Pal;
    const QString key = QStringList{encoding, resolution, QString::number(int(kind)),
                                    pal ? "PAL" : "NTSC", QString::number(frameRate)}
                            .join('/');
    static const QHash<QString, int> table = {
        {"H.264/1080P/1/NTSC/30", 4096}, {"H.264/1080P/1/NTSC/60", 8192},
        {"H.264/1080P/1/PAL/25", 3840},  {"H.264/1080P/1/PAL/50", 7680},
        {"H.264/720P/2/NTSC/30", 2048},  {"H.264/720P/2/PAL/25", 1920},
        {"H.265/1080P/1/NTSC/30", 2048}, {"H.265/1080P/1/PAL/25", 1920},
    };
    // Any combination outside the table gives 0, which is what the conversion sees for rates the
    // table does not know.
    return table.value(key);
}
} // namespace

class TestStandardConversion : public QObject
{
    Q_OBJECT

private slots:
    void conversion_data();
    void conversion();
    void deviceKind();
};

void TestStandardConversion::conversion_data()
{
    // The columns are the target standard, the group's fields before conversion, the expected
    // result of convert, and the group's fields after it.
    QTest::addColumn<VideoStandard>("to");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("resolution");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("frameRate");
    QTest::addColumn<double>("bitrate");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("newFrameRate");
    QTest::addColumn<double>("newBitrate");

    const VideoStandard pal = VideoStandard::Pal;
    const VideoStandard ntsc = VideoStandard::Ntsc;
    // 30 fps becomes 25 under PAL, and the table's NTSC 30 rate of 4096 is replaced by its PAL 25
    // rate of 3840.
    QTest::newRow("table 30 to PAL") << pal << "IPC"
                                     << "1080P"
                                     << "H.264"
                                     << "30" << 4096.0 << true << "25" << 3840.0;
    QTest::newRow("table 60 to PAL") << pal << "IPC"
                                     << "1080P"
                                     << "H.264"
                                     << "60" << 8192.0 << true << "50" << 7680.0;
    // A bitrate of 4096.6 still counts as the table's 4096, so it is swapped just like the exact
    // value.
    QTest::newRow("fractional table rate") << pal << "IPC"
                                           << "1080P"
                                           << "H.264"
                                           << "30" << 4096.6 << true << "25" << 3840.0;
    // 5000.7 matches no table rate, so only the frame rate changes and the typed bitrate stays.
    QTest::newRow("typed 30 to PAL") << pal << "IPC"
                                     << "1080P"
                                     << "H.264"
                                     << "30" << 5000.7 << true << "25" << 5000.7;
    // 15 fps has no counterpart in the other standard, so nothing changes and convert returns
    // false.
    QTest::newRow("15 stays") << pal << "IPC"
                              << "1080P"
                              << "H.264"
                              << "15" << 2816.0 << false << "15" << 2816.0;
    // A group already at an NTSC rate is left as it is when converted to NTSC.
    QTest::newRow("30 stays under NTSC") << ntsc << "IPC"
                                         << "1080P"
                                         << "H.264"
                                         << "30" << 4096.0 << false << "30" << 4096.0;
    // An empty frame rate stands for a variable rate and is neither converted nor given a new
    // bitrate.
    QTest::newRow("variable rate untouched") << pal << "IPC"
                                             << "1080P"
                                             << "H.264"
                                             << "" << 1536.0 << false << "" << 1536.0;
    // The reverse direction: 25 becomes 30, and 3840 goes back to the table's 4096.
    QTest::newRow("table 25 to NTSC") << ntsc << "IPC"
                                      << "1080P"
                                      << "H.264"
                                      << "25" << 3840.0 << true << "30" << 4096.0;
    QTest::newRow("table 50 to NTSC") << ntsc << "IPC"
                                      << "1080P"
                                      << "H.264"
                                      << "50" << 7680.0 << true << "60" << 8192.0;
    // A DVR looks up the recorder's entries, here at 720P, and gets 1920 for PAL 25.
    QTest::newRow("recorder table") << pal << "DVR"
                                    << "720P"
                                    << "H.264"
                                    << "30" << 2048.0 << true << "25" << 1920.0;
    // The group's H.265 encoding selects the H.265 entries, which differ from the H.264 ones at
    // the same resolution.
    QTest::newRow("group's own encoding") << pal << "IPC"
                                          << "1080P"
                                          << "H.265"
                                          << "30" << 2048.0 << true << "25" << 1920.0;
    // NVR maps to DeviceKind::None, so no key matches and the lookup yields 0; the frame rate
    // still changes, so the group counts as changed, but its bitrate stays.
    QTest::newRow("other device type keeps its rate") << pal << "NVR"
                                                      << "1080P"
                                                      << "H.264"
                                                      << "30" << 4096.0 << true << "25" << 4096.0;
}

void TestStandardConversion::conversion()
{
    QFETCH(VideoStandard, to);
    QFETCH(QString, type);
    QFETCH(QString, resolution);
    QFETCH(QString, encoding);
    QFETCH(QString, frameRate);
    QFETCH(double, bitrate);
    QFETCH(bool, changed);
    QFETCH(QString, newFrameRate);
    QFETCH(double, newBitrate);

    StructDeviceItem group;
    group.strDeviceType = type;
    group.strResolution = resolution;
    group.strEncodeType = encoding;
    group.strFrameRate = frameRate;
    group.dBitrate = bitrate;
    // convert edits the group in place and takes the rate table as a function, so the small table
    // above takes the place of a real one; its result says whether the group changed.
    QCOMPARE(StandardConversion::convert(group, to, tableRate), changed);
    QCOMPARE(group.strFrameRate, newFrameRate);
    QCOMPARE(group.dBitrate, newBitrate);
}

void TestStandardConversion::deviceKind()
{
    QCOMPARE(StandardConversion::deviceKindOf("IPC"), DeviceKind::Camera);
    QCOMPARE(StandardConversion::deviceKindOf("DVR"), DeviceKind::Recorder);
    // The type is matched case-sensitively, so lower-case "dvr" is no recorder.
    QCOMPARE(StandardConversion::deviceKindOf("dvr"), DeviceKind::None);
    QCOMPARE(StandardConversion::deviceKindOf("NVR"), DeviceKind::None);
}

QTEST_GUILESS_MAIN(TestStandardConversion)
#include "tst_standardconversion.moc"
