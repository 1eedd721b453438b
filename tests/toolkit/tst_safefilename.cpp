// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "safefilename.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using TesselGUIToolkit::SafeFilePath;

class TestSafeFileName : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        // Accepted names must resolve inside the folder. The refused ones cover emptiness, any
        // colon, any leading dot, separators, control characters and length.
        QTest::newRow("plain") << "kestrel-setup.bin" << true;
        QTest::newRow("spaces and dots") << "Brisk H.264 v2.csv" << true;
        QTest::newRow("dot inside") << "setup.tar.gz" << true;
        QTest::newRow("non-ASCII") << QString::fromUtf8("医院 1.png") << true;
        // The limit counts encoded bytes: 255 ASCII bytes pass, while row 379 fails with 128 'é',
        // which is only 128 characters but 2 × 128 = 256 UTF-8 bytes.
        QTest::newRow("255 bytes") << QString(255, 'a') << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("colon alone") << ":" << false;
        QTest::newRow("resource path") << ":x.png" << false;
        QTest::newRow("drive relative") << "C:x" << false;
        QTest::newRow("colon inside") << "a:b" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dot dot") << ".." << false;
        // Any leading dot is refused, not only "." and "..".
        QTest::newRow("hidden") << ".hidden" << false;
        QTest::newRow("shell start-up file") << ".bashrc" << false;
        QTest::newRow("three dots") << "..." << false;
        QTest::newRow("climbs by slash") << "a/../b" << false;
        QTest::newRow("climbs by backslash") << "..\\x" << false;
        QTest::newRow("absolute") << "/etc/passwd" << false;
        QTest::newRow("trailing slash") << "x/" << false;
        QTest::newRow("control character") << "\x01" << false;
        QTest::newRow("newline") << "a\nb" << false;
        QTest::newRow("300 characters") << QString(300, 'a') << false;
        QTest::newRow("256 bytes of UTF-8") << QString(128, QChar(0x00e9)) << false;
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QTemporaryDir folder;
        const QString path = SafeFilePath(folder.path(), name);
        // A null string means refusal. An accepted name must equal the folder's absolute path
        // joined with the name.
        QCOMPARE(!path.isNull(), accepted);
        if (accepted)
            QCOMPARE(path, QDir(folder.path()).absoluteFilePath(name));
    }

    void relativeFolderGivesAbsolutePath()
    {
        QTemporaryDir folder;
        // A folder given relative to the current one must still yield an absolute path, and a null
        // folder yields null.
        const QString relative = QDir::current().relativeFilePath(folder.path());
        QCOMPARE(SafeFilePath(relative, QStringLiteral("a.png")), folder.filePath("a.png"));
        QVERIFY(SafeFilePath(QString(), QStringLiteral("a.png")).isNull());
    }

    void linkLeadingOutIsRefused()
    {
        QTemporaryDir outside;
        QTemporaryDir folder;
        // "out" points to a target outside that does not exist, while "in" points to a file
        // inside. The accepted path keeps the link's own name, not the target's.
        QVERIFY(QFile::link(outside.filePath("target"), folder.filePath("out")));
        QVERIFY(QFile::link(folder.filePath("real"), folder.filePath("in")));
        QFile real(folder.filePath("real"));
        QVERIFY(real.open(QIODevice::WriteOnly));
        real.close();
        QVERIFY(SafeFilePath(folder.path(), QStringLiteral("out")).isNull());
        QCOMPARE(SafeFilePath(folder.path(), QStringLiteral("in")), folder.filePath("in"));
    }

    void lastPathComponent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        // Both separators split the path, but no checking happens. "D:\\:x.png" yields ":x.png",
        // which SafeFilePath refuses, and a trailing separator yields an empty name.
        QTest::newRow("windows") << "D:\\scene\\hospital1.png"
                                 << "hospital1.png";
        QTest::newRow("unix") << "/srv/pictures/a.png"
                              << "a.png";
        QTest::newRow("mixed") << "a/b\\c.png"
                               << "c.png";
        QTest::newRow("bare") << "c.png"
                              << "c.png";
        QTest::newRow("resource") << "D:\\:x.png"
                                  << ":x.png";
        QTest::newRow("trailing separator") << "a/"
                                            << "";
    }

    void lastPathComponent()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QCOMPARE(TesselGUIToolkit::LastPathComponent(path), name);
    }
};

QTEST_GUILESS_MAIN(TestSafeFileName)
#include "tst_safefilename.moc"
