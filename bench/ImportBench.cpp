#include "DrawFileBuilder.h"

#include "import/ImportDatabase.h"
#include "import/ImportRows.h"
#include "import/ImportText.h"
#include "shell/TextFiles.h"
#include "shell/Win1252.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

namespace {

// A text file of 32,767 draws as other programs export them: weekday, date,
// numbers and bonus separated by commas and blanks, newest draw first.
struct TextFile {
    // The database is written to memory-backed storage where there is one, so
    // that the disk's own sync time does not hide the import's.
    QTemporaryDir dir{QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/numerast-import-XXXXXX")
                                                                : QDir::tempPath() + QStringLiteral("/numerast-import-XXXXXX")};
    QString path = dir.filePath(QStringLiteral("history.csv"));
    QString target = dir.filePath(QStringLiteral("UK-Imported.dat"));
    TextFile()
    {
        const QVector<nm::DrawRecord> draws = nm::test::syntheticDraws(32767);
        QByteArray text;
        for (qsizetype k = draws.size() - 1; k >= 0; --k) {
            const nm::DrawRecord &d = draws[k];
            text += (d.DrawDay + u' ' + d.DrawDate).toLatin1();
            for (int b = 5; b >= 0; --b)
                text += ", " + QByteArray::number(d.ball(b).toInt());
            text += ", " + d.BB.toLatin1() + "\r\n";
        }
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
};

TextFile &textFile()
{
    static TextFile f;
    return f;
}

// Reading the file and cutting it into lines: the floor for any import.
qsizetype readAndSplitLines()
{
    QByteArray bytes;
    nm::ReadFileBytes(textFile().path, &bytes);
    return nm::splitLines(nm::fromWin1252(bytes)).size();
}

// Read, clean, split into entries and columns, check, invert and check
// again, then write the database.
qsizetype importFile()
{
    QByteArray bytes;
    nm::ReadFileBytes(textFile().path, &bytes);
    const nm::ImportTextResult read = nm::ImportTextFile(bytes, QChar(u','));
    QVector<nm::ImportRow> rows = nm::SplitThemUp(read.lines, nm::DateOrder::DayFirst);
    nm::moveBonusColumn(rows, 6);
    if (nm::checkImportRows(rows, nm::DateOrder::DayFirst).code == nm::ImportCheck::Descending) {
        nm::invertImportRows(rows);
        nm::checkImportRows(rows, nm::DateOrder::DayFirst);
    }
    nm::ImportDatabase::write(textFile().target, rows);
    return rows.size();
}

void BM_ReadAndSplitLines32767(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readAndSplitLines());
}
BENCHMARK(BM_ReadAndSplitLines32767)->Unit(benchmark::kMillisecond);

// The whole import. "x_lines" is its time over that of reading and splitting
// the lines alone, both measured here, turn about, each at its fastest run, so
// that both see the same load of the machine.
void BM_ImportTextFile32767(benchmark::State &state)
{
    QElapsedTimer timer;
    qint64 fastestImport = std::numeric_limits<qint64>::max();
    qint64 fastestLines = std::numeric_limits<qint64>::max();
    qsizetype draws = 0;
    for (auto _ : state) {
        // Each import writes a new database, as the first import of a file does.
        state.PauseTiming();
        QFile::remove(textFile().target);
        QFile::remove(textFile().target + QStringLiteral(".bak"));
        timer.start();
        benchmark::DoNotOptimize(readAndSplitLines());
        fastestLines = std::min(fastestLines, timer.nsecsElapsed());
        state.ResumeTiming();
        timer.start();
        draws = importFile();
        fastestImport = std::min(fastestImport, timer.nsecsElapsed());
    }
    state.counters["draws"] = static_cast<double>(draws);
    state.counters["x_lines"] = static_cast<double>(fastestImport) / static_cast<double>(fastestLines);
}
BENCHMARK(BM_ImportTextFile32767)->Unit(benchmark::kMillisecond);

} // namespace
