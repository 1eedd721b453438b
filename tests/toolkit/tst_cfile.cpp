// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "cfile.h"
#include "guisettings.h"
#include "testfile.h"

#include <QLibraryInfo>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

using TesselGUIToolkit::CFile;

class TestCFile : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves every test function, including the files that data functions
    // write, and is removed with the test object.
    QTemporaryDir m_dir;

    QString writeFile(const QString& name, const QByteArray& content)
    {
        return writeTestFileIn(m_dir, name, content);
    }

private slots:
    // Runs first: nothing has been initialised yet.
    void settingsDefaultsAndReadBack()
    {
        // With nothing initialised, the codec is the locale's codec and the locale is the default
        // QLocale.
        QCOMPARE(TesselGUIToolkit::GuiTextCodec(), QTextCodec::codecForLocale());
        QCOMPARE(TesselGUIToolkit::GuiLocale(), QLocale());

        const QLocale russian(QLocale::Russian, QLocale::Russia);
        // Locale and codec are process-wide settings that read back exactly what was set.
        TesselGUIToolkit::InitGuiLocale(russian);
        QCOMPARE(TesselGUIToolkit::GuiLocale(), russian);
        QTextCodec* latin1 = QTextCodec::codecForName("ISO-8859-1");
        TesselGUIToolkit::InitGuiTextCodec(latin1);
        QCOMPARE(TesselGUIToolkit::GuiTextCodec(), latin1);

        // Passing nullptr falls back to the locale's codec; later tests depend on this reset.
        TesselGUIToolkit::InitGuiTextCodec(nullptr);
        QCOMPARE(TesselGUIToolkit::GuiTextCodec(), QTextCodec::codecForLocale());
    }

    // ReadAll keeps line endings exactly as written, drops a UTF-8 byte-order mark, and decodes
    // UTF-16 when its mark is present.
    void readsWholeText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("lines kept as written") << QByteArray("QWidget {\r\n  color: red;\n}\n\n")
                                               << "QWidget {\r\n  color: red;\n}\n\n";
        QTest::newRow("no final newline") << QByteArray("a{}") << "a{}";
        QTest::newRow("non-ASCII") << QByteArray("Größe 简体") << QStringLiteral("Größe 简体");
        QTest::newRow("UTF-8 mark dropped") << QByteArray("\xEF\xBB\xBFx{}") << "x{}";
        // The length 8 must be given because the literal holds NUL bytes, which would otherwise
        // end the array early.
        QTest::newRow("UTF-16 by its mark") << QByteArray("\xFF\xFEx\0{\0}\0", 8) << "x{}";
        QTest::newRow("empty file") << QByteArray() << "";
    }

    void readsWholeText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(CFile::ReadAll(writeFile(QStringLiteral("whole.qss"), bytes)), text);
    }

    // A missing file, a folder, an empty path and an absent resource all give an empty string
    // rather than an error.
    void unreadableIsEmpty_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing") << m_dir.filePath(QStringLiteral("missing.qss"));
        QTest::newRow("folder") << m_dir.path();
        QTest::newRow("empty path") << QString();
        QTest::newRow("missing resource") << QStringLiteral(":/no/such/file.qss");
    }

    void unreadableIsEmpty()
    {
        QFETCH(QString, path);
        const QString text = CFile::ReadAll(path);
        QVERIFY(text.isEmpty());
    }

    void decodesWithTheToolkitCodec()
    {
        QTextCodec* gb2312 = QTextCodec::codecForName("GB2312");
        if (!gb2312)
            QSKIP("GB2312 codec not available");
        const QString text = QStringLiteral("简体中文");
        // The file holds GB2312 bytes, which read correctly only while the toolkit codec is
        // GB2312.
        const QString path = writeFile(QStringLiteral("gb.txt"), gb2312->fromUnicode(text));
        TesselGUIToolkit::InitGuiTextCodec(gb2312);
        const QString read = CFile::ReadAll(path);
        // The codec is reset before comparing, so a failed QCOMPARE, which returns at once, cannot
        // leave GB2312 set for later tests.
        TesselGUIToolkit::InitGuiTextCodec(nullptr);
        QCOMPARE(read, text);
        // Under the locale codec the same bytes must decode differently, which shows that the
        // toolkit codec was the one used.
        QVERIFY(CFile::ReadAll(path) != text);
    }

    void joinsListInOrder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("text");
        // The files are written here because the data function runs before its test.
        writeFile(QStringLiteral("a.qss"), "A{}\n");
        writeFile(QStringLiteral("b.qss"), "B{}");
        const QString folder = m_dir.path();
        // Names are read in list order and joined with nothing between them, so "B{}" + "A{}\n"
        // gives "B{}A{}\n".
        QTest::newRow("list order, not name order")
            << folder << QStringList{"b.qss", "a.qss"} << "B{}A{}\n";
        // The folder may end in a separator or not.
        QTest::newRow("folder with separator")
            << folder + '/' << QStringList{"a.qss", "b.qss"} << "A{}\nB{}";
        // A name that cannot be read adds nothing, and a repeated name is read again each time.
        QTest::newRow("unreadable adds nothing")
            << folder << QStringList{"a.qss", "missing.qss", "a.qss"} << "A{}\nA{}\n";
        QTest::newRow("empty list") << folder << QStringList() << "";
    }

    void joinsListInOrder()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, names);
        QFETCH(QString, text);
        QCOMPARE(CFile::ReadAll(names, folder), text);
    }

    void readsResources()
    {
        // rcc is taken from Qt's library executables folder; the test is skipped where it is
        // absent.
        const QString rcc =
            QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + QStringLiteral("/rcc");
        if (!QFileInfo(rcc).isExecutable())
            QSKIP("rcc not found");
        writeFile(QStringLiteral("one.qss"), "One{}");
        writeFile(QStringLiteral("two.qss"), "Two{}");
        const QString qrc =
            writeFile(QStringLiteral("test.qrc"), "<RCC><qresource prefix=\"/Qss/Test\">"
                                                  "<file>one.qss</file><file>two.qss</file>"
                                                  "</qresource></RCC>");
        const QString rccFile = m_dir.filePath(QStringLiteral("test.rcc"));
        QProcess process;
        // Forwarded channels let rcc's own errors show in the test output.
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.start(rcc, {QStringLiteral("--binary"), qrc, QStringLiteral("-o"), rccFile});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(QResource::registerResource(rccFile));

        QCOMPARE(CFile::ReadAll(QStringLiteral(":/Qss/Test/two.qss")), QStringLiteral("Two{}"));
        // A resource folder with a trailing slash works for the list form as well as for a single
        // path.
        QCOMPARE(CFile::ReadAll({"two.qss", "one.qss"}, QStringLiteral(":/Qss/Test/")),
                 QStringLiteral("Two{}One{}"));
        // Unregistering keeps the resource from staying registered in the process.
        QVERIFY(QResource::unregisterResource(rccFile));
    }
};

QTEST_GUILESS_MAIN(TestCFile)
#include "tst_cfile.moc"
