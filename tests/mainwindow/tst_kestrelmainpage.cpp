// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
#include "aptui/basedialog.h"
#include "aptui/coverwidget.h"
#include "cardchild.h"
#include "catalogue/configuremanager.h"
#include "mainwindow/kestrelmainpage.h"
#include "nextmodal.h"
#include "testdatadir.h"
#include "tooloutput.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace
{
// Finds a descendant at any depth by object name; null when none matches.
template <typename T> T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// Shared by the exit question and the report's result box, both of which confirm through a button
// named btnConfirm.
void pressConfirm(QWidget* dialog)
{
    child<QAbstractButton>(dialog, "btnConfirm")->click();
}

QString labelText(QObject* page, const char* name)
{
    return child<QLabel>(page, name)->text();
}
} // namespace

class TestKestrelMainPage : public QObject
{
    Q_OBJECT

private:
    // Made afresh for each test, so cards added in one test never reach another.
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<KestrelMainPage> m_window;
    // Stands in for the user's home for the whole run; initTestCase points HOME at it.
    QTemporaryDir m_home;

    QListWidget* cardList() const
    {
        return child<QListWidget>(m_window->getDeviceAddPage(), "m_listWidgetDiskData");
    }

    // Adds a group from whatever the device editor currently holds.
    void pressAdd()
    {
        child<QAbstractButton>(m_window->getDeviceEditor(), "m_btnAddDevice")->click();
    }

    // The live-view totals and the figure of the calculator's current mode.
    QStringList results() const
    {
        QObject* calculator = m_window->getDataCalculatorPage();
        return {labelText(calculator, "bandWidthLabel"), labelText(calculator, "channelLabel"),
                labelText(m_window->getDataDisplayPageSize(), "m_labelDisplaySize")};
    }

    void clickCalculator(const char* button)
    {
        child<QAbstractButton>(m_window->getDataCalculatorPage(), button)->click();
    }

private slots:
    void initTestCase()
    {
        // Where the report dialog starts.
        QVERIFY(m_home.isValid());
        // Set before any window exists, so the report dialog's proposed folder and any user
        // settings land in the temporary home and not in the real one.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
        // A fresh temporary home has no Documents folder, and the first report is proposed there.
        QVERIFY(QDir(m_home.path()).mkdir(QStringLiteral("Documents")));
    }

    void init()
    {
        m_data = std::make_unique<TestDataDir>();
        QVERIFY(m_data->copyShippedData());
        m_window = std::make_unique<KestrelMainPage>();
        m_window->initConnections();
        // A fixed size gives every run the same starting geometry, which coverFollowsResize then
        // changes.
        m_window->resize(1280, 760);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_data.reset();
    }

    void addDeleteAndClearReachEveryPageAtOnce()
    {
        // The figures of an empty plan, against which each change is compared.
        const QStringList empty = results();
        pressAdd();
        QCOMPARE(cardList()->count(), 1);
        QStringList afterOne = results();
        QVERIFY(afterOne[0] != empty[0]);
        QVERIFY(afterOne[1] != empty[1]);
        clickCalculator("calDiskBtn"); // the size follows the plan as soon as it shows
        afterOne = results();
        QVERIFY(afterOne[2] != empty[2]);

        pressAdd();
        QCOMPARE(cardList()->count(), 2);
        // A second group must raise the bandwidth and the size; the channel figure is not checked
        // here.
        QVERIFY(results()[0] != afterOne[0]);
        QVERIFY(results()[2] != afterOne[2]);

        auto* secondCard = cardList()->itemWidget(cardList()->item(1));
        cardChild<QAbstractButton>(secondCard, "m_btnDelete")->click();
        QCOMPARE(cardList()->count(), 1);
        // Deleting the second card must bring back exactly the one-group figures on every page.
        QCOMPARE(results(), afterOne);

        // Unsaved groups: what becomes of them is the one question; discarding them clears.
        whenModal(
            [](QWidget* question) { child<QAbstractButton>(question, "btnDiscard")->click(); });
        // The handler is set before the click because the clear asks a question in a modal dialog
        // and the click does not return until it closes; Discard lets the clear go ahead.
        child<QAbstractButton>(m_window->getCapacityCalculation(), "m_btnClear")->click();
        QCOMPARE(cardList()->count(), 0);
        QVERIFY(!m_window->isCovered());
        // The bandwidth label holds markup, so the zero is matched together with the brackets of
        // the tags around it.
        QVERIFY(results()[0].contains(QLatin1String(">0.0<")));
        QVERIFY(results()[2] != afterOne[2]);
        pressAdd();
        // A group added after the clear gives the same figures as the first one did, so the clear
        // left nothing behind.
        QCOMPARE(results(), afterOne);
    }

    void exitConfirmation()
    {
        // While the question is open the window is covered; Cancel must keep the window open and
        // remove the cover.
        whenModal([this](QWidget* dialog) {
            QVERIFY(m_window->isCovered());
            child<QAbstractButton>(dialog, "btnCancel")->click();
        });
        // close reports false when the closing is refused.
        QVERIFY(!m_window->close());
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->isCovered());

