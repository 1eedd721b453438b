// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "tooloutput.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace
{

// The build's program folder, from which every test reads the shipped documents directly.
const QDir kProgram(QStringLiteral(KESTREL_PROGRAM_DIR));

QString readText(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty string, so the contains checks fail on it
    // rather than crash.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The documents the about panel opens, as the build lays them out in the program folder.
class TestAboutDocuments : public QObject
{
    Q_OBJECT
private slots:
    void manualIsARealManual();
    void licencesCoverWhatWeShip_data();
    void licencesCoverWhatWeShip();
    void licencesNameEveryLinkedLibrary();
};

void TestAboutDocuments::manualIsARealManual()
{
    const QString manual = kProgram.filePath(QStringLiteral("Kestrel User Manual.pdf"));
    // pdfinfo and pdftotext are the Poppler tools; empty output is taken to mean that the tool
    // could not read the file.
    const QString info = toolOutput(QStringLiteral("pdfinfo"), {manual});
    QVERIFY2(!info.isEmpty(), "pdfinfo cannot read the manual");
    // Captures the number from pdfinfo's "Pages:" line; the manual must have at least 3 pages, and
    // "A4" is expected in its output.
    const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    QVERIFY(pages.match(info).captured(1).toInt() >= 3);
    QVERIFY(info.contains(QStringLiteral("A4")));

    const QString text =
        toolOutput(QStringLiteral("pdftotext"), {manual, QStringLiteral("-")}).simplified();
    for (const char* topic :
         {"Kestrel User Manual", "Describing a channel group", "Scene Complexity",
          "How the recommended bitrate is found", "The three modes of the calculator",
          "GB per hour", "Recording time", "The report", "Space Given", "Check Update"})
        QVERIFY2(text.contains(QLatin1String(topic)), topic);
}

void TestAboutDocuments::licencesCoverWhatWeShip_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("mark");

    // Each row names a file in the licences folder and a phrase it must contain; README.txt is
    // checked twice, for its Qt 6 entry and for the program's own licence terms.
    QTest::newRow("overview") << "README.txt"
                              << "Qt 6";
    QTest::newRow("LGPL 3") << "LGPL-3.0.txt"
                            << "GNU LESSER GENERAL PUBLIC LICENSE";
    QTest::newRow("GPL 3") << "GPL-3.0.txt"
                           << "Version 3, 29 June 2007";
    QTest::newRow("GPL 2") << "GPL-2.0.txt"
                           << "Version 2, June 1991";
    QTest::newRow("Apache 2") << "Apache-2.0.txt"
                              << "Apache License";
    QTest::newRow("Qt base") << "Qt 6 Base - copyright.txt"
                             << "qtbase";
    QTest::newRow("Qt compatibility") << "Qt 5 Core Compatibility - copyright.txt"
                                      << "qt5compat";
    QTest::newRow("Qt translations") << "Qt Translations - copyright.txt"
                                     << "qttranslations";
    QTest::newRow("Qt charts") << "Qt 6 Charts - copyright.txt"
                               << "qtcharts";
    QTest::newRow("LGPL 2.1") << "LGPL-2.1.txt"
                              << "Version 2.1, February 1999";
    QTest::newRow("C library") << "GNU C Library - copyright.txt"
                               << "GNU C Library";
    QTest::newRow("GCC run-time") << "GCC Runtime Libraries - copyright.txt"
                                  << "GCC Runtime Library Exception";
    QTest::newRow("Kestrel itself")
        << "README.txt"
        << "either version 3 of the License, or (at your option) any later";
}

void TestAboutDocuments::licencesCoverWhatWeShip()
{
    QFETCH(QString, file);
    QFETCH(QString, mark);
    const QString text =
        readText(kProgram.filePath(QStringLiteral("Open Source Software Licenses/") + file));
    QVERIFY2(text.contains(mark), qPrintable(file));
}

// The libraries the program and its plug-ins load, Qt's own dependencies among Qt's modules
// included: each has its entry in the overview, so adding a library without its licence fails.
void TestAboutDocuments::licencesNameEveryLinkedLibrary()
{
#ifdef KESTREL_SANITIZED_BUILD
    QSKIP("A sanitizer build links its run-times and more of the system's libraries than the "
          "program that ships");
#endif
    QStringList binaries{kProgram.filePath(QStringLiteral("kestrel"))};
    QDirIterator plugins(kProgram.filePath(QStringLiteral("plugins")), {QStringLiteral("*.so")},
                         QDir::Files, QDirIterator::Subdirectories);
    while (plugins.hasNext())
        binaries << plugins.next();
    // The executable and every .so below plugins, three files in all; a plug-in that is added or
    // dropped changes the count and fails here.
    QCOMPARE(binaries.size(), 3);

    // Matches readelf's "(NEEDED) Shared library: [name]" lines and captures the library name
    // inside the brackets.
    const QRegularExpression needed(QStringLiteral("\\(NEEDED\\).*\\[(.+)\\]"));
    // Picks the Qt 6 modules from ldd's "name => path" lines, so modules that are loaded only
    // through another Qt module are counted too; MultilineOption lets ^ match at each line start.
    const QRegularExpression qtModule(QStringLiteral("^\\s*(libQt6\\w+\\.so\\.\\d+) =>"),
                                      QRegularExpression::MultilineOption);
    QSet<QString> libraries;
    for (const QString& binary : binaries) {
        const QString dynamic = toolOutput(QStringLiteral("readelf"), {"-d", binary});
        const QString loaded = toolOutput(QStringLiteral("ldd"), {binary});
        QVERIFY2(!dynamic.isEmpty() && !loaded.isEmpty(), qPrintable(binary));
        for (const auto& match : needed.globalMatch(dynamic))
            libraries << match.captured(1);
        for (const auto& match : qtModule.globalMatch(loaded))
            libraries << match.captured(1);
    }
    // Qt Charts must be among the libraries found, which shows that the scan reached the program's
    // real dependencies.
    QVERIFY(libraries.contains(QStringLiteral("libQt6Charts.so.6")));

    const QString overview =
        readText(kProgram.filePath(QStringLiteral("Open Source Software Licenses/README.txt")));
    // The overview must name every library by its exact file name.
    for (const QString& library : std::as_const(libraries))
        QVERIFY2(overview.contains(library), qPrintable(library));
}

QTEST_GUILESS_MAIN(TestAboutDocuments)
#include "tst_aboutdocuments.moc"
