// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// The group list out of the window as a spreadsheet and into it from CSV, through the plan menu.
#include "core/groupcsv.h"
#include "devices/deviceaddpage.h"
#include "devices/deviceeditor.h"
#include "mainwindow/kestrelmainpage.h"
#include "mainwindow/plansession.h"
#include "modaldriver.h"
#include "testdatadir.h"
#include "testhome.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace
{
// Returns null when no descendant has that object name, and the callers here dereference the
// result at once, so a renamed widget fails with a crash rather than a test message.
template <typename T> T* child(QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

// Answers the file dialog with the path, then hands any other dialog to the handler.
ModalDriver::Handler choosing(const QString& path, const ModalDriver::Handler& other)
{
    // Path and handler are captured by value because the returned handler runs later, each time
    // the driver sees a dialog open.
    return [path, other](QWidget* dialog) {
        if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
            // Typing into the name field and accepting at once answers the dialog the way a user
            // entering a name would.
            files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            QMetaObject::invokeMethod(files, "accept");
        } else if (other) {
            // When other is empty, any dialog that is not a file dialog gets no answer from this
            // handler.
            other(dialog);
        }
    };
}
} // namespace

class TestSpreadsheets : public QObject
{
    Q_OBJECT

private:
    // Created again by init for each test function, holding the shipped data and any file a test
    // writes.
    std::unique_ptr<TestDataDir> m_data;
    // The cleanup step destroys the window before the data directory.
    std::unique_ptr<KestrelMainPage> m_window;
    TestHome m_home;

    DeviceAddPage* list() const
    {
        // The cast takes for granted that the window's add page is a DeviceAddPage.
        return static_cast<DeviceAddPage*>(m_window->getDeviceAddPage());
    }
    void pressAdd()
    {
        // Adds a group through the editor's own button, so the change takes the same route a
        // user's click does.
        child<QAbstractButton>(m_window->getDeviceEditor(), "m_btnAddDevice")->click();
    }
    void trigger(const char* action) { child<QAction>(m_window.get(), action)->trigger(); }

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    // Each test function starts from a fresh copy of the data and a new window, shown and exposed
    // before any action is triggered.
    void init()
    {
        m_data = std::make_unique<TestDataDir>();
        QVERIFY(m_data->copyShippedData());
        m_window = std::make_unique<KestrelMainPage>();
        m_window->initConnections();
        m_window->resize(1280, 760);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_data.reset();
    }

