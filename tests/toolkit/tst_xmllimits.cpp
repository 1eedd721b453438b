// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "xmllimits.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace TesselGUIToolkit;

namespace
{
// Builds `depth` nested `<a>` elements around one text node, so the nesting depth equals the
// argument: nested(2) gives `<a><a>x</a></a>`.
QByteArray nested(int depth)
{
    return QByteArray("<a>").repeated(depth) + "x" + QByteArray("</a>").repeated(depth);
}
} // namespace

class TestXmlLimits : public QObject
{
    Q_OBJECT

private slots:
    void bounds_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("accepted");
        // The two rows bracket the depth limit: kMaxXmlDepth levels are accepted, and one level
        // more is refused.
        QTest::newRow("64 levels") << nested(kMaxXmlDepth) << true;
        QTest::newRow("65 levels") << nested(kMaxXmlDepth + 1) << false;
        QTest::newRow("100,000 levels") << nested(100000) << false;
        // Depth counts nesting, not elements: each empty sibling returns to depth 1, but the
        // wrapping `r` adds one level to the chain, giving kMaxXmlDepth + 1.
        QTest::newRow("deep after siblings")
            << "<r>" + QByteArray("<s/>").repeated(1000) + nested(kMaxXmlDepth) + "</r>" << false;
        QTest::newRow("many shallow siblings")
            << "<r>" + QByteArray("<s>1</s>").repeated(10000) + "</r>" << true;
        // Mismatched tags stay within both limits, so the check lets them through and leaves the
        // error to the parser.
        QTest::newRow("malformed passes to the parser") << QByteArray("<a><b></a>") << true;
        // `<a/>` is 4 bytes, so this row is exactly kMaxXmlBytes long and the next row is
        // kMaxXmlBytes + 1.
        QTest::newRow("exactly 4 MiB") << "<a/>" + QByteArray(kMaxXmlBytes - 4, ' ') << true;
        QTest::newRow("one byte over") << "<a/>" + QByteArray(kMaxXmlBytes - 3, ' ') << false;
    }

    void bounds()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, accepted);
        if (!accepted)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^source.xml is refused: "));
        QCOMPARE(XmlWithinLimits(content, QStringLiteral("source.xml")), accepted);
    }

    void readFile()
    {
        QTemporaryDir folder;
        // Returns false on a failed open or a short write, so a broken setup fails here and not in
        // a later check.
        const auto write = [&folder](const QString& name, const QByteArray& content) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
        };
        QVERIFY(write("good.xml", "<Setup/>"));
        // 200 levels is deeper than kMaxXmlDepth, so reading this file is refused.
        QVERIFY(write("deep.xml", nested(200)));

        QByteArray content;
        QString error;
        QCOMPARE(ReadXmlFile(folder.filePath("good.xml"), content, &error), XmlFileRead::Ok);
        QCOMPARE(content, QByteArray("<Setup/>"));

        const QString deep = folder.filePath("deep.xml");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^" + QRegularExpression::escape(deep)));
        QCOMPARE(ReadXmlFile(deep, content, &error), XmlFileRead::Refused);
        // The refusal empties `content`, even though it still held the earlier `<Setup/>`.
        QVERIFY(content.isEmpty());

        QCOMPARE(ReadXmlFile(folder.filePath("missing.xml"), content, &error),
                 XmlFileRead::Unreadable);
        QVERIFY(!error.isEmpty());
        error.clear();
        // A directory is reported as unreadable, with an error text, just like a missing file.
        QCOMPARE(ReadXmlFile(folder.path(), content, &error), XmlFileRead::Unreadable);
        QVERIFY(!error.isEmpty());
        // A pipe with no writer would block the open for ever.
        const QString pipe = folder.filePath("pipe.xml");
        // mkfifo returns 0 on success; the FIFO has no writer.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(ReadXmlFile(pipe, content, &error), XmlFileRead::Unreadable);
    }
};

QTEST_GUILESS_MAIN(TestXmlLimits)
#include "tst_xmllimits.moc"
