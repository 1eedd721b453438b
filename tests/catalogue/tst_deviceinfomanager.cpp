// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/deviceinfomanager.h"
#include "tests/common/testdatadir.h"

#include <QtTest>

class TestDeviceInfoManager : public QObject
{
    Q_OBJECT

private slots:
    void channelGroupNumbersTakeTheLowestFree();
    void releasingTheHighestReusesIt();
    void listsAreReadyAfterConstruction();
    void resolutionsFollowTheEncoding();
    void scenesComeFromSceneCsv();
    void reloadScenesSeesAChangedFile();
    void emptyDataFolder();
};

namespace
{
// Writes a small catalogue: one bitrate CSV per device kind and encoding, one XML table per kind,
// NTSC and PAL rates in Frame.xml, and a Scene.csv. A failed QVERIFY only returns from this
// helper, so the calling test goes on.
void writeCatalogue(const TestDataDir& dir)
{
    // Header columns are frame rates, and each row gives one resolution's bitrates at those rates.
    const QByteArray header = "Resolution,30,25,20,15,10,5,1\n";
    QVERIFY(dir.writeFile(QStringLiteral("IPCBitrate/H.264.csv"),
                          header + "4MP,6144,5760,4992,4224,3072,1920,768\n"
                                   "1080P,4096,3840,3328,2816,2048,1280,512\n"));
    QVERIFY(dir.writeFile(QStringLiteral("IPCBitrate/H.265.csv"),
                          header + "8MP,6144,5760,4992,4224,3072,1920,768\n"));
    QVERIFY(dir.writeFile(QStringLiteral("DVRBitrate/H.264.csv"),
                          header + "960H,1536,1440,1248,1056,768,480,192\n"));
    QVERIFY(dir.writeFile(QStringLiteral("DVRBitrate/H.265.csv"),
                          header + "D1,512,480,416,352,256,160,64\n"));
    // Both kinds' XML tables share the same one-row content. Frame.xml gives NTSC 60, 30 and PAL
    // 50, 25.
    const QByteArray table = "<L><I><Resolution>1080P</Resolution><Bitrate>1</Bitrate></I></L>";
    QVERIFY(dir.writeFile(QStringLiteral("IPCBitrateConfig.xml"), table));
    QVERIFY(dir.writeFile(QStringLiteral("DVRBitrateConfig.xml"), table));
    QVERIFY(dir.writeFile(QStringLiteral("Frame.xml"),
                          "<F><NTSC><R>60</R><R>30</R></NTSC><PAL><R>50</R><R>25</R></PAL></F>"));
    // Office appears twice, with a different encoding and resolution each time, so its rows must
    // merge into one scene.
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"),
                          "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                          "Office,H.264,1080P,1536,office.png\n"
                          "Street,H.264,1080P,3584,street.png\n"
                          "Office,H.265,720P,384,office2.png\n"));
}
} // namespace

void TestDeviceInfoManager::channelGroupNumbersTakeTheLowestFree()
{
    TestDataDir dir;
    // A new manager holds no numbers, so allocation starts at 1.
    DeviceInfoManager manager;
    // Allocation hands out the lowest number not held: after 1, 2, 3, releasing 2 gives 2 again,
    // and only then does 4 come next.
    QCOMPARE(manager.allocateChannelGroupNumber(), 1);
    QCOMPARE(manager.allocateChannelGroupNumber(), 2);
    QCOMPARE(manager.allocateChannelGroupNumber(), 3);
    manager.releaseChannelGroupNumber(2);
    QCOMPARE(manager.allocateChannelGroupNumber(), 2);
    QCOMPARE(manager.allocateChannelGroupNumber(), 4);

    // With 1 and 3 released while 2 and 4 are held, allocations refill 1, then 3, before moving on
    // to 5.
    manager.releaseChannelGroupNumber(3);
    manager.releaseChannelGroupNumber(1);
    QCOMPARE(manager.allocateChannelGroupNumber(), 1);
    QCOMPARE(manager.allocateChannelGroupNumber(), 3);
    QCOMPARE(manager.allocateChannelGroupNumber(), 5);

    // A number nobody holds changes nothing.
    manager.releaseChannelGroupNumber(-4);
    QCOMPARE(manager.allocateChannelGroupNumber(), 6);

    // Releasing 0 acts differently from -4: afterwards 1 and 2 are handed out again although both
    // were held.
    manager.releaseChannelGroupNumber(0);
    QCOMPARE(manager.allocateChannelGroupNumber(), 1);
    QCOMPARE(manager.allocateChannelGroupNumber(), 2);
}

void TestDeviceInfoManager::releasingTheHighestReusesIt()
{
    TestDataDir dir;
    DeviceInfoManager manager;
    for (int expected = 1; expected <= 3; ++expected)
        QCOMPARE(manager.allocateChannelGroupNumber(), expected);
    // Releasing the highest number held makes that same number the next one allocated, not 4.
    manager.releaseChannelGroupNumber(3);
    QCOMPARE(manager.allocateChannelGroupNumber(), 3);
}