    // The import row confirms and expects two new groups and one undo step; the cancel row expects
    // neither.
    void importTakesTheGoodRowsAsOneStep_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("added");
        QTest::newRow("import") << QByteArray("btnConfirm") << 2;
        QTest::newRow("cancel") << QByteArray("btnCancel") << 0;
    }

    void importTakesTheGoodRowsAsOneStep()
    {
        QFETCH(QByteArray, button);
        QFETCH(int, added);
        // One existing group means the imported ones are numbered 2 and 3, and the next added
        // group gets 4.
        pressAdd();
        const QList<StructDeviceItem> before = list()->deviceItems();
        QUndoStack* history = m_window->planSession()->undoStack();
        const int steps = history->count();
        // Of the three rows, the first has a non-Latin name, the second has 2000 channels against
        // a limit of 1024, and the third starts with '='. Two of the three pass.
        QVERIFY(m_data->writeFile("cameras.csv", "name;channels;resolution\n"
                                                 "Вход;4;1080P\n"
                                                 "Yard;2000;720P\n"
                                                 "=Hall;2;720P\n"));
        QString counts;
        QString problem;
        // In the preview dialog the handler records the counts label and the second row's problem
        // text and first column, then presses the button this data row names.
        ModalDriver driver(choosing(m_data->filePath("cameras.csv"), [&](QWidget* dialog) {
            auto* table = child<QTableView>(dialog, "m_tableRows");
            // Dialogs without the rows table are left alone.
            if (!table)
                return;
            counts = ModalDriver::labelText(dialog, "m_labelCounts");
            const QAbstractItemModel* rows = table->model();
            // The problem sits in the last column. The first column shows 3 for the Yard row,
            // which is its line in the file counting the header.
            problem = rows->index(1, rows->columnCount() - 1).data().toString() + "@" +
                      rows->index(1, 0).data().toString();
            child<QAbstractButton>(dialog, button.constData())->click();
        }));
        trigger("actionImportGroups");
        QCOMPARE(counts, QStringLiteral("cameras.csv: 2 of 3 rows can be imported. Rows with a "
                                        "problem are left out."));
        QCOMPARE(problem, QStringLiteral("channels: 2000 is above 1024@3"));
        const QList<StructDeviceItem> groups = list()->deviceItems();
        QCOMPARE(groups.size(), before.size() + added);
        // However many rows an import adds, it is a single undo step, and a cancelled import adds
        // none.
        QCOMPARE(history->count(), steps + (added ? 1 : 0));
        if (!added)
            return;
        // Each imported name gets its group number appended, and a leading '=' is kept as plain
        // text.
        QCOMPARE(groups.at(1).strChannelName, QStringLiteral("Вход(2)"));
        QCOMPARE(groups.at(2).strChannelName, QStringLiteral("=Hall(3)"));
        // The rows give no bitrate, yet the imported group has a positive one.
        QVERIFY(groups.at(2).dBitrate > 0);
        // Undo must bring back exactly the list from before the import, and redo exactly the
        // imported one.
        history->undo();
        QCOMPARE(list()->deviceItems(), before);
        history->redo();
        QCOMPARE(list()->deviceItems(), groups);
        pressAdd(); // numbering goes on after the imported groups
        QCOMPARE(list()->deviceItems().last().iChannelGroupNumber, 4);
    }

    void exportWritesWhatTheListHolds()
    {
        // Exports two groups to CSV, then reads them back with GroupCsv to compare them with the
        // list.
        pressAdd();
        pressAdd();
        const QString csv = m_data->filePath("groups.csv");
        {
            ModalDriver driver(choosing(csv, nullptr));
            trigger("actionExportSpreadsheet");
        }
        QList<GroupCsv::Row> rows;
        QString error;
        QVERIFY2(GroupCsv::read(csv, rows, error), qPrintable(error));
        QList<StructDeviceItem> groups;
        for (const GroupCsv::Row& row : std::as_const(rows))
            groups << row.group;
        QCOMPARE(groups, list()->deviceItems());

        const QString workbook = m_data->filePath("groups"); // the workbook's suffix is added
        {
            ModalDriver driver(choosing(workbook, nullptr));
            trigger("actionExportSpreadsheet");
        }
        // A name without a suffix gets .xlsx. The file starts with "PK", the zip signature that
        // every xlsx workbook begins with.
        QFile file(workbook + ".xlsx");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(2), QByteArray("PK"));
    }

    // A plan saved under a spreadsheet's name is still the plan: the export leaves it whole.
    void exportMayNotReplaceTheOpenPlan()
    {
        pressAdd();
        // The plan itself is saved under a .csv name, and its bytes are kept to compare with
        // later.
        const QString plan = m_data->filePath("plan.csv");
        QString error;
        QVERIFY2(m_window->planSession()->save(plan, error), qPrintable(error));
        QFile saved(plan);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray before = saved.readAll();
        saved.close();
        QStringList shown;
        {
            // Answers the file dialog with the plan's path and agrees to replace it. Any other
            // dialog has its label texts collected and is confirmed.
            ModalDriver driver([&](QWidget* dialog) {
                if (auto* files = qobject_cast<QFileDialog*>(dialog)) {
                    files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(plan);
                    // Queued: the question about replacing the file comes inside the accept.
                    QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
                } else if (auto* replace = qobject_cast<QMessageBox*>(dialog)) {
                    // Agreeing to the replace question means only the export's own check can keep
                    // the plan.
                    replace->button(QMessageBox::Yes)->click();
                } else {
                    for (const QLabel* label : dialog->findChildren<QLabel*>())
                        shown << label->text();
                    child<QAbstractButton>(dialog, "btnConfirm")->click();
                }
            });
            trigger("actionExportSpreadsheet");
        }
        // The refusal names the plan's path. On failure, every collected label is printed, joined
        // by '|'.
        QVERIFY2(shown.contains("The spreadsheet cannot be saved over its own plan " + plan +
                                ". Choose another file."),
                 qPrintable(shown.join('|')));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file holds the same bytes as before the export.
        QCOMPARE(saved.readAll(), before);
    }
};

QTEST_MAIN(TestSpreadsheets)
#include "tst_spreadsheets.moc"
