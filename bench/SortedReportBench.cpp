#include "DrawFileBuilder.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawModel.h"
#include "frequency/FrequencyScanner.h"
#include "reporting/MonthlyDailyReport.h"
#include "reporting/SortedAnalysis.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <climits>

namespace {

const QString kAll = QStringLiteral("All");
const QString kAllDays = QStringLiteral("All Days");

struct SortedFile {
    QTemporaryDir dir;
    nm::DrawModel model;
    SortedFile()
    {
        const QString path = dir.filePath(QStringLiteral("UK-Sorted.dat"));
        nm::test::writeDrawFile(path, nm::test::syntheticDraws(32767));
        model.open(path);
    }
};

SortedFile &sortedFile()
{
    static SortedFile f;
    return f;
}

void mainScan(const nm::DrawModel &model)
{
    nm::FrequencyScanner scanner(model);
    scanner.start({});
    scanner.step(INT_MAX);
    benchmark::DoNotOptimize(scanner.result().drawsCounted);
}

// What the sorted-draws window does on opening: the analysis of every draw and
// the first screen of both lists.
void sortedWindowAnalysis(const nm::DrawModel &model)
{
    const nm::SortedAnalysis a = nm::analyseSorted(model, kAll, kAll, kAll, kAllDays, nm::DateOrder::DayFirst);
    for (int i = 0; i < 30; ++i) {
        benchmark::DoNotOptimize(a.line(i));
        benchmark::DoNotOptimize(a.sortedLine(i));
    }
    benchmark::DoNotOptimize(a.summaryText());
    benchmark::DoNotOptimize(a.appearancesText());
}

template <class F> double millisecondsPerRun(F &&run, int runs)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i)
        run();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / runs;
}

// The baseline: the main scan over the same 32,767 draws.
void BM_SortedBaselineMainScan32767(benchmark::State &state)
{
    const nm::DrawModel &model = sortedFile().model;
    for (auto _ : state)
        mainScan(model);
}
BENCHMARK(BM_SortedBaselineMainScan32767)->Unit(benchmark::kMillisecond);

// One sorted analysis of 32,767 draws; "x_main_scan" is its time over the main
// scan's, both measured here (the target is 3 or less).
void BM_SortedAnalysis32767(benchmark::State &state)
{
    const nm::DrawModel &model = sortedFile().model;
    for (auto _ : state)
        sortedWindowAnalysis(model);
    const double scan = millisecondsPerRun([&] { mainScan(model); }, 50);
    const double sorted = millisecondsPerRun([&] { sortedWindowAnalysis(model); }, 50);
    state.counters["x_main_scan"] = sorted / scan;
}
BENCHMARK(BM_SortedAnalysis32767)->Unit(benchmark::kMillisecond);

// The 45 analyses of the monthly and daily report over 32,767 draws (target: under 100 ms).
void BM_MonthlyDaily45Analyses32767(benchmark::State &state)
{
    const nm::SortedDraws draws(sortedFile().model, nm::DateOrder::DayFirst);
    for (auto _ : state) {
        nm::SortedFilter filter;
        for (const QString &month : nm::sortedMonthItems()) {
            filter.month = month;
            benchmark::DoNotOptimize(nm::PeriodLine(true, month, nm::analyseSorted(draws, filter)));
        }
        filter.month = kAll;
        for (const QString &day : nm::sortedDayItems()) {
            filter.day = day;
            benchmark::DoNotOptimize(nm::PeriodLine(false, day, nm::analyseSorted(draws, filter)));
        }
    }
}
BENCHMARK(BM_MonthlyDaily45Analyses32767)->Unit(benchmark::kMillisecond);

// A whole run of the report as the window makes it: 45 analyses, the report
// text and its file.
void BM_MonthlyDailyWholeReport32767(benchmark::State &state)
{
    nm::test::TempProgramFolder folder;
    nm::MonthlyDailyReport report(sortedFile().model);
    nm::MonthlyDailyRequest request;
    request.databaseName = QStringLiteral("UK-Sorted.dat");
    for (auto _ : state) {
        report.start(request);
        benchmark::DoNotOptimize(report.step(INT_MAX));
    }
    state.counters["draws"] = report.drawCount();
}
BENCHMARK(BM_MonthlyDailyWholeReport32767)->Unit(benchmark::kMillisecond);

} // namespace
