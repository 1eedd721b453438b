// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "core/fileerror.h"
#include "filesizelimit.h"
#include "mainwindow/updatedialog.h"
#include "readonlyfolder.h"
#include "testdatadir.h"
#include "testfile.h"
#include "workingfolder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <cerrno>

namespace
{

// The exact bytes an export must write, the final empty line included, compared byte for byte.
const QByteArray kTemplate = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n"
                             "Hospital,H.265,720P,1204,D:\\secne\\hospital1.png\n"
                             "Hospital,H.264,1080P,2048,D:\\secne\\hospital2.png\n"
                             "\n";
const QByteArray kHeader = "Scene,Encoding,Resolution,Recommended Bitrate(kbps),Picture Path\n";
const QByteArray kOldScenes = kHeader + "Office,H.264,720P,768,office_720p.png\n";
const QByteArray kOldPicture = "old picture";

QByteArray readFile(const QString& path)
{
    // A missing file reads as "(missing)", so it can never equal an expected empty content.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QString documents()
{
    // Looked up on each call, so it always follows the redirected HOME.
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

// Only while the message with counts is made: the other texts are checked as the source has them.
class EnglishCounts
{
public:
    // The translator stays installed for the guard's lifetime and is taken out again when the
    // guard goes.
    explicit EnglishCounts(QTranslator& english) : m_english(english)
    {
        QCoreApplication::installTranslator(&m_english);
    }
    ~EnglishCounts() { QCoreApplication::removeTranslator(&m_english); }

private:
    // A reference: the translator belongs to the test object and must outlive the guard.
    QTranslator& m_english;
};

class TestUpdateDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void startsEmpty();
    void exportWritesTemplate_data();
    void exportWritesTemplate();
    void exportIntoMissingFolderFails();
    void importOnAFullDiskKeepsTheCatalogue();
    void cancelledDialogsChangeNothing_data();
    void cancelledDialogsChangeNothing();
    void importHeaderOnlyEmptiesCatalogue();
    void importCopiesPictures();
    void importNamesPicturesNotCopied_data();
    void importNamesPicturesNotCopied();
    void importRefusesShortRow();
    void importRefusesUnsafePictureName_data();
    void importRefusesUnsafePictureName();
    void importRefusesOversizedTemplate();
    void exportIntoReadOnlyFolderWritesExistingFile();

private:
    void verifyNothingImported();
    // Presses button; the file dialog it opens gets file, or is cancelled when file is empty.
    void useFileDialog(const char* button, const QString& file, QString* proposed = nullptr);
    // The text of the m_tipText label, where the dialog reports how the last export or import
    // ended.
    QString state() const;
    QString scenes() const { return m_data->filePath(QStringLiteral("Scene.csv")); }
    QString picture(const QString& name) const
    {
        return m_data->filePath(QStringLiteral("ScenePicture/") + name);
    }

    QTemporaryDir m_home;
    // Loaded once in initTestCase and installed only through EnglishCounts.
    QTranslator m_english;
    // Keeps the working folder at m_home for the whole run, so relative picture paths in tables
    // resolve inside it.
    std::unique_ptr<WorkingFolder> m_inHome;
    std::unique_ptr<TestDataDir> m_data;
    // Made in init after the data is written, so the dialog sees that test's catalogue.
    std::unique_ptr<UpdateDialog> m_dialog;
};

void TestUpdateDialog::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("HOME", QFile::encodeName(m_home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    // Without this check, init would call removeRecursively on the user's real Documents folder.
    QVERIFY(documents().startsWith(m_home.path()));
    // The counts of the import's message read as English writes them.
    QVERIFY(m_english.load(QStringLiteral(KESTREL_PROGRAM_DIR "/translations/kestrel_en.qm")));
    // Relative picture paths are taken from the working folder.
    m_inHome = std::make_unique<WorkingFolder>(m_home.path());
    QVERIFY(m_inHome->isEntered());
}

void TestUpdateDialog::cleanupTestCase()
{
    // Ends the working-folder change here, while m_home still exists.
    m_inHome.reset();
}

void TestUpdateDialog::init()
{
    m_data = std::make_unique<TestDataDir>();
    QVERIFY(m_data->writeFile(QStringLiteral("Scene.csv"), kOldScenes));
    QVERIFY(m_data->writeFile(QStringLiteral("ScenePicture/hospital1.png"), kOldPicture));
    // Documents is emptied and recreated, so cancelledDialogsChangeNothing can require it to stay
    // empty and exportWritesTemplate can expect the proposed file to be in it.
    QDir(documents()).removeRecursively();
    QVERIFY(QDir().mkpath(documents()));
    m_dialog = std::make_unique<UpdateDialog>();
}

void TestUpdateDialog::cleanup()
{
    // The dialog goes first, then the data folder it used.
    m_dialog.reset();
    m_data.reset();
}

void TestUpdateDialog::useFileDialog(const char* button, const QString& file, QString* proposed)
{
    // Queued before the click, this fires inside the file dialog's modal loop that the click
    // starts.
    QTimer::singleShot(0, this, [file, proposed] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // A failed QVERIFY here returns from the lambda only; the test then fails on a later
        // comparison.
        QVERIFY(dialog);
        if (proposed)
            *proposed = dialog->selectedFiles().value(0);
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        // Saving over a file asks first.
        QTimer::singleShot(0, dialog, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Yes)->click();
        });
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog keeps its own protected
    });
    // The button is looked up by object name, and click() returns only after the file dialog and
    // any question have closed.
    m_dialog->findChild<QPushButton*>(QLatin1String(button))->click();
}

