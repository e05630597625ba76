#include "../tests/core/WheelCoverageCheck.h"

#include "wheelgen/WheelDefinition.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

QByteArray shippedLibrary()
{
    QFile f(QStringLiteral(":/shipped/wheels.ini"));
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Reading every wheel of the shipped library: the floor of the check below.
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

// The exhaustive guarantee check of the whole shipped library (the target is
// well under 5 s).
void BM_CheckShippedLibrary(benchmark::State &state)
{
    const QByteArray bytes = shippedLibrary();
    long long combinations = 0;
    long long uncovered = 0;
    int wheels = 0;
    for (auto _ : state) {
        const nm::WheelFile file = nm::WheelFile::fromBytes(bytes);
        combinations = uncovered = 0;
        wheels = file.wheelCount();
        for (int s = 1; s <= wheels; ++s) {
            const nm::test::CoverageResult r = nm::test::checkCoverage(nm::readWheel(file, s).wheel);
            combinations += r.combinations;
            uncovered += r.uncovered;
        }
        benchmark::DoNotOptimize(uncovered);
    }
    state.counters["wheels"] = wheels;
    state.counters["combinations"] = static_cast<double>(combinations);
    state.counters["uncovered"] = static_cast<double>(uncovered);
}
BENCHMARK(BM_CheckShippedLibrary)->Unit(benchmark::kMillisecond);

} // namespace
