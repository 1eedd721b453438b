// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace
{
const QString kAppId = QStringLiteral("net.kestrel_planner.Kestrel");

// Result of one child process; the default exit code of -1 stands for a timeout or a crash, with
// no output kept.
struct Run {
    int exitCode = -1;
    QString output;
};

Run run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // Merging the channels lets a failure message quote what the program wrote to standard error
    // as well as to standard output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Gives up after two minutes and returns the default Run, so the caller's exit-code check
    // fails.
    if (!process.waitForFinished(120000))
        return {};
    // A crashed process reports -1 even though QProcess still holds an exit code for it.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAll())};
}

// An unreadable or malformed file leaves the document empty, so the element lookups in the tests
// yield null elements with empty text and the comparisons fail instead of crashing.
QDomDocument readXml(const QString& path)
{
    QFile file(path);
    QDomDocument document;
    if (file.open(QIODevice::ReadOnly))
        document.setContent(&file);
    return document;
}
} // namespace

// What `cmake --install` gives the desktop: the entry, the icons, the metainfo and the MIME type
// of plan files, installed into a prefix of the test's own.
class TestDesktopIntegration : public QObject
{
    Q_OBJECT

private:
    // Install prefix shared by the whole test case; QTemporaryDir removes it when the test object
    // is destroyed.
    QTemporaryDir m_prefix;

    // Maps a path under share/ of the prefix, where every file these tests check is looked for.
    QString installed(const QString& path) const { return m_prefix.filePath("share/" + path); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        // Installs only the desktop component of the build directory into the temporary prefix, so
        // the other tests read exactly what that component ships.
        const Run install =
            run(QStringLiteral(KESTREL_CMAKE), {"--install", KESTREL_BINARY_DIR, "--component",
                                                "desktop", "--prefix", m_prefix.path()});
        // The install's combined output becomes the failure message.
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void desktopEntryStartsTheInstalledProgram()
    {
        const QString entry = installed("applications/" + kAppId + ".desktop");
        QSettings desktop(entry, QSettings::IniFormat);
        desktop.beginGroup("Desktop Entry");
        QCOMPARE(desktop.value("Type").toString(), QStringLiteral("Application"));
        QCOMPARE(desktop.value("Name").toString(), QStringLiteral("Kestrel"));
        // The entry must start the program inside the test prefix, followed by the %f field code
        // for a single file.
        QCOMPARE(desktop.value("Exec").toString(), m_prefix.filePath("kestrel") + " %f");
        QCOMPARE(desktop.value("Icon").toString(), kAppId);
        // QSettings reads the list separator as the start of a comment.
        QCOMPARE(desktop.value("MimeType").toString(),
                 QStringLiteral("application/x-kestrel-plan"));
    }

    void iconInEverySize_data()
    {
        QTest::addColumn<int>("size");
        // One row per fixed icon size, each row named by its size, e.g. "48".
        for (int size : {16, 24, 32, 48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }

    void iconInEverySize()
    {
        QFETCH(int, size);
        const QString png =
            installed(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kAppId));
        // QImageReader reads the size from the file header; a missing file gives an invalid size
        // and fails the comparison.
        QCOMPARE(QImageReader(png).size(), QSize(size, size));
        // The scalable icon is checked again in every row.
        QVERIFY(QFile::exists(installed("icons/hicolor/scalable/apps/" + kAppId + ".svg")));
    }

    void metainfoAndMimeTypeName()
    {
        const QDomElement component =
            readXml(installed("metainfo/" + kAppId + ".metainfo.xml")).documentElement();
        QCOMPARE(component.firstChildElement("id").text(), kAppId);
        QCOMPARE(component.firstChildElement("launchable").text(), kAppId + ".desktop");
        const QDomElement release =
            component.firstChildElement("releases").firstChildElement("release");
        QCOMPARE(release.attribute("version"), QStringLiteral(KESTREL_PROJECT_VERSION));

        const QDomElement type = readXml(installed("mime/packages/" + kAppId + ".xml"))
                                     .documentElement()
                                     .firstChildElement("mime-type");
        QCOMPARE(type.attribute("type"), QStringLiteral("application/x-kestrel-plan"));
        // Plan files are recognised by their extension.
        QCOMPARE(type.firstChildElement("glob").attribute("pattern"), QStringLiteral("*.kestrel"));
    }

    void validatorsFindNothingWrong_data()
    {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("desktop entry")
            << "desktop-file-validate"
            << QStringList{installed("applications/" + kAppId + ".desktop")};
        QTest::newRow("metainfo") << "appstreamcli"
                                  << QStringList{"validate", "--no-net", "--pedantic",
                                                 installed("metainfo/" + kAppId + ".metainfo.xml")};
    }

    void validatorsFindNothingWrong()
    {
        QFETCH(QString, validator);
        QFETCH(QStringList, arguments);
        // A validator missing from PATH skips the row instead of failing it.
        if (QStandardPaths::findExecutable(validator).isEmpty())
            QSKIP(qPrintable(validator + " is not installed (scripts/packages.txt lists it)"));
        const Run check = run(validator, arguments);
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        // desktop-file-validate passes with hints; none is wanted.
        QVERIFY2(!check.output.contains(QRegularExpression("\\b(error|warning|hint):")),
                 qPrintable(check.output));
    }
};

QTEST_GUILESS_MAIN(TestDesktopIntegration)
#include "tst_desktopintegration.moc"
