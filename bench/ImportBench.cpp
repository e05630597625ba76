#include "BenchApp.h"
#include "DrawFileBuilder.h"

#include "import/ImportDatabase.h"
#include "import/ImportRows.h"
#include "import/ImportText.h"
#include "shell/TextFiles.h"
#include "shell/Win1252.h"
#include "ui/import/FrmImportWizard.h"
#include "ui/widgets/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>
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

// Read as the wizard's "Open" reads (within the limits of a file of draws),
// clean, split into entries and columns, check, invert and check again, then
// write the database.
qsizetype importFile()
{
    QFile file(textFile().path);
    file.open(QIODevice::ReadOnly);
    const nm::ImportSource source = nm::ReadImportSource(file, textFile().path);
    const nm::ImportTextResult read = nm::ImportTextFile(source.bytes, QChar(u','));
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

// The import wizard's step 2 "Next" at 32,767 lines: the lines cut into rows
// and the rows shown, until the page has painted. Each iteration is a new
// wizard, so every press is the first of its window; "first_ms" is the very
// first press of the run (the goal: under 100 ms), "x_split" the median press
// over the core's split of the same lines measured alongside.
void BM_ImportPageSplitFirstRun32767(benchmark::State &state)
{
    nm::bench::app();
    nm::Prompts::setTestMode(true);
    QElapsedTimer timer;
    double first = -1;
    std::vector<double> presses;
    std::vector<double> splits;
    for (auto _ : state) {
        state.PauseTiming();
        auto *wizard = new nm::FrmImportWizard;
        wizard->show();
        wizard->openFile(textFile().path, QStringLiteral("history.csv"));
        QCoreApplication::processEvents();
        auto *next = wizard->findChild<QPushButton *>(QStringLiteral("Command1"));
        const QStringList lines = wizard->loadedLines();
        timer.start();
        benchmark::DoNotOptimize(nm::SplitThemUp(lines, nm::DateOrder::DayFirst).size());
        splits.push_back(timer.nsecsElapsed() / 1e6);
        state.ResumeTiming();
        timer.start();
        next->click();
        QCoreApplication::processEvents(); // the page paints
        const double ms = timer.nsecsElapsed() / 1e6;
        state.PauseTiming();
        if (first < 0)
            first = ms;
        presses.push_back(ms);
        delete wizard;
        state.ResumeTiming();
    }
    std::sort(presses.begin(), presses.end());
    std::sort(splits.begin(), splits.end());
    state.counters["first_ms"] = first;
    state.counters["x_split"] = presses[presses.size() / 2] / splits[splits.size() / 2];
    nm::Prompts::setTestMode(false);
}
BENCHMARK(BM_ImportPageSplitFirstRun32767)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
