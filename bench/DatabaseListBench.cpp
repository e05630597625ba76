// The database list's listing step at 60,000 names. The names are picked,
// sorted and made unique on the transfer thread (DatabaseListNames, against a
// plain sort-and-unique of the same names in the same run); the window then
// fills its list a slice at a time, and the longest slice is what the user
// can feel: it must stay well under 100 ms.
#include "BenchApp.h"

#include "transfer/DatabaseList.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int kNames = 60000;

// 60,000 distinct names in server order, one in ten listed twice.
const QList<nm::RemoteEntry> &entries()
{
    static const QList<nm::RemoteEntry> list = [] {
        QList<nm::RemoteEntry> out;
        for (int i = 0; i < kNames; ++i) {
            const int k = (i * 7919) % kNames; // not in order
            nm::RemoteEntry e;
            e.name = QStringLiteral("Lottery-%1.dat").arg(k, 5, 10, QLatin1Char('0'));
            e.size = 1000;
            out << e;
            if (k % 10 == 0)
                out << e;
        }
        return out;
    }();
    return list;
}

void BM_DatabaseListNames60000(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nm::DatabaseListNames(entries()).size());
}
BENCHMARK(BM_DatabaseListNames60000)->Unit(benchmark::kMillisecond);

// The baseline: the same names as plain strings, sorted and made unique.
void BM_SortUniqueBaseline60000(benchmark::State &state)
{
    std::vector<std::string> names;
    for (const nm::RemoteEntry &e : entries())
        names.push_back(e.name.toStdString());
    for (auto _ : state) {
        std::vector<std::string> copy = names;
        std::sort(copy.begin(), copy.end());
        copy.erase(std::unique(copy.begin(), copy.end()), copy.end());
        benchmark::DoNotOptimize(copy.size());
    }
}
BENCHMARK(BM_SortUniqueBaseline60000)->Unit(benchmark::kMillisecond);

// The window's fill: blocks of 256 names until a slice's 8 ms are used, as
// the database list does; counts the longest slice.
void BM_DatabaseListFillLongestSlice60000(benchmark::State &state)
{
    nm::bench::app();
    const QStringList names = nm::DatabaseListNames(entries());
    double longest = 0;
    int slices = 0;
    for (auto _ : state) {
        QListWidget list;
        qsizetype filled = 0;
        while (filled < names.size()) {
            QElapsedTimer clock;
            clock.start();
            const QDeadlineTimer deadline(8);
            while (filled < names.size() && !deadline.hasExpired()) {
                const qsizetype n = std::min<qsizetype>(256, names.size() - filled);
                list.addItems(names.mid(filled, n));
                filled += n;
            }
            longest = std::max(longest, clock.nsecsElapsed() / 1e6);
            ++slices;
        }
        benchmark::DoNotOptimize(list.count());
    }
    state.counters["longest_slice_ms"] = longest;
    state.counters["slices"] = benchmark::Counter(slices, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DatabaseListFillLongestSlice60000)->Unit(benchmark::kMillisecond);

} // namespace
