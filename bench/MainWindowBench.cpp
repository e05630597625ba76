#include "BenchApp.h"
#include "BenchWorld.h"

#include "drawdb/DrawModel.h"
#include "shell/SettingsKeys.h"
#include "ui/drawdb/DrawRowsModel.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/frequency/MainScanController.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/SliceDriver.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTableView>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

namespace {

using nm::bench::bigDatabase;

// The main windows here make all their widgets at once: these benchmarks time
// the whole window and a press of Scan on it, not the program's first paint
// (the start-up benchmark times that, with the widgets made after it).

// From opening the file to a list model whose first screen of rows is read.
// The model is closed between openings (untimed): opening the database
// already open would read it again, following its draws.
void BM_OpenToFilledModel32767(benchmark::State &state)
{
    const QString path = bigDatabase().path;
    nm::DrawModel draws;
    nm::DrawTableModel table(draws);
    int rows = 0;
    for (auto _ : state) {
        draws.open(path);
        for (int row = 0; row < 30; ++row)
            for (int c = 0; c < table.columnCount(); ++c)
                benchmark::DoNotOptimize(table.index(row, c).data());
        benchmark::DoNotOptimize(rows = table.rowCount());
        state.PauseTiming();
        draws.close();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_OpenToFilledModel32767)->Unit(benchmark::kMillisecond);

// The whole main window: load, first activation, first rows painted.
void BM_MainWindowFirstRows32767(benchmark::State &state)
{
    nm::bench::app();
    bigDatabase();
    nm::Prompts::setTestMode(true);
    for (auto _ : state) {
        nm::MainWindow w(nullptr, nullptr, nm::WidgetsMade::AtOnce);
        w.show();
        w.Form_Activate();
        benchmark::DoNotOptimize(w.findChild<QTableView *>(QStringLiteral("ListView1"))->grab());
        w.hide();
    }
    nm::drawModel().close();
    nm::Prompts::setTestMode(false);
}
BENCHMARK(BM_MainWindowFirstRows32767)->Unit(benchmark::kMillisecond);

// A whole scan through the window: press Scan, the timer's slices, the end
// sequence (ranking, colours, reports), until the button reads "Scan" again.
void BM_MainWindowScan32767(benchmark::State &state)
{
    nm::bench::app();
    bigDatabase();
    nm::Prompts::setTestMode(true);
    {
        nm::MainWindow w(nullptr, nullptr, nm::WidgetsMade::AtOnce);
        w.show();
        w.Form_Activate();
        nm::MainScanController *scan = w.scanController();
        for (auto _ : state) {
            scan->resetScan();
            QEventLoop loop;
            QObject::connect(scan, &nm::MainScanController::scanEnded, &loop, &QEventLoop::quit);
            scan->CmdScan_Click();
            loop.exec();
        }
        state.counters["draws"] = scan->result().drawsCounted;
    }
    nm::drawModel().close();
    nm::Prompts::setTestMode(false);
}
BENCHMARK(BM_MainWindowScan32767)->Unit(benchmark::kMillisecond);

// One press of Scan through the window, its walk cut into slices of at most
// `sliceMs` milliseconds, to the end of its end sequence; the window paints
// between slices as the program's event loop does. Returns the processor time
// the press took, in milliseconds (the wall time of so many slices and paints
// follows the other work on the computer); adds the slices it took.
double scanPressCpuMs(nm::MainWindow &w, int sliceMs, int &slices)
{
    nm::MainScanController *scan = w.scanController();
    auto *driver = w.findChild<nm::SliceDriver *>(QStringLiteral("ScanDriver"));
    driver->setSliceMilliseconds(sliceMs);
    scan->resetScan();
    QEventLoop loop;
    QObject::connect(scan, &nm::MainScanController::scanEnded, &loop, &QEventLoop::quit);
    QObject::connect(driver, &nm::SliceDriver::progress, &loop, [&slices] { ++slices; });
    const std::clock_t t0 = std::clock();
    scan->CmdScan_Click();
    loop.exec();
    return 1000.0 * static_cast<double>(std::clock() - t0) / CLOCKS_PER_SEC;
}

// A press of Scan whose walk is cut into many slices, as on a computer much
// slower or busier than this one, and, as its baseline, the same press in one
// slice, in turn in every iteration. A slice length of 0 lets each slice read
// one batch of draws between looks at the clock (256 draws: 128 slices), so
// the cut is the same on every computer. Each slice shows its progress and the
// window paints; "ratio" is the cut press's processor time over the whole
// one's, which stays low while a slice costs little besides its draws.
void BM_MainWindowSlicedScan32767(benchmark::State &state)
{
    nm::bench::app();
    bigDatabase();
    nm::Prompts::setTestMode(true);
    double wholeTotal = 0.0;
    double slicedTotal = 0.0;
    int wholeSlices = 0;
    int slices = 0;
    {
        nm::MainWindow w(nullptr, nullptr, nm::WidgetsMade::AtOnce);
        w.show();
        w.Form_Activate();
        for (auto _ : state) {
            wholeTotal += scanPressCpuMs(w, 60'000, wholeSlices);
            const double sliced = scanPressCpuMs(w, 0, slices);
            slicedTotal += sliced;
            state.SetIterationTime(sliced / 1000.0);
        }
        state.counters["draws"] = w.scanController()->result().drawsCounted;
    }
    nm::drawModel().close();
    nm::Prompts::setTestMode(false);
    state.counters["slices"] = benchmark::Counter(slices, benchmark::Counter::kAvgIterations);
    state.counters["whole_slices"] = benchmark::Counter(wholeSlices, benchmark::Counter::kAvgIterations);
    state.counters["whole_cpu_ms"] = benchmark::Counter(wholeTotal, benchmark::Counter::kAvgIterations);
    state.counters["sliced_cpu_ms"] = benchmark::Counter(slicedTotal, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = wholeTotal > 0.0 ? slicedTotal / wholeTotal : 0.0;
}
BENCHMARK(BM_MainWindowSlicedScan32767)->UseManualTime()->Unit(benchmark::kMillisecond);

// The first press of Scan in a newly opened main window, to the final graph
// painted: the scan's slices, its end sequence (ranking, colours, reports,
// tips) and the repaint that follows. Every press must take under 20 ms;
// "first_ms" is the first window of the run, "max_ms" the slowest press.
void BM_MainWindowFirstScanToGraph32767(benchmark::State &state)
{
    nm::bench::app();
    bigDatabase();
    nm::Prompts::setTestMode(true);
    double first = -1.0;
    double slowest = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto w = std::make_unique<nm::MainWindow>(nullptr, nullptr, nm::WidgetsMade::AtOnce);
            w->show();
            w->Form_Activate();
            benchmark::DoNotOptimize(w->grab());
            nm::MainScanController *scan = w->scanController();
            QEventLoop loop;
            QObject::connect(scan, &nm::MainScanController::scanEnded, &loop, &QEventLoop::quit);
            state.ResumeTiming();
            const auto t0 = std::chrono::steady_clock::now();
            scan->CmdScan_Click();
            loop.exec();
            // The repaint the event loop runs next.
            QCoreApplication::sendPostedEvents(w.get(), QEvent::UpdateRequest);
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            state.PauseTiming();
            if (first < 0)
                first = ms;
            slowest = std::max(slowest, ms);
            w->hide();
        }
        nm::drawModel().close();
        state.ResumeTiming();
    }
    state.counters["first_ms"] = first;
    state.counters["max_ms"] = slowest;
    nm::Prompts::setTestMode(false);
}
BENCHMARK(BM_MainWindowFirstScanToGraph32767)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
