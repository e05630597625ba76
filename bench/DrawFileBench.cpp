#include "DrawFileBuilder.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "frequency/MainSession.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

struct BigFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Big.dat"));
    BigFile() { nm::test::writeDrawFile(path, nm::test::syntheticDraws(32767)); }
};

BigFile &bigFile()
{
    static BigFile f;
    return f;
}

// Reading the bytes alone: the floor for opening a database.
void BM_ReadFileBytes(benchmark::State &state)
{
    for (auto _ : state) {
        QFile f(bigFile().path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

// Opening and indexing a 32,767-draw database into the draw model.
void BM_OpenAndIndex32767(benchmark::State &state)
{
    nm::DrawModel model;
    for (auto _ : state) {
        model.open(bigFile().path);
        benchmark::DoNotOptimize(model.count());
    }
    state.counters["draws"] = model.count();
}
BENCHMARK(BM_OpenAndIndex32767)->Unit(benchmark::kMillisecond);

template <class F> double seconds(F &&f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Another copy deleted a draw: this copy reads the file again and its
// session finds the draw it showed, by its record (Arg 0: a draw before the
// one shown was deleted; 1: the one shown itself, so its neighbour is
// looked for). The baseline, timed in the same iterations, is opening the
// same file afresh; "ratio" is the reading's time over it and is to stay
// near 1: following the draws compares records as bytes, decoding none
// but the few around a difference.
void BM_ReadAgainAfterAnotherCopysDelete32767(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shared.dat"));
    const QVector<nm::DrawRecord> draws = nm::test::syntheticDraws(32767);
    const int shown = 20000;
    QVector<nm::DrawRecord> after = draws;
    after.removeAt(state.range(0) == 0 ? 100 : shown - 1);
    const QByteArray changed = nm::DrawFile::encodeAll(after);
    double openTotal = 0.0;
    double readTotal = 0.0;
    nm::DrawModel fresh;
    for (auto _ : state) {
        nm::test::writeDrawFile(path, draws);
        nm::DrawModel model;
        model.open(path);
        nm::MainSession session(model);
        session.showDraw(shown);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(changed);
        f.close();
        openTotal += seconds([&] {
            fresh.close();
            fresh.open(path);
        });
        const double t = seconds([&] {
            model.reload();
            benchmark::DoNotOptimize(session.drawsReloaded());
        });
        readTotal += t;
        state.SetIterationTime(t);
        benchmark::DoNotOptimize(session.currentDraw());
    }
    state.counters["open_ms"] = benchmark::Counter(openTotal * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = openTotal > 0.0 ? readTotal / openTotal : 0.0;
}
BENCHMARK(BM_ReadAgainAfterAnotherCopysDelete32767)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"own"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
