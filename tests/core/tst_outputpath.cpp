// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/outputpath.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestOutputPath : public QObject
{
    Q_OBJECT

private slots:
    // Each row names an output and an input inside a fresh temporary folder, and isInput tells
    // whether that output is the input file itself. "link.pdf" is a link to plan.kestrel made in
    // the test body, and "sub" exists so that "sub/../plan.kestrel" resolves to the input.
    void outputThatIsTheInput_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("isInput");
        QTest::newRow("same path") << "plan.kestrel"
                                   << "plan.kestrel" << true;
        QTest::newRow("another way there") << "sub/../plan.kestrel"
                                           << "plan.kestrel" << true;
        QTest::newRow("link to the input") << "link.pdf"
                                           << "plan.kestrel" << true;
        QTest::newRow("input through a link") << "plan.kestrel"
                                              << "link.pdf" << true;
        QTest::newRow("another file") << "other.pdf"
                                      << "plan.kestrel" << false;
        // new.pdf is never created, so an output that does not exist yet must not count as the
        // input.
        QTest::newRow("new file") << "new.pdf"
                                  << "plan.kestrel" << false;
        // An empty input is passed as a null QString, so a plan that was never saved matches no
        // output, even one that exists.
        QTest::newRow("unsaved plan") << "plan.kestrel"
                                      << "" << false;
    }

    void outputThatIsTheInput()
    {
        QFETCH(QString, output);
        QFETCH(QString, input);
        QFETCH(bool, isInput);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("sub"));
        // The files stay empty: only their being there matters.
        for (const char* name : {"plan.kestrel", "other.pdf"}) {
            QFile file(dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Both link rows rely on this link, one from each side of the comparison.
        QVERIFY(QFile::link(dir.filePath("plan.kestrel"), dir.filePath("link.pdf")));
        QCOMPARE(OutputPath::isInput(dir.filePath(output),
                                     input.isEmpty() ? QString() : dir.filePath(input)),
                 isInput);
    }
};

QTEST_GUILESS_MAIN(TestOutputPath)
#include "tst_outputpath.moc"
