#include "DrawFileBuilder.h"

#include "shell/SettingsKeys.h"
#include "shell/SettingsStore.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char **environ;

namespace {

// A program folder of its own (NUMERAST_HOME) whose current database holds
// 32,767 draws, with the splash switched off so the program goes straight to
// its main window.
struct StartFolder {
    QTemporaryDir dir;
    StartFolder()
    {
        QDir(dir.path()).mkpath(QStringLiteral("DataBases"));
        nm::test::writeDrawFile(dir.filePath(QStringLiteral("DataBases/UK-National-Lottery.dat")),
                                nm::test::syntheticDraws(32767));
        nm::SettingsStore *previous = &nm::settingsStore();
        nm::SettingsStore store(dir.filePath(QStringLiteral("settings.ini")));
        nm::installSettingsStore(&store);
        nm::writeSetting(nm::keys::DataBaseName, QStringLiteral("UK-National-Lottery.dat"));
        nm::writeSetting(nm::keys::SplashScreen, QStringLiteral("1"));
        nm::writeSetting(nm::keys::Tips, QStringLiteral("False"));
        nm::installSettingsStore(previous);
    }
};

struct RunTime {
    double wallMs = -1.0; // negative when the run did not end with exit code 0
    double cpuMs = -1.0;  // user and system time of the process
};

// Runs one program to its end: the time from start to exit, on the clock and
// in processor time (steadier than the clock on a busy machine).
RunTime runOnce(const char *program, const QByteArray &home, const QByteArray &settled = {})
{
    std::vector<QByteArray> env;
    for (char **e = environ; *e; ++e) {
        const QByteArray entry(*e);
        if (!entry.startsWith("NUMERAST_HOME=") && !entry.startsWith("QT_QPA_PLATFORM=")
            && !entry.startsWith("NM_PROBE_SETTLED="))
            env.push_back(entry);
    }
    env.push_back("NUMERAST_HOME=" + home);
    env.push_back("QT_QPA_PLATFORM=offscreen");
    if (!settled.isEmpty())
        env.push_back("NM_PROBE_SETTLED=" + settled);
    std::vector<char *> envp;
    for (QByteArray &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) != 0)
        return {};
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid)
        return {};
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    auto toMs = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return {ms, toMs(usage.ru_utime) + toMs(usage.ru_stime)};
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// From starting the program to its main window's list of 32,767 draws
// painted, against a bare Qt frame with one MDI child listing the same file,
// in alternating runs. "x_bare" is the program's median over the baseline's
// (the target is 1.2 or less); "x_bare_cpu" the same in processor time.
// The window's first paint shows everything; what the program makes right
// after it (the graph's cell widgets and caption labels, which the graph
// painted itself until then, and the panels of the hidden lower pages) is
// not in those figures but in "x_bare_settled" (and its cpu twin): the
// program until the last of those, the combination checker's "txtpermcheck",
// exists, over the same baseline.
void BM_StartupToListPainted32767(benchmark::State &state)
{
    StartFolder folder;
    const QByteArray home = QFile::encodeName(folder.dir.path());
    // First runs: the program copies in its shipped files, the disk cache fills.
    if (runOnce(NM_STARTUP_PROBE, home).wallMs < 0 || runOnce(NM_STARTUP_BASELINE, home).wallMs < 0) {
        state.SkipWithError("a start-up run failed");
        return;
    }
    std::vector<RunTime> program;
    std::vector<RunTime> settled;
    std::vector<RunTime> bare;
    for (auto _ : state) {
        for (int round = 0; round < 15; ++round) {
            bare.push_back(runOnce(NM_STARTUP_BASELINE, home));
            program.push_back(runOnce(NM_STARTUP_PROBE, home));
            settled.push_back(runOnce(NM_STARTUP_PROBE, home, "txtpermcheck"));
        }
    }
    auto medianOf = [](const std::vector<RunTime> &runs, double RunTime::*field) {
        std::vector<double> v;
        for (const RunTime &r : runs)
            v.push_back(r.*field);
        return median(v);
    };
    for (const auto *runs : {&program, &settled, &bare})
        for (const RunTime &r : *runs)
            if (r.wallMs < 0) {
                state.SkipWithError("a start-up run failed");
                return;
            }
    state.counters["program_ms"] = medianOf(program, &RunTime::wallMs);
    state.counters["bare_ms"] = medianOf(bare, &RunTime::wallMs);
    state.counters["x_bare"] = medianOf(program, &RunTime::wallMs) / medianOf(bare, &RunTime::wallMs);
    state.counters["program_cpu_ms"] = medianOf(program, &RunTime::cpuMs);
    state.counters["bare_cpu_ms"] = medianOf(bare, &RunTime::cpuMs);
    state.counters["x_bare_cpu"] = medianOf(program, &RunTime::cpuMs) / medianOf(bare, &RunTime::cpuMs);
    state.counters["settled_ms"] = medianOf(settled, &RunTime::wallMs);
    state.counters["x_bare_settled"] = medianOf(settled, &RunTime::wallMs) / medianOf(bare, &RunTime::wallMs);
    state.counters["x_bare_settled_cpu"] = medianOf(settled, &RunTime::cpuMs) / medianOf(bare, &RunTime::cpuMs);
}
BENCHMARK(BM_StartupToListPainted32767)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
