#include "../tests/core/WheelCoverageCheck.h"

#include "wheelgen/WheelDefinition.h"
#include "wheelgen/WheelFile.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>
#include <vector>

namespace {

QByteArray shippedLibrary()
{
    QFile f(QStringLiteral(":/shipped/wheels.ini"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// The baseline: the least a check of the library must do. One pass over the
// bytes that takes "pick", "match", "pool" and the line keys of each section
// (no INI rules, no checks), each line's places as numbers, and every
// match-sized set of a line marked by its rank.
struct BaselineWheel {
    int pick = 0, match = 0, pool = 0;
    std::vector<std::array<int, 6>> lines;
};

int numberAt(const char *p, const char *end)
{
    int n = 0;
    while (p < end && *p >= '0' && *p <= '9')
        n = n * 10 + (*p++ - '0');
    return n;
}

long long baselineUncovered(const QByteArray &bytes)
{
    std::vector<BaselineWheel> wheels;
    const char *p = bytes.constData();
    const char *end = p + bytes.size();
    while (p < end) {
        const char *eol = static_cast<const char *>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!eol)
            eol = end;
        const char *lineEnd = eol > p && eol[-1] == '\r' ? eol - 1 : eol;
        if (*p == '[') {
            if (p[1] >= '1' && p[1] <= '9')
                wheels.emplace_back();
        } else if (!wheels.empty()) {
            BaselineWheel &w = wheels.back();
            const char *eq = static_cast<const char *>(std::memchr(p, '=', static_cast<size_t>(lineEnd - p)));
            if (eq) {
                const size_t keyLength = static_cast<size_t>(eq - p);
                if (*p >= '1' && *p <= '9') {
                    std::array<int, 6> line{};
                    int k = 0;
                    for (const char *q = eq + 1; q < lineEnd && k < 6; ++q)
                        if (*q >= '0' && *q <= '9') {
                            line[static_cast<size_t>(k++)] = numberAt(q, lineEnd) - 1;
                            while (q + 1 < lineEnd && q[1] >= '0' && q[1] <= '9')
                                ++q;
                        }
                    w.lines.push_back(line);
                } else if (keyLength == 4 && std::memcmp(p, "pick", 4) == 0) {
                    w.pick = numberAt(eq + 1, lineEnd);
                } else if (keyLength == 5 && std::memcmp(p, "match", 5) == 0) {
                    w.match = numberAt(eq + 1, lineEnd);
                } else if (keyLength == 4 && std::memcmp(p, "pool", 4) == 0) {
                    w.pool = numberAt(eq + 1, lineEnd);
                }
            }
        }
        p = eol + 1;
    }
    const nm::test::BinomTable binom = nm::test::binomTable();
    long long uncovered = 0;
    std::vector<char> covered;
    for (BaselineWheel &w : wheels) {
        const int t = w.match;
        covered.assign(static_cast<size_t>(binom[w.pool][t]), 0);
        for (std::array<int, 6> &line : w.lines) {
            std::sort(line.begin(), line.begin() + w.pick);
            nm::test::forEachSetRank(line, w.pick, t, binom,
                                     [&covered](long long rank) { covered[static_cast<size_t>(rank)] = 1; });
        }
        for (const char held : covered)
            uncovered += held ? 0 : 1;
    }
    return uncovered;
}

// The program's check: the wheel file read by the reader the wheel window
// and the download check use, every wheel read and checked, its guarantee
// checked exhaustively.
long long programUncovered(const QByteArray &bytes, long long *combinations)
{
    const nm::WheelFile file = nm::WheelFile::fromBytes(bytes);
    long long uncovered = 0;
    *combinations = 0;
    for (int s = 1; s <= file.wheelCount(); ++s) {
        const nm::test::CoverageResult r = nm::test::checkCoverage(nm::readWheel(file, s).wheel);
        *combinations += r.combinations;
        uncovered += r.uncovered;
    }
    return uncovered;
}

template <class F> double seconds(F &&f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Reading every wheel of the shipped library.
void BM_ReadShippedLibrary(benchmark::State &state)
{
    const QByteArray bytes = shippedLibrary();
    long long lines = 0;
    for (auto _ : state) {
        const nm::WheelFile file = nm::WheelFile::fromBytes(bytes);
        lines = 0;
        for (int s = 1; s <= file.wheelCount(); ++s)
            lines += nm::readWheel(file, s).wheel.lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_ReadShippedLibrary)->Unit(benchmark::kMillisecond);

// The exhaustive guarantee check of the whole shipped library and its
// byte-level baseline in turn in every iteration; "ratio" is the check's
// time over the baseline's and must stay at or below 3.
void BM_CheckShippedLibraryOverBaseline(benchmark::State &state)
{
    const QByteArray bytes = shippedLibrary();
    long long combinations = 0;
    long long uncovered = 0;
    long long baseline = 0;
    double programTotal = 0.0;
    double baselineTotal = 0.0;
    for (auto _ : state) {
        baselineTotal += seconds([&] { baseline = baselineUncovered(bytes); });
        const double p = seconds([&] { uncovered = programUncovered(bytes, &combinations); });
        programTotal += p;
        state.SetIterationTime(p);
        benchmark::DoNotOptimize(uncovered);
        benchmark::DoNotOptimize(baseline);
    }
    state.counters["combinations"] = static_cast<double>(combinations);
    state.counters["uncovered"] = static_cast<double>(uncovered);
    state.counters["baseline_uncovered"] = static_cast<double>(baseline);
    state.counters["check_ms"] = benchmark::Counter(programTotal * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["baseline_ms"] = benchmark::Counter(baselineTotal * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = baselineTotal > 0.0 ? programTotal / baselineTotal : 0.0;
}
BENCHMARK(BM_CheckShippedLibraryOverBaseline)->UseManualTime()->Unit(benchmark::kMillisecond);

// A wheels.ini of a million sections: refused by its size before any of it
// is read.
void BM_LoadMillionSectionWheelFile(benchmark::State &state)
{
    const QString path = QDir::tempPath() + QStringLiteral("/numerast-bench-million-wheels.ini");
    {
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write("[Wheels]\r\nwheelcount=1000000\r\n");
        QByteArray chunk;
        for (int s = 1; s <= 1000000; ++s) {
            chunk += "[" + QByteArray::number(s) + "]\r\nWheelname=W ] 8\r\npick=6\r\nmatch=3\r\npool=8\r\ntickets=1\r\n1=1,2,3,4,5,6\r\n";
            if (chunk.size() > (1 << 20)) {
                f.write(chunk);
                chunk.clear();
            }
        }
        f.write(chunk);
    }
    bool refused = false;
    for (auto _ : state) {
        const nm::WheelFile file = nm::WheelFile::load(path);
        refused = !file.errorString().isEmpty();
        benchmark::DoNotOptimize(refused);
    }
    state.counters["refused"] = refused ? 1 : 0;
    QFile::remove(path);
}
BENCHMARK(BM_LoadMillionSectionWheelFile)->Unit(benchmark::kMillisecond);

} // namespace
