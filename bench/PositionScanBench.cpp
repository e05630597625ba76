/*
 * Times two scans of the same 32,767 synthetic draws: the main frequency scan and the position
 * scan, whose result is also turned into graph bars. One file is written and opened once, and each
 * benchmark builds its scanners on that shared model. Each helper restarts its scanner, runs it
 * and returns the seconds taken. The third benchmark runs both scans in each iteration, reports
 * only the position scan's time to the library, and records the ratio of the two totals.
 */
#include "DrawFileBuilder.h"

#include "drawdb/DrawModel.h"
#include "frequency/FrequencyScanner.h"
#include "statistics/PositionScanner.h"
#include "statistics/StatsGraphView.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>

namespace {

// The temporary folder is declared before the model, so the model is destroyed first and is closed
// before the folder and its file are removed.
struct PositionFile {
    QTemporaryDir dir;
    nm::DrawModel model;
    PositionFile()
    {
        const QString path = dir.filePath(QStringLiteral("Positions.dat"));
        nm::test::writeDrawFile(path, nm::test::syntheticDraws(32767));
        model.open(path);
    }
};

PositionFile &positionFile()
{
    // Built on first use and kept until exit, so the draw file is written only once for all three
    // benchmarks.
    static PositionFile f;
    return f;
}

double mainScanSeconds(nm::FrequencyScanner &scanner)
{
    const auto t0 = std::chrono::steady_clock::now();
    // The scanner is restarted each call, so every timed run scans the whole file again.
    scanner.start({});
    scanner.step(INT_MAX);
    // Reading the counts through DoNotOptimize keeps the compiler from dropping the scan as unused
    // work.
    benchmark::DoNotOptimize(scanner.result().counts.data());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double positionScanSeconds(nm::PositionScanner &scanner)
{
    const auto t0 = std::chrono::steady_clock::now();
    scanner.start(QStringLiteral("All Days"));
    scanner.step(INT_MAX);
    // The view is built inside the timed span, so turning the scan into graph bars counts toward
    // the position scan's time.
    nm::StatsGraphView view;
    view.showScan(scanner.result());
    benchmark::DoNotOptimize(view.bar(0, 1).value);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The main scan's count of 32,767 draws: the baseline of the position scan.
void BM_MainScanCount32767(benchmark::State &state)
{
    nm::FrequencyScanner scanner(positionFile().model);
    for (auto _ : state)
        mainScanSeconds(scanner);
    state.counters["draws"] = scanner.result().drawsCounted;
}
BENCHMARK(BM_MainScanCount32767)->Unit(benchmark::kMillisecond);

// The position scan of the same draws, to the bars of the seven graphs.
void BM_PositionScan32767(benchmark::State &state)
{
    nm::PositionScanner scanner(positionFile().model);
    for (auto _ : state)
        positionScanSeconds(scanner);
    state.counters["draws"] = scanner.result().drawsScanned();
}
BENCHMARK(BM_PositionScan32767)->Unit(benchmark::kMillisecond);

// Both scans in turn in every iteration; "ratio" is the position scan's time
// over the main scan's and must stay below 3.
void BM_PositionScanOverMainScan32767(benchmark::State &state)
{
    nm::FrequencyScanner mainScan(positionFile().model);
    nm::PositionScanner positionScan(positionFile().model);
    double mainTotal = 0.0;
    double positionTotal = 0.0;
    for (auto _ : state) {
        mainTotal += mainScanSeconds(mainScan);
        const double p = positionScanSeconds(positionScan);
        positionTotal += p;
        // With UseManualTime, this sets the iteration's reported time to the position scan alone;
        // the main scan is timed only for the counters.
        state.SetIterationTime(p);
    }
    state.counters["main_ms"] = benchmark::Counter(mainTotal * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["position_ms"] = benchmark::Counter(positionTotal * 1000.0, benchmark::Counter::kAvgIterations);
    // kAvgIterations divides the totals above by the iteration count to give milliseconds per
    // iteration, and the guard avoids dividing by a zero main total.
    state.counters["ratio"] = mainTotal > 0.0 ? positionTotal / mainTotal : 0.0;
}
BENCHMARK(BM_PositionScanOverMainScan32767)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
