#include "DrawFileBuilder.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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

} // namespace