QString TestUpdateDialog::state() const
{
    return m_dialog->findChild<QLabel*>(QStringLiteral("m_tipText"))->text();
}

void TestUpdateDialog::startsEmpty()
{
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("Update Data"));
    QCOMPARE(m_dialog->size(), QSize(400, 300));
    QCOMPARE(m_dialog->findChild<QPushButton*>(QStringLiteral("m_btnExport"))->text(),
             QStringLiteral("Export Data"));
    QCOMPARE(m_dialog->findChild<QPushButton*>(QStringLiteral("m_btnImport"))->text(),
             QStringLiteral("Import Templete"));
    QVERIFY(m_dialog->findChild<QWidget*>(QStringLiteral("UpdateDialog_m_borderWidget")));
    // No result text before the first export or import.
    QCOMPARE(state(), QString());
    QCOMPARE(m_dialog->findChild<QLabel*>(QStringLiteral("m_tipIcon"))->text(), QString());
    QVERIFY(m_dialog->findChild<QLabel*>(QStringLiteral("m_labelTip"))->isHidden());
    QVERIFY(!m_dialog->confirmButton()->isHidden());
}

void TestUpdateDialog::exportWritesTemplate_data()
{
    QTest::addColumn<QByteArray>("before"); // what the file held; empty: no file

    QTest::newRow("new file") << QByteArray();
    // 5000 bytes is longer than the template, so the comparison fails if the old tail is left
    // behind rather than the file being truncated.
    QTest::newRow("over a longer file") << QByteArray(5000, 'x');
}

void TestUpdateDialog::exportWritesTemplate()
{
    QFETCH(QByteArray, before);

    const QString target = m_home.filePath(QStringLiteral("out/Scenes for site.csv"));
    if (!before.isEmpty())
        QVERIFY(writeTestFile(target, before));
    else
        QVERIFY(QDir().mkpath(QFileInfo(target).absolutePath()));
    QString proposed;
    useFileDialog("m_btnExport", target, &proposed);

    // The file dialog proposes Template.csv in Documents.
    QCOMPARE(proposed, QDir(documents()).filePath(QStringLiteral("Template.csv")));
    QCOMPARE(readFile(target), kTemplate);
    QCOMPARE(state(), QStringLiteral("Export Success."));
}

void TestUpdateDialog::exportIntoMissingFolderFails()
{
    useFileDialog("m_btnExport", m_home.filePath(QStringLiteral("no such folder/Template.csv")));
    // The failure text is followed by the errno description, here ENOENT because the folder does
    // not exist.
    QCOMPARE(state(), "Export Failure.\n" + FileError::ofErrno(ENOENT));
}

