// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "catalogue/xmlnode.h"
#include "filesizelimit.h"
#include "readonlyfolder.h"
#include "tests/common/testdatadir.h"

#include <QFile>
#include <QTextCodec>
#include <QtTest>

namespace
{

// A small valid document that the save tests expect to find untouched after a failed write.
const QByteArray kOldFile = "<?xml version=\"1.0\"?>\n<Root><Old>kept</Old></Root>\n";

// Two hundred Item children make the saved text far larger than kOldFile, so it cannot fit under a
// limit of kOldFile.size() + 10 bytes.
XmlNode largeDocument()
{
    XmlNode root;
    root.createRoot(QStringLiteral("Root"));
    for (int i = 0; i < 200; ++i)
        root.addChild(QStringLiteral("Item")).setText(QStringLiteral("value %1").arg(i));
    return root;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // Gives an empty array when the file cannot be opened, so a missing file compares unequal to
    // kOldFile.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test works in its own TestDataDir. Together they fix XmlNode's rules: files are saved in
// GB2312, a null node answers queries with null or empty and refuses changes, and a failed save
// leaves the old file and no other file behind.
class TestXmlNode : public QObject
{
    Q_OBJECT

private slots:
    void writesGb2312AndReadsChineseBack();
    void savingAUtf8DocumentKeepsItsText();
    void malformedFileLoadsWithoutRoot();
    void loadFailsWithoutAReadableFile();
    void saveFailsWhenTheFileCannotBeWritten();
    void shortWriteFailsAndKeepsTheOldFile();
    void folderTakingNoNewFiles_data();
    void folderTakingNoNewFiles();
    void childrenCountElementsOnly();
    void childSearchesAllDescendantsInDocumentOrder();
    void textIsTheFirstTextChild();
    void nullNodeRefusesChanges();
    void textsBeyondGb2312SurviveASave_data();
    void textsBeyondGb2312SurviveASave();
    void textXmlCannotHoldIsRefused();
};

void TestXmlNode::writesGb2312AndReadsChineseBack()
{
    TestDataDir dir;
    const QString hospital = QStringLiteral("医院走廊");
    XmlNode root;
    root.createRoot(QStringLiteral("ConfigList"));
    QVERIFY(root.addChild(QStringLiteral("场景")).setText(hospital));
    QVERIFY(root.save(dir.filePath(QStringLiteral("out.xml"))));

    QFile file(dir.filePath(QStringLiteral("out.xml")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The declaration must name GB2312, and the text must appear as GB2312 bytes rather than as
    // UTF-8.
    QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"GB2312\"?>"));
    QVERIFY(bytes.contains(QTextCodec::codecForName("GB2312")->fromUnicode(hospital)));
    QVERIFY(!bytes.contains(hospital.toUtf8()));

    XmlNode loaded;
    QVERIFY(loaded.load(dir.filePath(QStringLiteral("out.xml"))));
    QCOMPARE(loaded.name(), QStringLiteral("ConfigList"));
    QCOMPARE(loaded.child(QStringLiteral("场景")).text(), hospital);
}

// The file is written in GB2312 whatever it was read in, so the declaration has to follow.
void TestXmlNode::savingAUtf8DocumentKeepsItsText()
{
    TestDataDir dir;
    const QString name = QStringLiteral("服务器");
    QVERIFY(dir.writeFile(QStringLiteral("in.xml"),
                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Upgrade><Server>" +
                              name.toUtf8() + "</Server></Upgrade>\n"));
    XmlNode node;
    QVERIFY(node.load(dir.filePath(QStringLiteral("in.xml"))));
    // Overwrites the UTF-8 file in place; the reload must still give back the same Chinese text.
    QVERIFY(node.save(dir.filePath(QStringLiteral("in.xml"))));

    XmlNode again;
    QVERIFY(again.load(dir.filePath(QStringLiteral("in.xml"))));
    QCOMPARE(again.child(QStringLiteral("Server")).text(), name);
}

void TestXmlNode::malformedFileLoadsWithoutRoot()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("bad.xml"), "<ConfigList><ConfigItem></ConfigList>"));
    XmlNode node;
    // load reports success for a readable file even when parsing fails. The node is then null, and
    // counting, indexing and searching on it give 0 or null.
    QVERIFY(node.load(dir.filePath(QStringLiteral("bad.xml"))));
    QVERIFY(node.isNull());
    QCOMPARE(node.childCount(), 0);
    QVERIFY(node.childAt(0).isNull());
    QVERIFY(node.child(QStringLiteral("ConfigItem")).isNull());
}

