// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/plantotals.h"

#include <QtTest>

namespace
{
// Sets only the fields the totals read: the type, the channel count, the bitrate per channel and
// the use.
StructDeviceItem group(const QString& type, int count, double bitrate, ChannelUse use)
{
    StructDeviceItem item;
    item.strDeviceType = type;
    item.iChannelCount = count;
    item.dBitrate = bitrate;
    item.iViewOrRecording = int(use);
    return item;
}

// Joins the live channels, the live IPC and DVR channels, and the bandwidth value and unit into
// one string, such as "4 4 0 8.0 Mpbs".
QString bandwidthOf(const PlanTotals& totals)
{
    return QStringList{
        QString::number(totals.liveChannels), QString::number(totals.liveIpcChannels),
        QString::number(totals.liveDvrChannels), totals.bandwidthValue(), totals.bandwidthUnit()}
        .join(' ');
}
} // namespace

class TestPlanTotals : public QObject
{
    Q_OBJECT

private slots:
    void bandwidthText_data();
    void bandwidthText();
    void totalsByUse_data();
    void totalsByUse();
    void countsByDeviceKind();
};

// Each row is one live-view IPC channel. The total is first rounded up to whole kbps (0.4 becomes
// 1, 1024.2 becomes 1025). Up to 1024 it stays in Kpbs; above that it is divided by 1024 and
// rounded up to tenths, so 1025 / 1024 = 1.00098 shows as 1.1 Mpbs. The window spells the units
// "Kpbs", "Mpbs" and "Gpbs".
void TestPlanTotals::bandwidthText_data()
{
    QTest::addColumn<double>("bitrate");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");

    QTest::newRow("0") << 0.0 << "0.0"
                       << "Kpbs";
    QTest::newRow("0.4 rounds up") << 0.4 << "1.0"
                                   << "Kpbs";
    QTest::newRow("1024") << 1024.0 << "1024.0"
                          << "Kpbs";
    QTest::newRow("1024.2 is 1025") << 1024.2 << "1.1"
                                    << "Mpbs";
    QTest::newRow("1025") << 1025.0 << "1.1"
                          << "Mpbs";
    QTest::newRow("1536") << 1536.0 << "1.5"
                          << "Mpbs";
    QTest::newRow("1048576") << 1048576.0 << "1024.0"
                             << "Mpbs";
    QTest::newRow("1048577") << 1048577.0 << "1.1"
                             << "Gpbs";
    QTest::newRow("1572864") << 1572864.0 << "1.5"
                             << "Gpbs";
    // Single-precision steps: the total itself, then the scaled tenths, lose the excess.
    QTest::newRow("2^24 + 1") << 16777217.0 << "16.0"
                              << "Gpbs";
    QTest::newRow("2^25 + 1") << 33554433.0 << "32.0"
                              << "Gpbs";
    QTest::newRow("tenths at float step") << 7130317.0 << "6.8"
                                          << "Gpbs";
    // 999.9 Gpbs is the largest figure shown, 999.9 × 1048576 ≈ 1048471142.4 kbps. Anything above
    // it is held at 999.9 rather than shown as 1000.0.
    QTest::newRow("just under the cap") << 1048471142.0 << "999.9"
                                        << "Gpbs";
    QTest::newRow("just over the cap") << 1048471143.0 << "999.9"
                                       << "Gpbs";
    QTest::newRow("far over the cap") << 5e12 << "999.9"
                                      << "Gpbs";
}

void TestPlanTotals::bandwidthText()
{
    QFETCH(double, bitrate);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    const PlanTotals totals = PlanTotals::of({group("IPC", 1, bitrate, ChannelUse::LiveView)});
    QCOMPARE(bandwidthOf(totals), QStringList({"1 1 0", value, unit}).join(' '));
    // Programs read the unit in its correct spelling, whatever the window shows.
    QCOMPARE(totals.bandwidthUnitToken(), QString(unit).replace("pbs", "bps"));
}

// recordingKbps sums count × bitrate over groups that record (Recording or Both). The live figures
// count only groups that are viewed (LiveView or Both).
void TestPlanTotals::totalsByUse_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("bitrate");
    QTest::addColumn<ChannelUse>("use");
    QTest::addColumn<double>("recording");
    QTest::addColumn<QString>("bandwidth");

    QTest::newRow("view and record")
        << 4 << 2048.0 << ChannelUse::Both << 8192.0 << "4 4 0 8.0 Mpbs";
    QTest::newRow("record only") << 4 << 2048.0 << ChannelUse::Recording << 8192.0
                                 << "0 0 0 0.0 Kpbs";
    QTest::newRow("view only") << 4 << 2048.0 << ChannelUse::LiveView << 0.0 << "4 4 0 8.0 Mpbs";
    QTest::newRow("no use") << 4 << 2048.0 << ChannelUse::None << 0.0 << "0 0 0 0.0 Kpbs";
    // 3 × 341.5 = 1024.5 is kept unrounded as the recording total, while the bandwidth rounds up
    // to 1025 kbps, which is 1.1 Mpbs.
    QTest::newRow("fractions: total unrounded, bandwidth rounded up")
        << 3 << 341.5 << ChannelUse::Both << 1024.5 << "3 3 0 1.1 Mpbs";
}

void TestPlanTotals::totalsByUse()
{
    QFETCH(int, count);
    QFETCH(double, bitrate);
    QFETCH(ChannelUse, use);
    QFETCH(double, recording);
    QFETCH(QString, bandwidth);
    const PlanTotals totals = PlanTotals::of({group("IPC", count, bitrate, use)});
    QCOMPARE(totals.recordingKbps, recording);
    QCOMPARE(bandwidthOf(totals), bandwidth);
}

void TestPlanTotals::countsByDeviceKind()
{
    // The 13 live channels are 4 + 6 + 2 + 1. The IPC figure counts only the first group, and the
    // DVR figure counts 6: neither "NVR" nor lowercase "dvr" counts as a DVR. 14392 / 1024 = 14.05
    // rounds up to 14.1.
    const PlanTotals totals = PlanTotals::of({
        group("IPC", 4, 2048, ChannelUse::Both),
        group("DVR", 6, 1000, ChannelUse::LiveView),
        group("NVR", 2, 100, ChannelUse::LiveView),
        group("IPC", 5, 512, ChannelUse::Recording),
        group("dvr", 1, 0, ChannelUse::Both),
    });
    // 8192 + 6000 + 200 = 14392 kbps live; 8192 + 2560 + 0 recorded.
    QCOMPARE(totals.recordingKbps, 10752.0);
    QCOMPARE(bandwidthOf(totals), QStringLiteral("13 4 6 14.1 Mpbs"));
}

QTEST_GUILESS_MAIN(TestPlanTotals)
#include "tst_plantotals.moc"