// The disk fills up while Scene.csv is written: the old catalogue stays, and the dialog says why.
void TestUpdateDialog::importOnAFullDiskKeepsTheCatalogue()
{
    QByteArray content = kHeader;
    // The header plus one row is exactly kOldScenes, so the loop adds a second row and the new
    // table ends up one row longer than the old one.
    while (content.size() <= kOldScenes.size())
        content += "Office,H.264,720P,768,office_720p.png\n";
    const QString source = m_home.filePath(QStringLiteral("large.csv"));
    QVERIFY(writeTestFile(source, content));
    {
        // The limit equals the old catalogue's size, so writing the new, larger Scene.csv fails
        // with EFBIG; the block ends the limit before the checks read the files.
        const FileSizeLimit limit(kOldScenes.size());
        QVERIFY(limit.isActive());
        useFileDialog("m_btnImport", source);
    }
    QCOMPARE(state(), "Import Failure.\n" + FileError::ofErrno(EFBIG));
    // Scene.csv still holds the old catalogue byte for byte.
    QCOMPARE(readFile(scenes()), kOldScenes);
}

void TestUpdateDialog::cancelledDialogsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("export") << QByteArray("m_btnExport");
    QTest::newRow("import") << QByteArray("m_btnImport");
}

void TestUpdateDialog::cancelledDialogsChangeNothing()
{
    QFETCH(QByteArray, button);

    // A failed import first, so there is a state to clear.
    QVERIFY(writeTestFile(m_home.filePath(QStringLiteral("bad.csv")), kHeader + "a,b,c,d\n"));
    useFileDialog("m_btnImport", m_home.filePath(QStringLiteral("bad.csv")));
    QCOMPARE(state(), QStringLiteral("Import Failure."));

    useFileDialog(button.constData(), QString());
    // Cancelling either file dialog clears the previous result text.
    QCOMPARE(state(), QString());
    QCOMPARE(readFile(scenes()), kOldScenes);
    QVERIFY(QDir(documents()).isEmpty());
}

void TestUpdateDialog::importHeaderOnlyEmptiesCatalogue()
{
    const QString source = m_home.filePath(QStringLiteral("empty.csv"));
    QVERIFY(writeTestFile(source, kHeader));
    useFileDialog("m_btnImport", source);
    QCOMPARE(state(), QStringLiteral("Import Success, Restart Software to Work."));
    // A table with only its header is accepted and leaves a catalogue with no scenes.
    QCOMPARE(readFile(scenes()), kHeader);
}

void TestUpdateDialog::importCopiesPictures()
{
    // One picture by absolute path, one by a Windows path taken literally from the working
    // folder, and one that does not exist: the old picture of that name has to stay.
    QVERIFY(writeTestFile(m_home.filePath(QStringLiteral("new/hospital1.png")), "new picture 1"));
    // On this system the backslashes are part of the file name, so the Windows path from the table
    // names this file in the working folder.
    QVERIFY(writeTestFile(m_home.filePath(QStringLiteral("D:\\secne\\hospital2.png")),
                          "new picture 2"));
    QVERIFY(m_data->writeFile(QStringLiteral("ScenePicture/office.png"), kOldPicture));
    // Three rows with two distinct scene names, Hospital and Office, hence "2 scenes" below; the
    // blank line and the sixth cell "extra" are accepted.
    const QByteArray table = kHeader + "Hospital,H.265,720P,1204," +
                             m_home.filePath(QStringLiteral("new/hospital1.png")).toUtf8() +
                             "\n\nHospital,H.264,1080P,2048,D:\\secne\\hospital2.png,extra\n"
                             "Office,H.264,720P,768,/nowhere/office.png\n";
    const QString source = m_home.filePath(QStringLiteral("scenes.csv"));
    QVERIFY(writeTestFile(source, table));

    const EnglishCounts english(m_english);
    useFileDialog("m_btnImport", source);
    QCOMPARE(state(), QStringLiteral("Imported 2 scenes; 1 picture could not be copied: "
                                     "/nowhere/office.png. Restart Kestrel to use the new scenes."));
    // The table is stored as given, the blank line and the extra cell included.
    QCOMPARE(readFile(scenes()), table);
    QCOMPARE(readFile(picture(QStringLiteral("hospital1.png"))), QByteArray("new picture 1"));
    QCOMPARE(readFile(picture(QStringLiteral("hospital2.png"))), QByteArray("new picture 2"));
    QCOMPARE(readFile(picture(QStringLiteral("office.png"))), kOldPicture);

    // Importing the catalogue's own pictures again must not lose them.
    const QByteArray again =
        kHeader + "Office,H.264,720P,768," + picture(QStringLiteral("office.png")).toUtf8() + "\n";
    QVERIFY(writeTestFile(source, again));
    useFileDialog("m_btnImport", source);
    // When every picture was copied, the message gives no counts.
    QCOMPARE(state(), QStringLiteral("Imported. Restart Kestrel to use the new scenes."));
    QCOMPARE(readFile(picture(QStringLiteral("office.png"))), kOldPicture);
}

