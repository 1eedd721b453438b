#include "catalogue/cataloguefilecache.h"
#include "testfile.h"

#include <QTemporaryDir>
#include <QTest>

class TestCatalogueFileCache : public QObject
{
    Q_OBJECT

private slots:
    // Rewritten at once with the same size, a file keeps its size and, within the file system's
    // time resolution, its times: only its content tells.
    void fileRewrittenAtOnceIsReadAgain()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("table.csv"));
        QList<QStringList> lines;
        for (const char* text : {"a,1\n", "b,2\n", "c,3\n"}) {
            const QByteArray content(text);
            QVERIFY(writeTestFile(path, content));
            QVERIFY(CatalogueFileCache::readCsv(path, lines));
            QCOMPARE(lines.value(0).value(0), QString::fromLatin1(content.left(1)));
        }
    }
};

QTEST_GUILESS_MAIN(TestCatalogueFileCache)
#include "tst_cataloguefilecache.moc"
