#include "DrawFileBuilder.h"

#include "drawdb/DrawModel.h"
#include "frequency/FrequencyScanner.h"
#include "frequency/Ranking.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>

namespace {

struct ScanFile {
    QTemporaryDir dir;
    nm::DrawModel model;
    ScanFile()
    {
        const QString path = dir.filePath(QStringLiteral("Scan.dat"));
        nm::test::writeDrawFile(path, nm::test::syntheticDraws(32767));
        model.open(path);
    }
};

ScanFile &scanFile()
{
    static ScanFile f;
    return f;
}

// The main scan's core over 32,767 draws: counts, ranking and colour bands.
void BM_ScanRankBand32767(benchmark::State &state)
{
    nm::FrequencyScanner scanner(scanFile().model);
    const bool saturdays = state.range(0) != 0;
    nm::ScanFilter filter;
    if (saturdays)
        filter.weekday = 0; // Saturday
    for (auto _ : state) {
        scanner.start(filter);
        scanner.step(INT_MAX);
        const nm::Ranking ranking(scanner.result());
        benchmark::DoNotOptimize(nm::rankBands(ranking, false));
    }
    state.counters["draws"] = scanner.result().drawsCounted;
}
BENCHMARK(BM_ScanRankBand32767)->Arg(0)->Arg(1)->ArgNames({"weekday"})->Unit(benchmark::kMillisecond);

template <class F> double seconds(F &&f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The Saturday scan and, as its baseline, the scan of every day in turn in
// every iteration; "ratio" is the Saturday scan's time over the whole scan's
// and must stay at or below 1.5: the day test costs less than counting.
void BM_WeekdayScanOverWholeScan(benchmark::State &state)
{
    nm::FrequencyScanner scanner(scanFile().model);
    nm::ScanFilter saturdays;
    saturdays.weekday = 0;
    double wholeTotal = 0.0;
    double weekdayTotal = 0.0;
    auto scan = [&scanner](const nm::ScanFilter &filter) {
        scanner.start(filter);
        scanner.step(INT_MAX);
        benchmark::DoNotOptimize(scanner.result().counts);
    };
    for (auto _ : state) {
        wholeTotal += seconds([&] { scan(nm::ScanFilter{}); });
        const double w = seconds([&] { scan(saturdays); });
        weekdayTotal += w;
        state.SetIterationTime(w);
    }
    state.counters["draws"] = scanner.result().drawsCounted;
    state.counters["whole_ms"] = benchmark::Counter(wholeTotal * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["weekday_ms"] = benchmark::Counter(weekdayTotal * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = wholeTotal > 0.0 ? weekdayTotal / wholeTotal : 0.0;
}
BENCHMARK(BM_WeekdayScanOverWholeScan)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