void TestUpdateDialog::importNamesPicturesNotCopied_data()
{
    QTest::addColumn<QStringList>("rows"); // scene and picture path; "new/" pictures exist
    QTest::addColumn<QString>("state");

    const QString restart = QStringLiteral(" Restart Kestrel to use the new scenes.");
    QTest::newRow("every picture copied")
        << QStringList{"Hospital,new/a.png", "Office,new/b.png"}
        << QStringLiteral("Imported. Restart Kestrel to use the new scenes.");
    // Three rows with one scene name count as "1 scene".
    QTest::newRow("one scene, two pictures missing")
        << QStringList{"Hospital,new/a.png", "Hospital,gone/b.png", "Hospital,gone/c.png"}
        << "Imported 1 scene; 2 pictures could not be copied: gone/b.png, gone/c.png." + restart;
    // Hospital, Office and Yard make 3 scenes, while gone/b.png is named once and counted as one
    // picture.
    QTest::newRow("a picture named twice is named once")
        << QStringList{"Hospital,gone/b.png", "Office,gone/b.png", "Yard,new/a.png"}
        << "Imported 3 scenes; 1 picture could not be copied: gone/b.png." + restart;
    // new is an existing folder, not a file, so it counts as a picture not copied.
    QTest::newRow("a folder is no picture")
        << QStringList{"Hospital,new"}
        << "Imported 1 scene; 1 picture could not be copied: new." + restart;
    QStringList many;
    for (int i = 1; i <= 7; ++i)
        many << QStringLiteral("Scene %1,gone/%1.png").arg(i);
    // Seven missing pictures: the first five are named and the rest become an ellipsis, while the
    // count still says 7.
    QTest::newRow("a long list is cut short")
        << many
        << QString::fromUtf8("Imported 7 scenes; 7 pictures could not be copied: gone/1.png, "
                             "gone/2.png, gone/3.png, gone/4.png, gone/5.png, \u2026.") +
               restart;
}

void TestUpdateDialog::importNamesPicturesNotCopied()
{
    QFETCH(QStringList, rows);
    QFETCH(QString, state);

    QVERIFY(writeTestFile(m_home.filePath(QStringLiteral("new/a.png")), "picture a"));
    QVERIFY(writeTestFile(m_home.filePath(QStringLiteral("new/b.png")), "picture b"));
    QByteArray table = kHeader;
    for (const QString& row : rows) {
        // Each row is a scene name and a picture path; the other cells are fixed.
        const QStringList cells = row.split(QLatin1Char(','));
        table += cells.at(0).toUtf8() + ",H.264,1080P,2048," + cells.at(1).toUtf8() + "\n";
    }
    const QString source = m_home.filePath(QStringLiteral("scenes.csv"));
    QVERIFY(writeTestFile(source, table));

    const EnglishCounts english(m_english);
    useFileDialog("m_btnImport", source);
    // this-> is needed because the fetched local state hides the member function.
    QCOMPARE(this->state(), state);
    QCOMPARE(readFile(scenes()), table); // the scenes are imported all the same
}

void TestUpdateDialog::importRefusesShortRow()
{
    QVERIFY(writeTestFile(m_home.filePath(QStringLiteral("new/hospital1.png")), "new picture 1"));
    const QString source = m_home.filePath(QStringLiteral("short.csv"));
    // The second row stops after four cells, so the whole table is refused, even though its first
    // row is valid.
    QVERIFY(
        writeTestFile(source, kHeader + "Hospital,H.264,1080P,2048," +
                                  m_home.filePath(QStringLiteral("new/hospital1.png")).toUtf8() +
                                  "\nHospital,H.265,720P,1204\n"));
    useFileDialog("m_btnImport", source);
    QCOMPARE(state(), QStringLiteral("Import Failure."));
    QCOMPARE(readFile(scenes()), kOldScenes);
    QCOMPARE(readFile(picture(QStringLiteral("hospital1.png"))), kOldPicture);
    // No stray file is left next to Scene.csv in the data folder.
    QCOMPARE(QDir(m_data->path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("Scene.csv")}));
}

