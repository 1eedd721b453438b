// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/groupimport.h"
#include "core/planfile.h"
#include "core/planlimits.h"
#include "ratefixture.h"
#include "testdatadir.h"
#include "testfile.h"

#include <QTemporaryDir>
#include <QtTest>

// Covers completing imported camera-group rows from the catalogue and appending them to a plan.
class TestGroupImport : public QObject
{
    Q_OBJECT

private slots:
    // initTestCase runs once before the other slots, so every case reads the same fixture kept in
    // m_data.
    void initTestCase() { QVERIFY(writeRateFixture(m_data)); }

    // The fixture's tables give 1080P at 8 fps 1000 kbps on a camera, 960H at 8 fps 400 kbps on
    // a recorder; PAL's first frame rate is 33, NTSC's 38.
    void completesRowsWithTheCatalogue_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<VideoStandard>("standard");
        QTest::addColumn<QString>("frameRate");
        QTest::addColumn<double>("bitrate");
        QTest::addColumn<QString>("error");
        // Row fields follow the CSV header built in the test, with channels appended as 1. An
        // empty bitrate takes the catalogue's recommendation, and high complexity turns 1000 into
        // 2000.
        QTest::newRow("recommended")
            << QByteArray("IPC,1080P,8,,") << VideoStandard::Pal << "8" << 1000.0 << QString();
        QTest::newRow("recommended for high complexity")
            << QByteArray("IPC,1080P,8,,high") << VideoStandard::Pal << "8" << 2000.0 << QString();
        QTest::newRow("recorder") << QByteArray("DVR,960H,8,,") << VideoStandard::Pal << "8"
                                  << 400.0 << QString();
        // An empty frame rate takes the first rate listed for the chosen standard.
        QTest::newRow("first PAL rate")
            << QByteArray("IPC,1080P,,512,") << VideoStandard::Pal << "33" << 512.0 << QString();
        QTest::newRow("first NTSC rate")
            << QByteArray("IPC,1080P,,512,") << VideoStandard::Ntsc << "38" << 512.0 << QString();
        // The error lists the camera resolutions in table order, and the row keeps its own values.
        QTest::newRow("resolution not offered")
            << QByteArray("IPC,960H,8,512,") << VideoStandard::Pal << "8" << 512.0
            << "resolution: \"960H\" is not one of 1080P, Odd, 720P, 4K";
        // The frame rate is checked against the chosen standard's list, so NTSC's 38 fails under
        // PAL. The message lists every PAL entry as written, repeats included.
        QTest::newRow("frame rate of the other standard")
            << QByteArray("IPC,1080P,38,512,") << VideoStandard::Pal << "38" << 512.0
            << "frameRate: \"38\" is not one of 33, 8, 12, 6, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, "
               "1, 1, 9, "
               "9, 9, 9, 3, x";
        // x is in the PAL list, so the frame rate passes. No bitrate is given and none is
        // recommended, so the bitrate stays 0 and the row carries the error.
        QTest::newRow("no rate to recommend")
            << QByteArray("IPC,720P,x,,") << VideoStandard::Pal << "x" << 0.0
            << "bitrateKbps: is missing, and the catalogue recommends none for this group";
    }

    void completesRowsWithTheCatalogue()
    {
        QFETCH(QByteArray, row);
        QFETCH(VideoStandard, standard);
        QFETCH(QString, frameRate);
        QFETCH(double, bitrate);
        QFETCH(QString, error);
        // The trailing ,1 fills the channels column. parse must succeed, and complete() then
        // reports problems in row.error rather than failing.
        const QByteArray csv =
            "type,resolution,frameRate,bitrateKbps,complexity,channels\n" + row + ",1\n";
        QList<GroupCsv::Row> rows;
        QString message;
        QVERIFY2(GroupCsv::parse(csv, rows, message), qPrintable(message));
        // The standard given to GroupImport selects the frame-rate list used to fill in and check
        // the row.
        GroupImport(standard).complete(rows[0]);
        QCOMPARE(rows.at(0).error, error);
        QCOMPARE(rows.at(0).group.strFrameRate, frameRate);
        QCOMPARE(rows.at(0).group.dBitrate, bitrate);
    }

    void appendsNumberedOnOrNothing()
    {
        const QTemporaryDir folder;
        const QString path = writeTestFileIn(folder, QStringLiteral("cameras.csv"),
                                             "name,channels,resolution,bitrateKbps\n"
                                             "Gate,4,1080P,512\n"
                                             "Yard,2,1080P,256\n");
        QList<GroupCsv::Row> rows;
        QString error;
        // The file names only some columns, in its own order, and still reads.
        QVERIFY2(GroupImport::read(path, VideoStandard::Pal, rows, error), qPrintable(error));
        Plan plan;
        StructDeviceItem existing;
        existing.iChannelGroupNumber = 7;
        // The existing group holds number 7, so imported groups are numbered on from it: Gate
        // becomes Gate(8) and Yard takes 9.
        existing.strChannelName = PlanFile::numberedName(QStringLiteral("Hall"), 7);
        plan.groups = {existing};
        QVERIFY2(GroupImport::appendTo(plan, rows, path, error), qPrintable(error));
        QCOMPARE(plan.groups.size(), 3);
        QCOMPARE(plan.groups.at(1).strChannelName, QStringLiteral("Gate(8)"));
        QCOMPARE(plan.groups.at(2).iChannelGroupNumber, 9);

        rows[1].error = QStringLiteral("channels: 2000 is above 1024");
        QVERIFY(!GroupImport::appendTo(plan, rows, path, error));
        QCOMPARE(error, path + QStringLiteral(":3: channels: 2000 is above 1024"));
        QCOMPARE(plan.groups.size(), 3);
    }

    void refusesAPlanBeyondItsLimit()
    {
        Plan plan;
        // A plan already at kMaxGroups refuses even one more row. The fault text is built for a
        // count of 100001, and the plan's size stays the same.
        plan.groups.resize(PlanLimits::kMaxGroups);
        QList<GroupCsv::Row> rows(1);
        QString error;
        QVERIFY(!GroupImport::appendTo(plan, rows, QStringLiteral("cameras.csv"), error));
        QCOMPARE(error, QStringLiteral("cameras.csv: ") + PlanLimits::groupCountFault(100001));
        QCOMPARE(plan.groups.size(), PlanLimits::kMaxGroups);
    }

private:
    // Data folder shared by all slots of this object.
    TestDataDir m_data;
};

QTEST_MAIN(TestGroupImport)
#include "tst_groupimport.moc"
