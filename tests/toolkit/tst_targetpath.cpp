// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "targetpath.h"

#include <QCoreApplication>
#include <QTest>

class TestTargetPath : public QObject
{
    Q_OBJECT

private slots:
    void dataFolder_data()
    {
        QTest::addColumn<bool>("set");
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QString>("folder");
        // The expected folder always ends with '/'. Unset and empty both fall back to the program
        // folder.
        const QString programFolder = QCoreApplication::applicationDirPath() + '/';
        QTest::newRow("unset: program folder") << false << QString() << programFolder;
        QTest::newRow("empty: program folder") << true << QString() << programFolder;
        QTest::newRow("without separator") << true << "/srv/kestrel data"
                                           << "/srv/kestrel data/";
        QTest::newRow("with separator") << true << "/srv/kestrel/"
                                        << "/srv/kestrel/";
        // A relative value is expected back as given plus '/', not resolved to an absolute path.
        QTest::newRow("relative") << true << "fixture"
                                  << "fixture/";
    }

    void dataFolder()
    {
        QFETCH(bool, set);
        QFETCH(QString, variable);
        QFETCH(QString, folder);
        // The old value is saved so it can be restored before the comparisons; a failing QCOMPARE
        // returns at once and would otherwise leave the variable changed for later rows.
        const QByteArray saved = qgetenv("KESTREL_DATA_DIR");
        const bool wasSet = qEnvironmentVariableIsSet("KESTREL_DATA_DIR");
        if (set)
            qputenv("KESTREL_DATA_DIR", variable.toLocal8Bit());
        else
            qunsetenv("KESTREL_DATA_DIR");

        const QString path = TesselGUIToolkit::GetTargetPath();
        const QString file = TesselGUIToolkit::GetTargetPathFile(QStringLiteral("Setup.xml"));

        if (wasSet)
            qputenv("KESTREL_DATA_DIR", saved);
        else
            qunsetenv("KESTREL_DATA_DIR");
        QCOMPARE(path, folder);
        // The file path is expected to be the folder string with the name appended directly.
        QCOMPARE(file, folder + QStringLiteral("Setup.xml"));
    }
};

QTEST_GUILESS_MAIN(TestTargetPath)
#include "tst_targetpath.moc"
