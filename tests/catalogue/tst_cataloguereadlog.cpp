// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/cataloguereadlog.h"
#include "catalogue/deviceinfomanager.h"
#include "tests/common/testdatadir.h"

#include <QtTest>

#include <unistd.h>

using Problem = CatalogueReadLog::Problem;
// Registering Problem as a metatype lets it serve as a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Problem)

namespace
{
const QByteArray kXmlTable = "<ConfigList><ConfigItem><Resolution>1080P</Resolution>"
                             "<Bitrate>4096</Bitrate></ConfigItem></ConfigList>";
const QByteArray kFrames = "<Frame><NTSC><Item>30</Item></NTSC><PAL><Item>25</Item></PAL></Frame>";
const QByteArray kTable =
    "Resolution,30,25,20,15,10,5,1\n1080P,4096,3584,3072,2560,2048,1024,512\n";

// Writes every file the manager reads, so that a fresh manager logs nothing and each case can
// spoil exactly one file.
bool writeGoodCatalogue(const TestDataDir& dir)
{
    return dir.writeFile("IPCBitrateConfig.xml", kXmlTable) &&
           dir.writeFile("DVRBitrateConfig.xml", kXmlTable) &&
           dir.writeFile("Frame.xml", kFrames) &&
           dir.writeFile("Scene.csv", "Scene,Encoding,Resolution,Bitrate,Picture\n"
                                      "Office,H.264,1080P,1536,office.png\n") &&
           dir.writeFile("IPCBitrate/H.264.csv", kTable) &&
           dir.writeFile("DVRBitrate/H.264.csv", kTable);
}

// The removal must succeed before anything is written, so replacing a file that does not exist
// fails.
bool replace(const TestDataDir& dir, const QString& name, const QByteArray& content)
{
    return QFile::remove(dir.filePath(name)) && dir.writeFile(name, content);
}

QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// Puts the file in the state the case names.
bool spoil(const TestDataDir& dir, const QString& name, const QString& how)
{
    // An unrecognised state returns false, so a mistyped case name fails its QVERIFY instead of
    // testing the intact file.
    const QString path = dir.filePath(name);
    if (how == QLatin1String("missing"))
        return QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
    if (how == QLatin1String("folder"))
        return QFile::remove(path) && QDir().mkpath(path);
    if (how == QLatin1String("dangling link"))
        return QFile::remove(path) && QFile::link(dir.filePath("nowhere"), path);
    // An empty permission set blocks reading for ordinary users but not for the superuser, hence
    // the skip in the test below.
    if (how == QLatin1String("not permitted"))
        return QFile::setPermissions(path, QFileDevice::Permissions());
    if (how == QLatin1String("malformed"))
        return replace(dir, name, "<Frame><NTSC>");
    if (how == QLatin1String("deep"))
        return replace(dir, name, nested(100));
    // 17 MiB of spaces; the expected problem is TooLarge rather than Malformed.
    if (how == QLatin1String("oversized"))
        return replace(dir, name, QByteArray(17 * 1024 * 1024, ' '));
    return false;
}

// Flattens the log into path and problem pairs so that QCOMPARE can compare and print whole lists.
QList<QPair<QString, Problem>> problems()
{
    QList<QPair<QString, Problem>> list;
    const QList<CatalogueReadLog::Entry> entries = CatalogueReadLog::problems();
    for (const CatalogueReadLog::Entry& entry : entries)
        list.append({entry.strPath, entry.problem});
    return list;
}
} // namespace

class TestCatalogueReadLog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void unreadableFileIsNamedWithItsReason_data();
    void unreadableFileIsNamedWithItsReason();
    void everyBrokenFileIsNamedAndTheFallbacksHold();
    void aLaterGoodReadForgetsTheProblem();

private:
    std::unique_ptr<TestDataDir> m_dir;
};

void TestCatalogueReadLog::init()
{
    // The log is reached through static calls and outlives each test, so it is emptied before
    // every case along with writing a fresh directory.
    CatalogueReadLog::clear();
    m_dir = std::make_unique<TestDataDir>();
    QVERIFY(writeGoodCatalogue(*m_dir));
}