// Shared check for refused imports: same catalogue, and ScenePicture still holds only
// hospital1.png with its old content.
void TestUpdateDialog::verifyNothingImported()
{
    QCOMPARE(state(), QStringLiteral("Import Failure."));
    QCOMPARE(readFile(scenes()), kOldScenes);
    QCOMPARE(QDir(m_data->filePath(QStringLiteral("ScenePicture"))).entryList(QDir::Files),
             (QStringList{QStringLiteral("hospital1.png")}));
    QCOMPARE(readFile(picture(QStringLiteral("hospital1.png"))), kOldPicture);
}

void TestUpdateDialog::importRefusesUnsafePictureName_data()
{
    QTest::addColumn<QString>("name"); // the last component of the row's picture path
    // When false, the row is tested without creating the file.
    QTest::addColumn<bool>("exists");  // whether a file of that name is there to be copied

    QTest::newRow("resource path") << QStringLiteral(":x.png") << true;
    QTest::newRow("colon alone") << QStringLiteral(":") << true;
    QTest::newRow("drive relative") << QStringLiteral("C:x") << true;
    QTest::newRow("control character") << QStringLiteral("a\x01.png") << true;
    QTest::newRow("parent folder") << QStringLiteral("..") << false;
    QTest::newRow("this folder") << QStringLiteral(".") << false;
    QTest::newRow("hidden file") << QStringLiteral(".hidden.png") << true;
    QTest::newRow("300 characters") << QString(300, QLatin1Char('p')) << false;
}

// A good row before the bad one: nothing may be copied or written before the whole table passed.
void TestUpdateDialog::importRefusesUnsafePictureName()
{
    QFETCH(QString, name);
    QFETCH(bool, exists);

    const QString good = m_home.filePath(QStringLiteral("new/hospital1.png"));
    QVERIFY(writeTestFile(good, "new picture 1"));
    const QString bad = m_home.filePath(QStringLiteral("new/")) + name;
    if (exists)
        QVERIFY(writeTestFile(bad, "hostile picture"));
    const QString source = m_home.filePath(QStringLiteral("hostile.csv"));
    QVERIFY(writeTestFile(source, kHeader + "Hospital,H.264,1080P,2048," + good.toUtf8() +
                                      "\nHospital,H.265,720P,1204," + bad.toUtf8() + "\n"));
    // A snapshot of the working folder, to show afterwards that nothing was created there.
    const QStringList workingFolder = QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    useFileDialog("m_btnImport", source);
    verifyNothingImported();
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), workingFolder);
    QCOMPARE(QDir(m_data->path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("Scene.csv")}));
}

void TestUpdateDialog::importRefusesOversizedTemplate()
{
    const QString good = m_home.filePath(QStringLiteral("new/hospital1.png"));
    QVERIFY(writeTestFile(good, "new picture 1"));
    const QByteArray row = "Hospital,H.264,1080P,2048," + good.toUtf8() + "\n";
    QByteArray table = kHeader;
    // The table grows until it is just over 16 MiB, that is 16 777 216 bytes, so a file barely
    // past that size must be refused.
    while (table.size() <= 16 * 1024 * 1024)
        table += row;
    const QString source = m_home.filePath(QStringLiteral("huge.csv"));
    QVERIFY(writeTestFile(source, table));

    useFileDialog("m_btnImport", source);
    verifyNothingImported();
}

void TestUpdateDialog::exportIntoReadOnlyFolderWritesExistingFile()
{
    const QString folder = m_home.filePath(QStringLiteral("locked"));
    const QString target = QDir(folder).filePath(QStringLiteral("Template.csv"));
    QVERIFY(writeTestFile(target, "old"));
    {
        const ReadOnlyFolder locked(folder);
        // Some accounts can still create files in a folder that refuses them; then the test cannot
        // show anything and is skipped.
        if (!locked.refusesNewFiles())
            QSKIP("This user can create files in any folder");
        useFileDialog("m_btnExport", target);
    }
    // The folder refuses new files, so the success shows that the export wrote the existing
    // Template.csv in place.
    QCOMPARE(state(), QStringLiteral("Export Success."));
    QCOMPARE(readFile(target), kTemplate);
}

QTEST_MAIN(TestUpdateDialog)
#include "tst_updatedialog.moc"
