#include "DrawFileBuilder.h"

#include "drawdb/DrawModel.h"
#include "frequency/FrequencyScanner.h"
#include "frequency/Ranking.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

} // namespace
