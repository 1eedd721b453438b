// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/savewholefile.h"
#include "filesizelimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace
{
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
        {
            FileSizeLimit limit(old.size() + 10);
            QVERIFY(limit.isActive());
            QVERIFY(!SaveWholeFile(path, content));
        }
        QCOMPARE(contentOf(path), old);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"plan.pdf"});

        QVERIFY(SaveWholeFile(path, content));
        QCOMPARE(contentOf(path), content);
    }
};

QTEST_GUILESS_MAIN(TestSaveWholeFile)
#include "tst_savewholefile.moc"
