// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "mainwindow/licensesdialog.h"
#include "testfile.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using NM_Kestrel::LicensesDialog;

namespace
{

// Names in list order, top to bottom.
QStringList listed(const LicensesDialog& dialog)
{
    QStringList names;
    const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("m_listLicenses"));
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->text();
    return names;
}

QString shownText(const LicensesDialog& dialog)
{
    return dialog.findChild<QPlainTextEdit*>(QStringLiteral("m_textLicense"))->toPlainText();
}

// Fails the test unless exactly one entry has exactly this name; making it current shows that
// file's text.
void select(const LicensesDialog& dialog, const QString& name)
{
    auto* list = dialog.findChild<QListWidget*>(QStringLiteral("m_listLicenses"));
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list->setCurrentItem(found.constFirst());
}

} // namespace

// The licence texts as the program shows them itself, from a folder whose names and contents it
// does not control.
class TestLicensesDialog : public QObject
{
    Q_OBJECT
private slots:
    void listsPlainFilesOverviewFirst();
    void showsWhatTheFileHolds_data();
    void showsWhatTheFileHolds();
    void linksOutOfTheFolderAreLeftOut();
    void emptyFolderSaysSo();
};

void TestLicensesDialog::listsPlainFilesOverviewFirst()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeTestFileIn(folder, QStringLiteral("b-licence.txt"), "B text");
    writeTestFileIn(folder, QStringLiteral("A-licence.txt"), "A text");
    writeTestFileIn(folder, QStringLiteral("README.txt"), "What is here");
    writeTestFileIn(folder, QStringLiteral(".hidden"), "not a licence");
    // A file name holding a line break.
    writeTestFileIn(folder, QStringLiteral("line\nbreak.txt"), "a name no list can show");
    writeTestFileIn(folder, QStringLiteral("sub/inner.txt"), "in a subfolder");
    // Opening a pipe would wait for a writer for ever.
    QCOMPARE(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("pipe"))).constData(), 0600),
             0);

    const LicensesDialog dialog(folder.path(), nullptr);
    // Sorted without regard to case, so "A" comes before "b"; the hidden file, the name with a
    // line break, the subfolder's file and the pipe are all left out.
    QCOMPARE(listed(dialog), (QStringList{"A-licence.txt", "b-licence.txt", "README.txt"}));
    // README's text is shown at the start even though README is listed last.
    QCOMPARE(shownText(dialog), QStringLiteral("What is here"));
    select(dialog, QStringLiteral("b-licence.txt"));
    QCOMPARE(shownText(dialog), QStringLiteral("B text"));
}

void TestLicensesDialog::showsWhatTheFileHolds_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");

    // A file of exactly kMaxTextBytes bytes is still shown in full; one byte more gets the size
    // message instead.
    const QByteArray atLimit(LicensesDialog::kMaxTextBytes, 'a');
    // Tags in both the name and the content appear as written.
    QTest::newRow("markup stays text")
        << "<b>Qt<b> &amp; more.txt" << QByteArray("<h1>Licence</h1><img src=\"x\">")
        << "<h1>Licence</h1><img src=\"x\">";
    QTest::newRow("UTF-8") << "Qt – copyright.txt" << QByteArray("© 2024 Ünïcode 版权")
                           << "© 2024 Ünïcode 版权";
    QTest::newRow("at the size limit") << "big.txt" << atLimit << QString::fromLatin1(atLimit);
    QTest::newRow("past the size limit")
        << "huge.txt" << atLimit + 'a' << "huge.txt is not shown: it is larger than 1024 KB.";
    // The length is given because the bytes contain zeros, which would end a plain C string early.
    QTest::newRow("binary") << "logo.png" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                            << "logo.png is not a text file.";
}

void TestLicensesDialog::showsWhatTheFileHolds()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    writeTestFileIn(folder, name, content);
    const LicensesDialog dialog(folder.path(), nullptr);
    // Each row's file is alone in its folder, so it is the only entry and is shown at once.
    QCOMPARE(listed(dialog), QStringList{name});
    QCOMPARE(shownText(dialog), shown);
}

void TestLicensesDialog::linksOutOfTheFolderAreLeftOut()
{
    QTemporaryDir folder;
    QTemporaryDir elsewhere;
    QVERIFY(folder.isValid() && elsewhere.isValid());
    const QString inside = writeTestFileIn(folder, QStringLiteral("GPL-3.0.txt"), "GPL");
    const QString outside = writeTestFileIn(elsewhere, QStringLiteral("secret"), "not for show");
    // COPYING links to a file inside the folder and is listed; escape.txt links outside it and is
    // not, even though its name looks like a text file.
    QVERIFY(QFile::link(inside, folder.filePath(QStringLiteral("COPYING"))));
    QVERIFY(QFile::link(outside, folder.filePath(QStringLiteral("escape.txt"))));

    const LicensesDialog dialog(folder.path(), nullptr);
    QCOMPARE(listed(dialog), (QStringList{"COPYING", "GPL-3.0.txt"}));
    select(dialog, QStringLiteral("COPYING"));
    // The link shows its target's text.
    QCOMPARE(shownText(dialog), QStringLiteral("GPL"));
}

void TestLicensesDialog::emptyFolderSaysSo()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const LicensesDialog dialog(folder.path(), nullptr);
    QVERIFY(listed(dialog).isEmpty());
    // The message gives the folder with native separators.
    QCOMPARE(shownText(dialog), QStringLiteral("No license texts were found in %1.")
                                    .arg(QDir::toNativeSeparators(folder.path())));
}

QTEST_MAIN(TestLicensesDialog)
#include "tst_licensesdialog.moc"