void TestCatalogueReadLog::unreadableFileIsNamedWithItsReason_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("how");
    QTest::addColumn<Problem>("problem");

    QTest::newRow("camera XML missing") << "IPCBitrateConfig.xml"
                                        << "missing" << Problem::Missing;
    QTest::newRow("recorder XML a folder") << "DVRBitrateConfig.xml"
                                           << "folder" << Problem::Folder;
    QTest::newRow("frames malformed") << "Frame.xml"
                                      << "malformed" << Problem::Malformed;
    // Nesting 100 levels deep is reported as Malformed, the same as broken XML; it gets no problem
    // of its own.
    QTest::newRow("frames too deep") << "Frame.xml"
                                     << "deep" << Problem::Malformed;
    QTest::newRow("frames too large") << "Frame.xml"
                                      << "oversized" << Problem::TooLarge;
    // A link whose target does not exist counts as Missing, the same as an absent file.
    QTest::newRow("frames a dangling link") << "Frame.xml"
                                            << "dangling link" << Problem::Missing;
    QTest::newRow("scenes a folder") << "Scene.csv"
                                     << "folder" << Problem::Folder;
    QTest::newRow("scenes too large") << "Scene.csv"
                                      << "oversized" << Problem::TooLarge;
    QTest::newRow("scenes not permitted") << "Scene.csv"
                                          << "not permitted" << Problem::NotReadable;
    QTest::newRow("table a folder") << "IPCBitrate/H.264.csv"
                                    << "folder" << Problem::Folder;
    QTest::newRow("table too large") << "DVRBitrate/H.264.csv"
                                     << "oversized" << Problem::TooLarge;
    QTest::newRow("table folder missing") << "DVRBitrate"
                                          << "missing" << Problem::Missing;
}

void TestCatalogueReadLog::unreadableFileIsNamedWithItsReason()
{
    QFETCH(QString, file);
    QFETCH(QString, how);
    QFETCH(Problem, problem);
    if (how == QLatin1String("not permitted") && ::geteuid() == 0)
        QSKIP("File permissions do not hold for the superuser");

    // A manager built on the intact files must log nothing, so the single entry expected below can
    // come only from the spoiled file.
    const DeviceInfoManager untouched;
    QVERIFY(problems().isEmpty());

    QVERIFY(spoil(*m_dir, file, how));
    const DeviceInfoManager manager;
    // Each entry names the full path of the spoiled file, and exactly one entry is expected.
    const QList<QPair<QString, Problem>> expected = {{m_dir->filePath(file), problem}};
    QCOMPARE(problems(), expected);
}

// The frame rates still need both XML tables, but the files after a missing one are tried too.
void TestCatalogueReadLog::everyBrokenFileIsNamedAndTheFallbacksHold()
{
    QVERIFY(spoil(*m_dir, "IPCBitrateConfig.xml", "missing"));
    QVERIFY(spoil(*m_dir, "Frame.xml", "malformed"));
    QVERIFY(spoil(*m_dir, "Scene.csv", "folder"));
    const DeviceInfoManager manager;
    // All three broken files are logged, listed in this order rather than the order they were
    // spoiled, with the file after the missing XML table checked as well.
    const QList<QPair<QString, Problem>> expected = {
        {m_dir->filePath("Frame.xml"), Problem::Malformed},
        {m_dir->filePath("IPCBitrateConfig.xml"), Problem::Missing},
        {m_dir->filePath("Scene.csv"), Problem::Folder}};
    QCOMPARE(problems(), expected);
    QStringList rates;
    manager.frameRates(rates, false);
    // No frame rates come back once a required XML table is missing, and no scenes once Scene.csv
    // is a folder. The CSV bitrate tables are still read, so camera resolutions still list 1080P.
    QVERIFY(rates.isEmpty());
    QVERIFY(manager.sceneNames().isEmpty());
    QCOMPARE(manager.resolutions(1), QStringList({"1080P"}));
}

void TestCatalogueReadLog::aLaterGoodReadForgetsTheProblem()
{
    QVERIFY(spoil(*m_dir, "Scene.csv", "missing"));
    DeviceInfoManager manager;
    QCOMPARE(problems().size(), 1);
    // The first line of the rewritten file is taken as a header, so only Office becomes a scene
    // name.
    QVERIFY(m_dir->writeFile("Scene.csv", "header\nOffice,H.264,1080P,1536,office.png\n"));
    // A successful reread of the scenes removes their earlier entry from the log, leaving it
    // empty.
    manager.reloadScenes();
    QVERIFY(problems().isEmpty());
    QCOMPARE(manager.sceneNames(), QStringList({"Office"}));
}

QTEST_GUILESS_MAIN(TestCatalogueReadLog)
#include "tst_cataloguereadlog.moc"