void TestDeviceInfoManager::listsAreReadyAfterConstruction()
{
    TestDataDir dir;
    writeCatalogue(dir);
    DeviceInfoManager manager;
    // Types are IPC then DVR. resolutions(1) lists the camera table and (2) the recorder table, of
    // the encoding in use (H.264 here), in file row order, so 4MP comes before 1080P; kind 3 has
    // no table.
    QCOMPARE(manager.deviceTypes(), QStringList({"IPC", "DVR"}));
    QCOMPARE(manager.resolutions(1), QStringList({"4MP", "1080P"}));
    QCOMPARE(manager.resolutions(2), QStringList({"960H"}));
    QVERIFY(manager.resolutions(3).isEmpty());
    QStringList rates;
    // frameRates fills the given list: true selects NTSC's rates, false PAL's, in Frame.xml order.
    manager.frameRates(rates, true);
    QCOMPARE(rates, QStringList({"60", "30"}));
    manager.frameRates(rates, false);
    QCOMPARE(rates, QStringList({"50", "25"}));
}

void TestDeviceInfoManager::resolutionsFollowTheEncoding()
{
    TestDataDir dir;
    writeCatalogue(dir);
    DeviceInfoManager manager;
    // Passing an encoding switches the manager's current encoding, so later calls without one keep
    // using it.
    QCOMPARE(manager.resolutions(2, QStringLiteral("H.265")), QStringList({"D1"}));
    // Both kinds were switched.
    QCOMPARE(manager.resolutions(1), QStringList({"8MP"}));
    // An encoding with no table file gives an empty list and stays selected, so the recorder list
    // that follows is empty too.
    QVERIFY(manager.resolutions(1, QStringLiteral("MJPEG")).isEmpty());
    QVERIFY(manager.resolutions(2).isEmpty());
}

void TestDeviceInfoManager::scenesComeFromSceneCsv()
{
    TestDataDir dir;
    writeCatalogue(dir);
    DeviceInfoManager manager;
    // Names are unique, in order of first appearance: Office's second row adds no new name.
    QCOMPARE(manager.sceneNames(), QStringList({"Office", "Street"}));
    // sceneName takes a zero-based index, and an index past the end gives an empty string.
    QCOMPARE(manager.sceneName(1), QStringLiteral("Street"));
    QVERIFY(manager.sceneName(2).isEmpty());
    // The record merges every row of the scene, gathering each row's resolution and encoding in
    // file order.
    const SceneRecord office = manager.sceneRecord(QStringLiteral("Office"));
    QCOMPARE(office.strName, QStringLiteral("Office"));
    QCOMPARE(office.listResolutions, QStringList({"1080P", "720P"}));
    QCOMPARE(office.listEncodings, QStringList({"H.264", "H.265"}));
    // An unknown scene gives a record whose name is empty.
    QVERIFY(manager.sceneRecord(QStringLiteral("Garage")).strName.isEmpty());
    QCOMPARE(manager.sceneBitrate(QStringLiteral("Office"), QStringLiteral("H.265"),
                                  QStringLiteral("720P")),
             384);
    // The picture path is resolved under ScenePicture in the data folder.
    QCOMPARE(manager.scenePicture(QStringLiteral("Street"), QStringLiteral("H.264"),
                                  QStringLiteral("1080P")),
             dir.filePath(QStringLiteral("ScenePicture/street.png")));
}

void TestDeviceInfoManager::reloadScenesSeesAChangedFile()
{
    TestDataDir dir;
    writeCatalogue(dir);
    DeviceInfoManager manager;
    // Scene.csv changes after construction, and the manager keeps its old scenes until
    // reloadScenes rereads the file. After the reload, the old scenes are gone and the first line
    // is skipped whatever its text.
    QVERIFY(dir.writeFile(QStringLiteral("Scene.csv"), "header\nGarage,H.264,4MP,2048,g.png\n"));
    QCOMPARE(manager.sceneNames(), QStringList({"Office", "Street"}));
    manager.reloadScenes();
    QCOMPARE(manager.sceneNames(), QStringList({"Garage"}));
    QVERIFY(manager.sceneRecord(QStringLiteral("Office")).strName.isEmpty());
    QCOMPARE(manager.sceneRecord(QStringLiteral("Garage")).listResolutions, QStringList({"4MP"}));
}

void TestDeviceInfoManager::emptyDataFolder()
{
    TestDataDir dir;
    // With no data files at all, device types still come back.
    DeviceInfoManager manager;
    QCOMPARE(manager.deviceTypes().size(), 2);
    QVERIFY(manager.resolutions(1).isEmpty());
    QVERIFY(manager.sceneNames().isEmpty());
    // frameRates replaces the list's content, so without Frame.xml the stale entry is cleared.
    QStringList rates = {"stale"};
    manager.frameRates(rates, true);
    QVERIFY(rates.isEmpty());
    // Without a scene table the bitrate lookup gives -1.
    QCOMPARE(manager.sceneBitrate(QStringLiteral("Office"), QStringLiteral("H.264"),
                                  QStringLiteral("1080P")),
             -1);
}

QTEST_GUILESS_MAIN(TestDeviceInfoManager)
#include "tst_deviceinfomanager.moc"
