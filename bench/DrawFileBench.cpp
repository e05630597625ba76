#include "DrawFileBuilder.h"
#include "ProcessCost.h"

#include "drawdb/DrawFile.h"
#include "drawdb/DrawModel.h"
#include "drawdb/MergeWords.h"
#include "drawdb/RecordMerge.h"
#include "frequency/MainSession.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <numeric>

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

// Opening and indexing a 32,767-draw database into the draw model. The model
// is closed between openings (untimed): opening the database already open
// would read it again, following its draws.
void BM_OpenAndIndex32767(benchmark::State &state)
{
    nm::DrawModel model;
    int draws = 0;
    for (auto _ : state) {
        model.open(bigFile().path);
        benchmark::DoNotOptimize(draws = model.count());
        state.PauseTiming();
        model.close();
        state.ResumeTiming();
    }
    state.counters["draws"] = draws;
}
BENCHMARK(BM_OpenAndIndex32767)->Unit(benchmark::kMillisecond);

template <class F> double seconds(F &&f)
{
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The draws with n of them changed by another copy, spread over the file:
// one number each, under the same date.
QVector<nm::DrawRecord> changedByAnotherCopy(QVector<nm::DrawRecord> draws, int n)
{
    const int stride = static_cast<int>(draws.size()) / n;
    for (int k = 0; k < n; ++k) {
        nm::DrawRecord &r = draws[k * stride + stride / 2];
        int b2 = r.B2.toInt();
        do
            b2 = b2 % 49 + 1;
        while (r.mainNumbers()[0] == b2 || r.mainNumbers()[2] == b2 || r.mainNumbers()[3] == b2
               || r.mainNumbers()[4] == b2 || r.mainNumbers()[5] == b2);
        r.B2 = QStringLiteral("%1").arg(b2, 2, 10, QChar(u'0'));
    }
    return draws;
}

// This copy changed one draw (the 6th) while another copy changed Arg draws;
// the merge of the two alone, each draw of this copy's run standing for its
// draw of the file read.
void BM_MergeAnotherCopysChanges32767(benchmark::State &state)
{
    const QVector<nm::DrawRecord> draws = nm::test::syntheticDraws(32767);
    const QByteArray read = nm::DrawFile::encodeAll(draws);
    QVector<nm::DrawRecord> mine = draws;
    mine[5].B1 = QStringLiteral("50");
    const QByteArray held = nm::DrawFile::encodeAll(mine);
    const QByteArray now = nm::DrawFile::encodeAll(changedByAnotherCopy(draws, static_cast<int>(state.range(0))));
    const nm::RecordRun base{read, nm::DrawFile::index(read).positions, {}};
    nm::RecordRun ours{held, nm::DrawFile::index(held).positions, {}};
    ours.origin.resize(ours.count());
    std::iota(ours.origin.begin(), ours.origin.end(), 0);
    const nm::RecordRun theirs{now, nm::DrawFile::index(now).positions, {}};
    nm::bench::CostMeter cost;
    for (auto _ : state) {
        cost.start();
        const nm::RecordMerge m = nm::RecordMerge::of(base, ours, theirs);
        benchmark::DoNotOptimize(m.merged.bytes.data());
        cost.stop();
    }
    cost.report(state);
    // Each change there found as its draw changed.
    const nm::RecordAlignment there = nm::RecordAlignment::of(base, theirs);
    int changedThere = 0;
    for (int i = 0; i < there.firstCount(); ++i)
        changedThere += there.kind(i) == nm::RecordAlignment::Kind::Changed ? 1 : 0;
    state.counters["found_changed"] = changedThere;
}
BENCHMARK(BM_MergeAnotherCopysChanges32767)->Arg(1)->Arg(100)->Arg(1000)->Arg(2500)->Unit(benchmark::kMillisecond);

// The same through the model and the file: save() finds the file changed,
// reads it again, merges this copy's change into it and writes it (with its
// backup). Only the save is timed; the files and the model are set up afresh
// for each.
void BM_SaveMergingAnotherCopysChanges32767(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shared.dat"));
    const QVector<nm::DrawRecord> draws = nm::test::syntheticDraws(32767);
    const QByteArray now = nm::DrawFile::encodeAll(changedByAnotherCopy(draws, static_cast<int>(state.range(0))));
    nm::DrawRecord mine = draws[5];
    mine.B1 = QStringLiteral("50");
    nm::bench::CostMeter cost;
    for (auto _ : state) {
        nm::test::writeDrawFile(path, draws);
        nm::DrawModel model;
        model.open(path);
        model.replace(6, mine);
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(now);
        f.close();
        QString error;
        cost.start();
        state.SetIterationTime(seconds([&] { error = model.save(); }));
        cost.stop();
        // A merge it was: the draws held followed through it.
        if (!error.isEmpty() || model.formerCount() != draws.size()) {
            state.SkipWithError("the save did not merge");
            break;
        }
    }
    cost.report(state);
}
BENCHMARK(BM_SaveMergingAnotherCopysChanges32767)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(2500)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
    nm::bench::CostMeter cost;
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
        cost.start();
        const double t = seconds([&] {
            model.reload();
            benchmark::DoNotOptimize(session.drawsReloaded());
        });
        cost.stop();
        readTotal += t;
        state.SetIterationTime(t);
        benchmark::DoNotOptimize(session.currentDraw());
    }
    state.counters["open_ms"] = benchmark::Counter(openTotal * 1000.0, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = openTotal > 0.0 ? readTotal / openTotal : 0.0;
    cost.report(state);
}
BENCHMARK(BM_ReadAgainAfterAnotherCopysDelete32767)
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"own"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// A copy that stays open while another copy deletes a draw and adds it back,
// in turn: each iteration reads the file again into the model that read it
// last, as a running program does. "minflt" counts the pages the kernel had
// to hand out afresh for it: a reading that builds the new draws while the
// old are held, or frees what the next reading takes again, shows here.
void BM_ReadAgainHeldOpen32767(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Shared.dat"));
    const QVector<nm::DrawRecord> draws = nm::test::syntheticDraws(32767);
    QVector<nm::DrawRecord> after = draws;
    after.removeAt(100);
    const std::array<QByteArray, 2> files{nm::DrawFile::encodeAll(draws), nm::DrawFile::encodeAll(after)};
    nm::test::writeDrawFile(path, draws);
    nm::DrawModel model;
    model.open(path);
    nm::MainSession session(model);
    session.showDraw(20000);
    nm::bench::CostMeter cost;
    size_t next = 1;
    for (auto _ : state) {
        state.PauseTiming();
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(files[next]);
        f.close();
        state.ResumeTiming();
        cost.start();
        model.reload();
        benchmark::DoNotOptimize(session.drawsReloaded());
        cost.stop();
        if (model.count() != static_cast<int>(draws.size()) - static_cast<int>(next)) {
            state.SkipWithError("the file was not read again");
            break;
        }
        next = 1 - next;
    }
    cost.report(state);
}
BENCHMARK(BM_ReadAgainHeldOpen32767)->Unit(benchmark::kMillisecond);

} // namespace
