// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/plantotals.h"
#include "core/reportcontent.h"

#include <QFile>
#include <QtTest>

// The planning core must run where there is no display: nothing of it may pull in QtGui.
class TestQtCoreOnly : public QObject
{
    Q_OBJECT

private slots:
    void noGuiLibraryIsLoaded()
    {
        // Uses the core, so that its code is linked in and run.
        const QList<StructDeviceItem> groups = {
            {"IPC", "Door(1)", {}, "H.264", 2, "1080P", "25", 2048, 1, int(ChannelUse::Both),
             int(SceneComplexity::Medium), {}}};
        QCOMPARE(PlanTotals::of(groups).recordingKbps, 4096.0);
        QCOMPARE(ReportContent::sections(groups, Result()).size(), 4);

        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(mapped.contains("libQt6Core"));
        QVERIFY2(!mapped.contains("libQt6Gui"), "the core loaded QtGui");
        QVERIFY2(!mapped.contains("libQt6Widgets"), "the core loaded QtWidgets");
    }
};

QTEST_GUILESS_MAIN(TestQtCoreOnly)
#include "tst_qtcoreonly.moc"
