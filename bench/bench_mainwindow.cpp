// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Kestrel developers
// A large plan must feel like a small one: every interaction of the real main window, at N groups,
// timed until the event queue is idle and the window has repainted. One benchmark per N fills
// the list one add at a time (its time is the fill), then times each operation several times;
// the table of medians and the growth from 1,000 to 2,000 groups follow Google Benchmark's output.
#include "benchsummary.h"

#include "calc/datacalculatorpage.h"
#include "core/reportcontent.h"
#include "devices/deviceaddpage.h"
#include "devices/deviceeditor.h"
#include "devices/deviceitemwidget.h"
#include "mainwindow/kestrelmainpage.h"
#include "mainwindow/plansession.h"
#include "programlook.h"
#include "report/reportwriter.h"
#include "testdatadir.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
const QSize kWide(1365, 768);
const QSize kNarrow(1024, 768); // the list's cards fall below their 740-pixel threshold
const int kSizes[] = {10, 100, 1000, 2000, 5000};

// Counts every event delivered in the program: a pass of the event loop that delivers none
// means the queue is idle.
class EventCounter : public QObject
{
public:
    bool eventFilter(QObject*, QEvent*) override
    {
        ++count;
        return false;
    }
    quint64 count = 0;
};

EventCounter* counter()
{
    static auto* events = [] {
        auto* filter = new EventCounter;
        qApp->installEventFilter(filter);
        return filter;
    }();
    return events;
}

void settle()
{
    for (int quietPasses = 0; quietPasses < 2;) {
        const quint64 before = counter()->count;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        quietPasses = counter()->count == before ? quietPasses + 1 : 0;
    }
}

template <typename Operation> double timedMs(Operation operation)
{
    QElapsedTimer timer;
    timer.start();
    operation();
    settle();
    return timer.nsecsElapsed() / 1e6;
}

// Accepts the modal dialog the next call opens, once it waits in its own loop.
void acceptNextModal(int triesLeft = 200)
{
    QTimer::singleShot(0, qApp, [triesLeft] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->accept();
        else if (triesLeft > 0)
            acceptNextModal(triesLeft - 1);
    });
}

double residentMiB()
{
    malloc_trim(0); // what the freed memory of earlier sizes no longer holds
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

double median(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

// operation -> N -> median (ms, or MiB for the memory row), in the order first measured.
std::vector<std::string>& operations()
{
    static std::vector<std::string> names;
    return names;
}

std::map<std::string, std::map<int, double>>& table()
{
    static std::map<std::string, std::map<int, double>> figures;
    return figures;
}

void record(benchmark::State& state, const std::string& operation, double value)
{
    if (std::find(operations().begin(), operations().end(), operation) == operations().end())
        operations().push_back(operation);
    table()[operation][int(state.range(0))] = value;
    state.counters[operation] = value;
}

void printTable()
{
    if (operations().empty())
        return;
    std::printf("\nMain window, medians in ms (memory in MiB)\n%-24s", "operation");
    for (int n : kSizes)
        std::printf("%10d", n);
    std::printf("%18s\n", "2000/1000");
    for (const std::string& operation : operations()) {
        const auto& row = table()[operation];
        std::printf("%-24s", operation.c_str());
        for (int n : kSizes) {
            if (row.count(n))
                std::printf("%10.1f", row.at(n));
            else
                std::printf("%10s", "-");
        }
        if (row.count(1000) && row.count(2000) && row.at(1000) > 0)
            std::printf("%17.2fx", row.at(2000) / row.at(1000));
        std::printf("\n");
    }
}

// The program's data, skin and style, as the program itself starts them; once per run.
void setUpProgram()
{
    static std::unique_ptr<TestDataDir> data;
    if (data)
        return;
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));
    data = startProgramWithShippedData(); // no update check while measuring
    if (!data)
        qFatal("the program's data folder could not be made");
    BenchSummary::add(printTable);
}

template <typename T> T* child(const QObject* parent, const char* name)
{
    return parent->findChild<T*>(QLatin1String(name));
}

