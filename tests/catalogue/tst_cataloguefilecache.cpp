// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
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

    // What the cache answers for an XML file is what reading it would: the same bytes for a
    // file read whole, the same refusal otherwise, and never a refused read kept for later.
    void xmlFilesReadAsWithoutCache()
    {
        using TesselGUIToolkit::XmlFileRead;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("table.xml"));
        QByteArray content;
        QCOMPARE(CatalogueFileCache::readXml(path, content), XmlFileRead::Unreadable);

        const QByteArray tooDeep = QByteArray("<a>").repeated(TesselGUIToolkit::kMaxXmlDepth + 1);
        const QByteArray table("<Table><Row>1080P</Row></Table>");
        const QByteArray rewritten("<Table><Row>720P!</Row></Table>");
        QCOMPARE(rewritten.size(), table.size());
        for (const QByteArray& text : {tooDeep, table, table, rewritten}) {
            QVERIFY(writeTestFile(path, text));
            QByteArray direct;
            const XmlFileRead expected = TesselGUIToolkit::ReadXmlFile(path, direct);
            content.clear();
            QCOMPARE(CatalogueFileCache::readXml(path, content), expected);
            QCOMPARE(content, direct);
        }
        QCOMPARE(content, rewritten);
    }
};

QTEST_GUILESS_MAIN(TestCatalogueFileCache)
#include "tst_cataloguefilecache.moc"
