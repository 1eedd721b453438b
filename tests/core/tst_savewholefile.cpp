// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/fileerror.h"
#include "core/savewholefile.h"
#include "filesizelimit.h"
#include "pathkind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>

namespace
{
// Gives an empty array when the file cannot be opened, so a missing file compares as empty
// content.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestSaveWholeFile : public QObject
{
    Q_OBJECT

private slots:
    // Small content is written out only when the file is committed, large content on the way.
    void shortWriteFailsAndKeepsTheOldFile_data()
    {
        // Both sizes are far above the 21-byte limit set below, so whichever step writes them out
        // has to fail.
        QTest::addColumn<int>("size");
        QTest::newRow("all in the write buffer") << 6000;
        QTest::newRow("past the write buffer") << 100000;
    }

    void shortWriteFailsAndKeepsTheOldFile()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        const QString path = dir.filePath("plan.pdf");
        const QByteArray old = "old content";
        QVERIFY(SaveWholeFile(path, old));
        const QByteArray content(size, 'x');
        QString reason;
        {
            // The limit is the old content's 11 bytes plus 10 and lasts only for this block, so
            // the later save runs without it; isActive is checked so that the row cannot pass when
            // no limit could be set.
            FileSizeLimit limit(old.size() + 10);
            QVERIFY(limit.isActive());
            QVERIFY(!SaveWholeFile(path, content, &reason));
        }
        // The reason is the system text for a file that is too large, the same whichever step hit
        // the limit.
        QCOMPARE(reason, FileError::ofErrno(EFBIG));
        QCOMPARE(contentOf(path), old);
        // Hidden files are listed too, so any temporary file that the failed save left behind
        // would show up here next to the plan.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.pdf"});

        // The same content saves once the limit is lifted, which shows that the failure came from
        // the limit alone.
        QVERIFY(SaveWholeFile(path, content, &reason));
        QCOMPARE(contentOf(path), content);
    }

    // A few bytes stay in the file's buffer until the flush, the only write that can fail.
    void fullDeviceFailsWithItsReason()
    {
        // Systems without this always-full device skip the row instead of failing it.
        QFile full(QStringLiteral("/dev/full"));
        if (!full.open(QIODevice::WriteOnly))
            QSKIP("This system has no /dev/full to write to");
        // WriteWhole reports the failed flush as a false result, and FileError::of takes the
        // reason from the file object itself.
        QVERIFY(!WriteWhole(full, "a small plan"));
        QCOMPARE(FileError::of(full), QStringLiteral("No space left on device"));
    }

    // Each row gives the entry to create, the kind pathKind must report for it before and after,
    // and the reason the failed save must give.
    void whatIsNoWritableFileIsLeftAsItWas_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        const QString notRegular = FileError::notRegularFile();
        QTest::newRow("folder") << "taken"
                                << "folder" << notRegular;
        QTest::newRow("pipe") << "pipe.pdf"
                              << "pipe" << notRegular;
        QTest::newRow("device") << "device.pdf"
                                << "device" << notRegular;
        QTest::newRow("read-only file") << "read-only.pdf"
                                        << "file: old" << FileError::ofErrno(EACCES);
        QTest::newRow("missing folder") << "missing/new.pdf"
                                        << "nothing" << FileError::ofErrno(ENOENT);
    }

    void whatIsNoWritableFileIsLeftAsItWas()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString path = dir.filePath(name);
        // Files are first saved and then made read-only for owner and group; "nothing" creates no
        // entry; every other kind comes from makePathKind, which fails for device nodes unless it
        // runs as root.
        if (kind.startsWith(QLatin1String("file"))) {
            QVERIFY(SaveWholeFile(path, "old"));
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        } else if (kind != QLatin1String("nothing") && !makePathKind(path, kind)) {
            QSKIP("Only root makes device nodes");
        }
        QString given;
        QVERIFY(!SaveWholeFile(path, "new", &given));
        QCOMPARE(given, reason);
        // The entry keeps the kind it had before the save, so the save neither replaced it nor
        // removed it.
        QCOMPARE(pathKind(path), kind);
        // For a name inside a missing folder, the listing must stay empty, so not even the folder
        // was made; otherwise the entry must stand alone, with no temporary file beside it.
        QCOMPARE(
            QDir(dir.path())
                .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            name.contains('/') ? QStringList() : QStringList{name});
    }
};

QTEST_GUILESS_MAIN(TestSaveWholeFile)
#include "tst_savewholefile.moc"
