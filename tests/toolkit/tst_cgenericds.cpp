// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "cgenericds.h"
#include "testfile.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

using TesselGUIToolkit::CGenericDS;

namespace
{
// The fixture mixes a comment and loose text, which must not count as children, with an empty
// element and a nested element whose text is split across two descendants. Setup has four element
// children.
const char kSetup[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Setup>
    <!-- comments and loose text are not children -->
    <Translator><Value>8</Value></Translator>
    loose text
    <Skin><Value>CommonSkin</Value></Skin>
    <Empty/>
    <Nested><Outer><Inner>deep</Inner><Value>second</Value></Outer></Nested>
</Setup>
)";

// Follows a "A/B/C" chain of GetChildByName calls.
CGenericDS walk(CGenericDS node, const QString& path)
{
    // A step from a null handle yields a null handle, so a path below an absent node stays null to
    // the end.
    for (const QString& name : path.split(QLatin1Char('/')))
        node = node.GetChildByName(name);
    return node;
}
} // namespace

class TestCGenericDS : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString writeFile(const QString& name, const QByteArray& content)
    {
        return writeTestFileIn(m_dir, name, content);
    }

    CGenericDS loadSetup()
    {
        CGenericDS root;
        if (!root.LoadXML(writeFile(QStringLiteral("Setup.xml"), kSetup)))
            qFatal("fixture did not load");
        return root;
    }

private slots:
    void rootAndChildrenInOrder()
    {
        const CGenericDS root = loadSetup();
        QVERIFY(!root.IsNull());
        QCOMPARE(root.GetName(), QStringLiteral("Setup"));
        QCOMPARE(root.GetChildrenCount(), 4);
        QStringList names;
        // Children are indexed from 0 in document order.
        for (int i = 0; i < root.GetChildrenCount(); ++i)
            names << root.GetChild(i).GetName();
        QCOMPARE(names, QStringList({"Translator", "Skin", "Empty", "Nested"}));
        // Indexes past the end or below zero give a null handle.
        QVERIFY(root.GetChild(4).IsNull());
        QVERIFY(root.GetChild(-1).IsNull());
    }

    void childByName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("value");
        QTest::newRow("setting value") << "Skin/Value" << true << "CommonSkin";
        QTest::newRow("another setting") << "Translator/Value" << true << "8";
        QTest::newRow("element without text") << "Empty" << true << "";
        QTest::newRow("deeply nested") << "Nested/Outer/Inner" << true << "deep";
        // The value of an element is the text of all its descendants joined together: "deep" +
        // "second".
        QTest::newRow("text of all descendants") << "Nested" << true << "deepsecond";
        QTest::newRow("absent") << "Missing" << false << "";
        QTest::newRow("below an absent one") << "Missing/Value" << false << "";
        // Only direct children are found; "Value" sits two levels below the root.
        QTest::newRow("grandchild is not a child") << "Value" << false << "";
        QTest::newRow("tag names are case-sensitive") << "skin" << false << "";
        QTest::newRow("empty name") << "" << false << "";
    }

    void childByName()
    {
        QFETCH(QString, path);
        QFETCH(bool, found);
        QFETCH(QString, value);
        const CGenericDS node = walk(loadSetup(), path);
        QCOMPARE(!node.IsNull(), found);
        QCOMPARE(node.GetValue(), value);
        // A node that is found is named after the last path segment; for example,
        // "Nested/Outer/Inner" gives "Inner".
        if (found)
            QCOMPARE(node.GetName(), path.section(QLatin1Char('/'), -1));
    }

    // A default-constructed handle is null, and every query on it answers empty.
    void nullHandleAnswersEmpty()
    {
        const CGenericDS node;
        QVERIFY(node.IsNull());
        QCOMPARE(node.GetChildrenCount(), 0);
        QVERIFY(node.GetChild(0).IsNull());
        QVERIFY(node.GetChildByName(QStringLiteral("Skin")).IsNull());
        QVERIFY(node.GetName().isEmpty());
        QVERIFY(node.GetValue().isEmpty());
    }

    void loadFailure_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing file") << m_dir.filePath(QStringLiteral("nothere.xml"));
        QTest::newRow("malformed")
            << writeFile(QStringLiteral("bad.xml"), "<Setup><Skin><Value>x</Skin></Setup>");
        QTest::newRow("empty file") << writeFile(QStringLiteral("empty.xml"), "");
        QTest::newRow("folder") << m_dir.path();
    }

    void loadFailure()
    {
        QFETCH(QString, path);
        // The fixture is loaded first, so the check shows that a failed load also drops the
        // earlier document.
        CGenericDS node = loadSetup();
        // QTest fails the test if no warning starting with "[CGenericDS]" is printed, so every
        // failure path must warn.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[CGenericDS\\]")));
        QVERIFY(!node.LoadXML(path));
        // Nothing of the earlier document may linger after a failed load.
        QVERIFY(node.IsNull());
        QCOMPARE(node.GetChildrenCount(), 0);
    }

    // Handles taken from a root must stay usable after the root goes out of scope, and a copy must
    // stay usable after its source handle is reset.
    void handlesOutliveTheirSource()
    {
        CGenericDS value;
        CGenericDS nested;
        {
            const CGenericDS root = loadSetup();
            value = root.GetChildByName(QStringLiteral("Skin"));
            nested = root.GetChild(3).GetChild(0);
        }
        value = value.GetChildByName(QStringLiteral("Value"));
        const CGenericDS copy = nested;
        nested = CGenericDS();
        QCOMPARE(value.GetValue(), QStringLiteral("CommonSkin"));
        QCOMPARE(copy.GetName(), QStringLiteral("Outer"));
        QCOMPARE(copy.GetChildByName(QStringLiteral("Inner")).GetValue(), QStringLiteral("deep"));
    }

    void honoursDeclaredEncoding()
    {
        QTextCodec* gb2312 = QTextCodec::codecForName("GB2312");
        if (!gb2312)
            QSKIP("GB2312 codec not available");
        const QString text = QStringLiteral("简体中文");
        // The prolog declares GB2312 and the element text is in GB2312 bytes; LoadXML must decode
        // by that declaration.
        const QByteArray xml = "<?xml version=\"1.0\" encoding=\"GB2312\"?><Setup><Name>" +
                               gb2312->fromUnicode(text) + "</Name></Setup>";
        CGenericDS root;
        QVERIFY(root.LoadXML(writeFile(QStringLiteral("gb.xml"), xml)));
        QCOMPARE(root.GetChildByName(QStringLiteral("Name")).GetValue(), text);
    }
};

QTEST_GUILESS_MAIN(TestCGenericDS)
#include "tst_cgenericds.moc"
