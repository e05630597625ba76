#include "DrawFileBuilder.h"
#include "TempProgramFolder.h"

#include "drawdb/DrawModel.h"
#include "frequency/FrequencyScanner.h"
#include "reporting/MonthlyDailyReport.h"
#include "reporting/SortedAnalysis.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstring>
#include <numeric>
#include <vector>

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

// The baseline of the monthly and daily report: plain C++ over the draws
// already decoded to month, day and seven number bytes, one pass filling the
// month x number and day x number counts, then the 45 rankings.
struct PlainDraw {
    int month = -1; // 0..11, -1 for none
    int day = -1;   // 0..30
    std::array<quint8, 7> numbers{};
};

std::vector<PlainDraw> plainDraws(const nm::SortedDraws &draws)
{
    std::vector<PlainDraw> out;
    for (int k = 1; k <= draws.count(); ++k) {
        const nm::SortedDraws::Row &row = draws.row(k);
        auto value = [](const nm::TextPair &p) {
            return p.size == 2 ? (p.c[0] - u'0') * 10 + (p.c[1] - u'0') : 0;
        };
        out.push_back({value(row.month) - 1, value(row.day) - 1, row.counted});
    }
    return out;
}

int onePassBaseline(const std::vector<PlainDraw> &draws)
{
    static int counts[45][100];
    std::memset(counts, 0, sizeof counts);
    for (const PlainDraw &d : draws) {
        for (const quint8 n : d.numbers) {
            ++counts[12][n];
            ++counts[44][n];
            if (d.month >= 0 && d.month < 12)
                ++counts[d.month][n];
            if (d.day >= 0 && d.day < 31)
                ++counts[13 + d.day][n];
        }
    }
    int check = 0;
    for (auto &period : counts) {
        std::array<int, 99> ranking;
        std::iota(ranking.begin(), ranking.end(), 1);
        std::stable_sort(ranking.begin(), ranking.end(), [&](int x, int y) { return period[x] < period[y]; });
        check += ranking[0] + ranking[98];
    }
    return check;
}

void BM_MonthlyDailyBaselineOnePass32767(benchmark::State &state)
{
    const std::vector<PlainDraw> draws = plainDraws(nm::SortedDraws(sortedFile().model, nm::DateOrder::DayFirst));
    for (auto _ : state)
        benchmark::DoNotOptimize(onePassBaseline(draws));
}
BENCHMARK(BM_MonthlyDailyBaselineOnePass32767)->Unit(benchmark::kMillisecond);

// The 45 period lines of the monthly and daily report over 32,767 draws, as
// the report makes them; "x_one_pass" is its time over the plain one-pass
// baseline's, both measured here (the target is 3 or less).
void monthlyDailyLines(const nm::SortedDraws &draws)
{
    const nm::MonthDayCounts counts = nm::countMonthsAndDays(draws, {}, {});
    const QStringList months = nm::sortedMonthItems();
    const QStringList days = nm::sortedDayItems();
    for (int i = 0; i < 13; ++i)
        benchmark::DoNotOptimize(
            nm::PeriodLine(true, months[i], nm::rankByCount(counts.months[static_cast<size_t>(i)].counts)));
    for (int j = 0; j < 32; ++j)
        benchmark::DoNotOptimize(
            nm::PeriodLine(false, days[j], nm::rankByCount(counts.days[static_cast<size_t>(j)].counts)));
}

void BM_MonthlyDaily45Analyses32767(benchmark::State &state)
{
    const nm::SortedDraws draws(sortedFile().model, nm::DateOrder::DayFirst);
    for (auto _ : state)
        monthlyDailyLines(draws);
    const std::vector<PlainDraw> plain = plainDraws(draws);
    const double baseline = millisecondsPerRun([&] { benchmark::DoNotOptimize(onePassBaseline(plain)); }, 50);
    const double lines = millisecondsPerRun([&] { monthlyDailyLines(draws); }, 50);
    state.counters["x_one_pass"] = lines / baseline;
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