void TestXmlNode::loadFailsWithoutAReadableFile()
{
    TestDataDir dir;
    XmlNode node;
    // An empty path and a missing file both fail, and the node stays null.
    QVERIFY(!node.load(QString()));
    QVERIFY(!node.load(dir.filePath(QStringLiteral("missing.xml"))));
    QVERIFY(node.isNull());
}

void TestXmlNode::saveFailsWhenTheFileCannotBeWritten()
{
    TestDataDir dir;
    XmlNode node;
    node.createRoot(QStringLiteral("Root"));
    // The parent folders do not exist, and save does not create them.
    QVERIFY(!node.save(dir.filePath(QStringLiteral("no/such/folder/out.xml"))));
}

void TestXmlNode::shortWriteFailsAndKeepsTheOldFile()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("Setup.xml"), kOldFile));
    const QString path = dir.filePath(QStringLiteral("Setup.xml"));
    const XmlNode root = largeDocument();
    {
        // The limit lasts only for this block, and within it the save of the large document must
        // fail.
        FileSizeLimit limit(kOldFile.size() + 10);
        QVERIFY(limit.isActive());
        QVERIFY(!root.save(path));
    }
    // After the failed save, the file holds exactly the old bytes, and the folder, hidden files
    // included, holds only Setup.xml.
    QCOMPARE(contentOf(path), kOldFile);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Setup.xml")});
    // Once the limit's scope has ended, the same document saves, so the earlier failure came from
    // the limit.
    QVERIFY(root.save(path));
}

// The new file cannot be written aside first there, yet a writable file can still be replaced.
void TestXmlNode::folderTakingNoNewFiles_data()
{
    QTest::addColumn<bool>("fileWritable");
    QTest::newRow("writable file") << true;
    QTest::newRow("read-only file") << false;
}

void TestXmlNode::folderTakingNoNewFiles()
{
    QFETCH(bool, fileWritable);
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("Setup.xml"), kOldFile));
    const QString path = dir.filePath(QStringLiteral("Setup.xml"));
    // In the read-only row, the save is expected to fail and the file to keep "kept".
    if (!fileWritable)
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
    XmlNode root;
    QVERIFY(root.load(path));
    // The change goes through a child handed out by child(), which shares the root's document, so
    // the root's save writes it.
    root.child(QStringLiteral("Old")).setText(QStringLiteral("changed"));

    ReadOnlyFolder readOnly(dir.path());
    // The case depends on the folder refusing new files; where it does not, the test is skipped
    // rather than passed.
    if (!readOnly.refusesNewFiles())
        QSKIP("This system lets the test make files in a read-only folder");
    // The save succeeds only for the writable file. Either way, the reload shows the matching
    // text, and the folder holds just Setup.xml.
    QCOMPARE(root.save(path), fileWritable);
    XmlNode again;
    QVERIFY(again.load(path));
    QCOMPARE(again.child(QStringLiteral("Old")).text(),
             fileWritable ? QStringLiteral("changed") : QStringLiteral("kept"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Setup.xml")});
}

void TestXmlNode::childrenCountElementsOnly()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("t.xml"),
                          "<R>text<!-- note --><A>1</A><?pi x?><B>2</B>tail<C>3</C></R>"));
    XmlNode root;
    QVERIFY(root.load(dir.filePath(QStringLiteral("t.xml"))));
    // The text runs, the comment and the processing instruction are not counted: A, B and C give
    // 3.
    QCOMPARE(root.childCount(), 3);
    QCOMPARE(root.childAt(0).name(), QStringLiteral("A"));
    QCOMPARE(root.childAt(2).text(), QStringLiteral("3"));
    QVERIFY(root.childAt(3).isNull());
    // An index past the end or below zero gives a null node.
    QVERIFY(root.childAt(-1).isNull());
}

void TestXmlNode::childSearchesAllDescendantsInDocumentOrder()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("t.xml"), "<R><A><Deep><V>inner</V></Deep></A>"
                                                   "<V>outer</V></R>"));
    XmlNode root;
    QVERIFY(root.load(dir.filePath(QStringLiteral("t.xml"))));
    // The search goes depth first in document order, so the V inside A/Deep is found before the
    // outer V that is a direct child.
    QCOMPARE(root.child(QStringLiteral("V")).text(), QStringLiteral("inner"));
    QVERIFY(root.child(QStringLiteral("Missing")).isNull());
    // A null node's child() is null too, so lookups can be chained without checks.
    QVERIFY(root.child(QStringLiteral("Missing")).child(QStringLiteral("V")).isNull());
}

