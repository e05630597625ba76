#include "BenchApp.h"
#include "BenchWorld.h"

#include "drawdb/DrawModel.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/statistics/StatisticWindow.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"

#include <QEventLoop>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The statistics window over 32,767 draws: from pressing "Scan" to the last
// repaint of its seven graphs (every slice, the end of the scan and the
// painting of the graph panel). The target is under 100 ms a scan;
// "under_100ms" is 1 when the mean of the run meets it.
void BM_StatisticWindowScanToRepaint32767(benchmark::State &state)
{
    nm::bench::app();
    const QString path = nm::bench::bigDatabase().path;
    nm::Prompts::setTestMode(true);
    nm::drawModel().open(path);
    double total = 0.0;
    {
        nm::WindowRegistry registry;
        registry.add(nm::StatisticWindow::kind());
        if (registry.model().count() != nm::drawModel().count()) {
            state.SkipWithError("the window does not see the database opened");
            return;
        }
        auto *w = registry.open<nm::StatisticWindow>();
        w->show();
        auto *scan = w->findChild<nm::ClickLabel *>(QStringLiteral("CmdScan"));
        auto *graphs = w->findChild<QWidget *>(QStringLiteral("InnerPict"));
        for (auto _ : state) {
            QEventLoop loop;
            QObject::connect(w, &nm::StatisticWindow::scanEnded, &loop, &QEventLoop::quit);
            const auto t0 = std::chrono::steady_clock::now();
            scan->click();
            loop.exec();
            benchmark::DoNotOptimize(graphs->grab());
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            total += seconds;
            state.SetIterationTime(seconds);
        }
        state.counters["draws"] = nm::drawModel().count();
        delete w;
    }
    const double meanMs = state.iterations() > 0 ? total * 1000.0 / static_cast<double>(state.iterations()) : 0.0;
    state.counters["under_100ms"] = meanMs < 100.0 ? 1 : 0;
    nm::drawModel().close();
    nm::Prompts::setTestMode(false);
}
BENCHMARK(BM_StatisticWindowScanToRepaint32767)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
