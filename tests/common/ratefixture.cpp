// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "ratefixture.h"

#include "testdatadir.h"

#include <QStringList>

namespace
{
// Resolution, then seven header rates from 16 down to 0.0625; each data row carries one bitrate
// per header rate.
const QByteArray kHeader = "Resolution,16,8,4,1,0.5,0.25,0.0625\n";

// One standard's list: top and second, then 12 and 6, ones filling up to 18 entries (positions 0
// to 17), then six more entries, 24 <Frame> elements in all and in this order.
QByteArray frameList(const QString& top, const QString& second)
{
    QStringList rates = {top, second, QStringLiteral("12"), QStringLiteral("6")};
    // The four fixed entries come first, so this loop adds fourteen "1"s.
    while (rates.size() < 18)
        rates << QStringLiteral("1");
    // The fractional positions carry a misleading text on purpose.
    rates << QStringLiteral("9") << QStringLiteral("9") << QStringLiteral("9")
          << QStringLiteral("9") << QStringLiteral("3") << QStringLiteral("x");
    QByteArray xml;
    for (const QString& rate : std::as_const(rates))
        xml += "<Frame>" + rate.toUtf8() + "</Frame>";
    return xml;
}
} // namespace

bool writeRateFixture(const TestDataDir& dir)
{
    // One configuration table with a single 1080P item at 1600, written below as both the camera
    // and the recorder XML.
    const QByteArray table =
        "<ConfigList><ConfigItem><Resolution>1080P</Resolution><Bitrate>1600</Bitrate>"
        "</ConfigItem></ConfigList>";
    // The && chain stops at the first file that cannot be written, so a false result can leave the
    // earlier files in place and the later ones missing.
    return dir.writeFile(QStringLiteral("IPCBitrate/H.264.csv"),
                         kHeader + "1080P,1600,1000,400,100,50,25,7\n"
                                   "Odd,1023,1023,1023,1023,1023,1023,1023\n"
                                   "720P,800,500,200,50,25,12,3\n") &&
           dir.writeFile(QStringLiteral("IPCBitrate/V.264 Iriza.csv"),
                         kHeader + "1080P,160,100,40,10,5,2,1\n"
                                   "720P,80,50,20,5,2,1,1\n") &&
           dir.writeFile(QStringLiteral("IPCBitrate/Brisk H.264.csv"),
                         kHeader + "1080P,16,10,4,1,1,1,1\n") &&
           dir.writeFile(QStringLiteral("IPCBitrate/av1.csv"),
                         kHeader + "4K,3200,2000,800,200,100,50,14\n") &&
           dir.writeFile(QStringLiteral("DVRBitrate/H.264.csv"),
                         kHeader + "960H,640,400,160,40,20,10,3\n") &&
           dir.writeFile(QStringLiteral("IPCBitrateConfig.xml"), table) &&
           dir.writeFile(QStringLiteral("DVRBitrateConfig.xml"), table) &&
           dir.writeFile(QStringLiteral("Frame.xml"),
                         "<FrameRateList><NTSC>" +
                             frameList(QStringLiteral("38"), QStringLiteral("16")) +
                             "</NTSC><PAL>" + frameList(QStringLiteral("33"), QStringLiteral("8")) +
                             "</PAL></FrameRateList>");
}