class Window
{
public:
    Window()
    {
        m_window.initConnections();
        m_window.resize(kWide);
        m_window.show();
        if (!QTest::qWaitForWindowExposed(&m_window))
            qFatal("the main window was never exposed");
        m_add = child<QAbstractButton>(m_window.getDeviceEditor(), "m_btnAddDevice");
        m_list = child<QListWidget>(m_window.getDeviceAddPage(), "m_listWidgetDiskData");
        settle();
    }

    void add() { m_add->click(); }
    // A card out of view has no button until it is built; built outside the timing.
    QAbstractButton* deleteButton(int row)
    {
        auto* card =
            static_cast<NM_Kestrel::DeviceItemWidget*>(m_list->itemWidget(m_list->item(row)));
        card->buildForm();
        return child<QAbstractButton>(card, "m_btnDelete");
    }
    int count() const { return m_list->count(); }
    void switchStandard()
    {
        auto* editor = static_cast<DeviceEditor*>(m_window.getDeviceEditor());
        QObject* toggle = child<QObject>(editor, "PalNtscSwitch");
        const bool pal = editor->standard() == VideoStandard::Pal;
        child<QAbstractButton>(toggle, pal ? "m_btnOFF" : "m_btnON")->click();
    }
    void resize(const QSize& size) { m_window.resize(size); }
    // Nothing unsaved, so the clear asks only its own question.
    void clearConfirmed()
    {
        m_window.planSession()->undoStack()->setClean();
        acceptNextModal();
        child<QAbstractButton>(m_window.getCapacityCalculation(), "m_btnClear")->click();
    }
    void undo() { m_window.planSession()->undoStack()->undo(); }
    bool exportReport(const QString& fileName)
    {
        Result result;
        static_cast<DataCalculatorPage*>(m_window.getDataCalculatorPage())->getCalResults(result);
        const auto* page = static_cast<DeviceAddPage*>(m_window.getDeviceAddPage());
        return ReportWriter::writePdf(ReportContent::sections(page->deviceItems(), result),
                                      fileName);
    }

private:
    KestrelMainPage m_window;
    QAbstractButton* m_add = nullptr;
    QListWidget* m_list = nullptr;
};

void BM_MainWindow(benchmark::State& state)
{
    setUpProgram();
    const int groups = int(state.range(0));
    // Medians of many runs: the growth from 1,000 to 2,000 groups is a ratio of two of them.
    const int runs = groups > 2000 ? 5 : 15;
    auto window = std::make_unique<Window>();
    for (auto _ : state) {
        const double fill = timedMs([&] {
            for (int i = 0; i < groups; ++i) {
                window->add();
                QCoreApplication::processEvents();
            }
        });
        state.SetIterationTime(fill / 1000);
        record(state, "fill one add at a time", fill);
    }
    record(state, "resident memory (MiB)", residentMiB());

    std::vector<double> add, remove, standard, resize, clear, report;
    QTemporaryDir dir;
    for (int run = 0; run < runs; ++run) {
        add.push_back(timedMs([&] { window->add(); }));
        window->deleteButton(window->count() - 1)->click();
        settle();
        QAbstractButton* middle = window->deleteButton(window->count() / 2);
        remove.push_back(timedMs([&] { middle->click(); }));
        window->add();
        settle();
        standard.push_back(timedMs([&] { window->switchStandard(); }));
        resize.push_back(timedMs([&] { window->resize(kNarrow); }));
        resize.push_back(timedMs([&] { window->resize(kWide); }));
        clear.push_back(timedMs([&] { window->clearConfirmed(); }));
        window->undo();
        settle();
        report.push_back(
            timedMs([&] { window->exportReport(dir.filePath(QStringLiteral("report.pdf"))); }));
    }
    if (window->count() != groups)
        state.SkipWithError("the list lost or gained groups while measured");
    record(state, "add", median(add));
    record(state, "delete", median(remove));
    record(state, "PAL/NTSC switch", median(standard));
    record(state, "resize 1365 <-> 1024", median(resize));
    record(state, "clear after confirming", median(clear));
    record(state, "report export", median(report));
}
BENCHMARK(BM_MainWindow)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(5000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
} // namespace