void TestXmlNode::textIsTheFirstTextChild()
{
    TestDataDir dir;
    QVERIFY(dir.writeFile(QStringLiteral("t.xml"),
                          "<R><A><!-- c -->first<B/>second</A><E><B/></E></R>"));
    XmlNode root;
    QVERIFY(root.load(dir.filePath(QStringLiteral("t.xml"))));
    XmlNode a = root.child(QStringLiteral("A"));
    // The leading comment is skipped, and "second", after <B/>, is not joined on.
    QCOMPARE(a.text(), QStringLiteral("first"));
    // setText replaces that first text node in place.
    QVERIFY(a.setText(QStringLiteral("changed")));
    QCOMPARE(a.text(), QStringLiteral("changed"));

    XmlNode empty = root.child(QStringLiteral("E"));
    QVERIFY(empty.text().isEmpty());
    // E has only an element child, so setText adds a text node to it.
    QVERIFY(empty.setText(QStringLiteral("added")));
    QCOMPARE(empty.text(), QStringLiteral("added"));

    // Children handed out share the document: the changes reach the file.
    QVERIFY(root.save(dir.filePath(QStringLiteral("t.xml"))));
    XmlNode again;
    QVERIFY(again.load(dir.filePath(QStringLiteral("t.xml"))));
    QCOMPARE(again.child(QStringLiteral("A")).text(), QStringLiteral("changed"));
    QCOMPARE(again.child(QStringLiteral("E")).text(), QStringLiteral("added"));
}

void TestXmlNode::nullNodeRefusesChanges()
{
    XmlNode node;
    // A default-constructed node is null: addChild hands back a null node, setText returns false
    // and text() stays empty.
    QVERIFY(node.addChild(QStringLiteral("A")).isNull());
    QVERIFY(!node.setText(QStringLiteral("x")));
    QVERIFY(node.text().isEmpty());
}

void TestXmlNode::textsBeyondGb2312SurviveASave_data()
{
    QTest::addColumn<QString>("text");
    // The rows mix accented Latin, a character outside the basic plane, traditional Chinese, and
    // Cyrillic with Chinese, plus the markup characters & < >. Each must load back unchanged,
    // although the file is written in GB2312.
    QTest::newRow("accented") << QStringLiteral("/home/zoë/Café & <Bar>.kestrel");
    QTest::newRow("outside the basic plane") << QStringLiteral("plans/📁 north");
    QTest::newRow("traditional Chinese") << QStringLiteral("監視計劃");
    QTest::newRow("Cyrillic and Chinese") << QStringLiteral("Склад 仓库");
}

void TestXmlNode::textsBeyondGb2312SurviveASave()
{
    QFETCH(QString, text);
    TestDataDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    XmlNode root;
    root.createRoot(QStringLiteral("Setup"));
    QVERIFY(root.addChild(QStringLiteral("Value")).setText(text));
    QVERIFY(root.save(path));
    XmlNode again;
    QVERIFY(again.load(path));
    QCOMPARE(again.child(QStringLiteral("Value")).text(), text);
}

void TestXmlNode::textXmlCannotHoldIsRefused()
{
    TestDataDir dir;
    const QString path = dir.filePath(QStringLiteral("out.xml"));
    XmlNode root;
    root.createRoot(QStringLiteral("Setup"));
    XmlNode value = root.addChild(QStringLiteral("Value"));
    QVERIFY(value.setText(QStringLiteral("kept\ttab")));
    // U+0001, form feed, NUL and U+FFFE are not allowed in XML 1.0 text, and setText must refuse
    // each one, while the tab is accepted.
    for (const char16_t control : {u'\x01', u'\x0c', u'\0', u'\xfffe'}) {
        const QString text = QStringLiteral("before") + QChar(control) + QStringLiteral("after");
        // If a character is accepted, the message gives its code in hex.
        QVERIFY2(!value.setText(text), qPrintable(QString::number(int(control), 16)));
    }
    // The refused calls left "kept\ttab" in place, so the saved file parses and gives that text
    // back.
    QVERIFY(root.save(path));
    XmlNode again;
    QVERIFY(again.load(path));
    QVERIFY(!again.isNull());
    QCOMPARE(again.child(QStringLiteral("Value")).text(), QStringLiteral("kept\ttab"));
}

QTEST_GUILESS_MAIN(TestXmlNode)
#include "tst_xmlnode.moc"
