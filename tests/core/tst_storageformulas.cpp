// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/storageformulas.h"

#include <QtTest>

class TestStorageFormulas : public QObject
{
    Q_OBJECT

private slots:
    void formulas_data();
    void formulas();
};

void TestStorageFormulas::formulas_data()
{
    // Each row gives one bitrate and the figures the formulas must give for it; the week and month
    // columns are the hourly figure times 168 and 720 hours, e.g. 1.8931 × 168 = 318.04.
    QTest::addColumn<double>("kbps");
    QTest::addColumn<double>("gigabytesPerHour");
    QTest::addColumn<double>("daysOn4TB"); // recording 24 hours a day
    QTest::addColumn<double>("gigabytesPerWeek");
    QTest::addColumn<double>("gigabytesPerMonth");
    // The 512 kbps row is the 4096 row scaled down by eight: 1.8931 / 8 = 0.2366 GB an hour, and
    // 88.04 × 8 = 704.31 days.
    QTest::newRow("4096 kbps") << 4096.0 << 1.893116148445336 << 88.03826791268807
                               << 318.04351293881643 << 1363.0436268806418;
    QTest::newRow("one channel of 512 kbps") << 512.0 << 0.236639518555667 << 704.3061433015046
                                             << 39.755439117352054 << 170.38045336008022;
}

void TestStorageFormulas::formulas()
{
    QFETCH(double, kbps);
    QFETCH(double, gigabytesPerHour);
    QFETCH(double, daysOn4TB);
    QFETCH(double, gigabytesPerWeek);
    QFETCH(double, gigabytesPerMonth);
    // QCOMPARE on doubles is fuzzy, so the long decimals need only agree to about twelve
    // significant digits.
    QCOMPARE(StorageFormulas::gigabytesPerHour(kbps), gigabytesPerHour);
    // The second argument is the disk size in gigabytes, so 4000 / 1.8931 ≈ 2113 hours, which the
    // division by 24 turns into about 88.04 days.
    QCOMPARE(StorageFormulas::hoursForDiskSpace(kbps, 4000) / 24, daysOn4TB);
    QCOMPARE(StorageFormulas::diskSpaceForHours(kbps, 168), gigabytesPerWeek);
    QCOMPARE(StorageFormulas::diskSpaceForHours(kbps, 720), gigabytesPerMonth);
}

QTEST_GUILESS_MAIN(TestStorageFormulas)
#include "tst_storageformulas.moc"