        whenModal(pressConfirm);
        QVERIFY(m_window->close());
        QVERIFY(!m_window->isVisible());
        QVERIFY(!m_window->isCovered());
    }

    void coverFollowsResize()
    {
        // The cover must fill the window after a resize made while it is up; QTRY leaves time for
        // the new size to reach it through the event loop.
        m_window->enableCover();
        m_window->resize(1100, 700);
        auto* cover = m_window->findChild<aptui::CoverWidget*>();
        QTRY_COMPARE(cover->geometry(), QRect(QPoint(0, 0), m_window->size()));
        QVERIFY(cover->isVisible());
        m_window->disableCover();
        QVERIFY(!cover->isVisible());
    }

    void exportWritesTheReportOrSaysItFailed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        // Each row pairs a file name with the text the result box must show, or must end with when
        // the export fails.
        QTest::newRow("writable") << QStringLiteral("plan.pdf") << QStringLiteral("Saved.");
        QTest::newRow("a folder that does not exist")
            << QStringLiteral("missing/plan.pdf") << QStringLiteral("No such file or directory");
    }

    void exportWritesTheReportOrSaysItFailed()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        QTemporaryDir target;
        const QString file = target.filePath(name);
        auto* exportButton =
            child<QAbstractButton>(m_window->getCapacityCalculation(), "exportBtn");

        exportButton->click(); // nothing to report: no dialog may open, or this call would hang
        pressAdd();

        QString shownHint;
        // Inside the file dialog's handler a second handler is set for the result box before the
        // dialog is accepted, because that box opens once the file dialog returns.
        whenModal([&](QWidget* dialog) {
            auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
            QVERIFY(fileDialog);
            fileDialog->selectFile(file);
            whenModal([&](QWidget* box) {
                auto* text = child<QLabel>(box, "m_labelNULL");
                QVERIFY(text);
                shownHint = text->text();
                pressConfirm(box);
            });
            // Accepting through the meta-object ends the dialog as if the user had pressed its
            // accept button.
            QMetaObject::invokeMethod(fileDialog, "accept");
        });
        exportButton->click();
        if (hint == QLatin1String("Saved.")) {
            QCOMPARE(shownHint, hint);
            // pdftotext writes the PDF's text to standard output, so the check reads what the
            // report says rather than only seeing that a file exists.
            const QString report = toolOutput("pdftotext", {file, "-"});
            for (const char* title : {"Devices", "Space Given", "Time Given", "Bandwidth"})
                QVERIFY2(report.contains(QLatin1String(title)), title);
            QVERIFY(report.contains("Channel Name(1)"));
        } else {
            // The dialog takes the name in its own folder; the message gives the whole path.
            QVERIFY2(shownHint.startsWith(QLatin1String("Cannot save the report to /")) &&
                         shownHint.endsWith(name + QStringLiteral(": ") + hint),
                     qPrintable(shownHint));
            // A failed export leaves no file behind.
            QVERIFY(!QFileInfo::exists(file));
        }
    }

    // The first report is proposed under a dated name in the Documents folder; a name typed
    // without extension gets ".pdf"; the next report starts where the last one went.
    void reportDialogProposesANameAndRemembersTheFolder()
    {
        pressAdd();
        QTemporaryDir target;
        QString proposed;
        QString startedIn;
        // One export: the handler records the name the dialog proposes and the folder it opens in,
        // then types the given path over them.
        const auto exportAs = [&](const QString& typed) {
            whenModal([&proposed, &startedIn, typed](QWidget* dialog) {
                auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
                QVERIFY(fileDialog);
                // value(0) gives an empty string when nothing is preselected, and the comparison
                // below then shows it.
                proposed = fileDialog->selectedFiles().value(0);
                startedIn = fileDialog->directory().absolutePath();
                fileDialog->selectFile(typed);
                whenModal(pressConfirm);
                QMetaObject::invokeMethod(fileDialog, "accept");
            });
            child<QAbstractButton>(m_window->getCapacityCalculation(), "exportBtn")->click();
        };

        exportAs(target.filePath(QStringLiteral("typed")));
        const QString documents = QDir(m_home.path()).filePath(QStringLiteral("Documents"));
        // The proposed name carries today's date in ISO form, year-month-day, and ends in .pdf.
        QCOMPARE(proposed, documents + QStringLiteral("/Kestrel report ") +
                               QDate::currentDate().toString(Qt::ISODate) + QStringLiteral(".pdf"));
        // The name was typed without an extension, so ".pdf" must have been added.
        QVERIFY(QFileInfo::exists(target.filePath(QStringLiteral("typed.pdf"))));

        exportAs(target.filePath(QStringLiteral("second.pdf")));
        // The second dialog must open in the folder where the first report went.
        QCOMPARE(startedIn, QDir(target.path()).absolutePath());
        QVERIFY(QFileInfo::exists(target.filePath(QStringLiteral("second.pdf"))));
        // And so does the first report of the next start.
        apt::ConfigureManager nextStart;
        QVERIFY(nextStart.load(m_data->filePath(QStringLiteral("Setup.xml"))));
        QCOMPARE(nextStart.find(apt::ConfigureManager::ReportFolder)->value(),
                 QDir(target.path()).absolutePath());
    }
};

QTEST_MAIN(TestKestrelMainPage)
#include "tst_kestrelmainpage.moc"
