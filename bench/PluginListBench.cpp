#include "shell/PluginList.h"
#include "shell/ReadIni.h"
#include "shell/Win1252.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A plug-in list of about 50 KB: 1,000 entries.
struct BigList {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Plugins.txt"));
    BigList()
    {
        QByteArray text = "[plugins]\r\ncount=1000\r\n";
        for (int i = 1; i <= 1000; ++i)
            text += "[" + QByteArray::number(i) + "]\r\nName=Program number " + QByteArray::number(i)
                    + "\r\nlocation=$app.path$/Plugins/program" + QByteArray::number(i) + ".exe\r\n";
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
    }
};

BigList &bigList()
{
    static BigList l;
    return l;
}

// Reading and decoding the file once: the floor for building the menu.
void BM_PluginListDecodeOnce(benchmark::State &state)
{
    for (auto _ : state) {
        QFile f(bigList().path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(nm::splitLines(nm::fromWin1252(f.readAll())));
    }
}
BENCHMARK(BM_PluginListDecodeOnce)->Unit(benchmark::kMillisecond);

// The whole list as the frame reads it; a few times the floor, not a
// thousand (the file is read and decoded once, not once per entry).
void BM_PluginList1000Entries(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(nm::readPluginList(bigList().path, QStringLiteral("/opt/numerast")));
}
BENCHMARK(BM_PluginList1000Entries)->Unit(benchmark::kMillisecond);

} // namespace
