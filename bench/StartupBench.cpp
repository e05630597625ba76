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

// Runs one program to its end; milliseconds from start to exit, negative
// when it did not end with exit code 0.
double runMs(const char *program, const QByteArray &home)
{
    std::vector<QByteArray> env;
    for (char **e = environ; *e; ++e) {
        const QByteArray entry(*e);
        if (!entry.startsWith("NUMERAST_HOME=") && !entry.startsWith("QT_QPA_PLATFORM="))
            env.push_back(entry);
    }
    env.push_back("NUMERAST_HOME=" + home);
    env.push_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char *> envp;
    for (QByteArray &e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    char *argv[] = {const_cast<char *>(program), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, envp.data()) != 0)
        return -1.0;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid)
        return -1.0;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1.0;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// From starting the program to its main window's list of 32,767 draws
// painted, against a bare Qt frame with one MDI child listing the same file,
// in alternating runs. "x_bare" is the program's median over the baseline's
// (the target is 1.2 or less).
void BM_StartupToListPainted32767(benchmark::State &state)
{
    StartFolder folder;
    const QByteArray home = QFile::encodeName(folder.dir.path());
    // First runs: the program copies in its shipped files, the disk cache fills.
    if (runMs(NM_STARTUP_PROBE, home) < 0 || runMs(NM_STARTUP_BASELINE, home) < 0) {
        state.SkipWithError("a start-up run failed");
        return;
    }
    std::vector<double> program;
    std::vector<double> bare;
    for (auto _ : state) {
        for (int round = 0; round < 11; ++round) {
            bare.push_back(runMs(NM_STARTUP_BASELINE, home));
            program.push_back(runMs(NM_STARTUP_PROBE, home));
        }
    }
    if (std::min(*std::min_element(program.begin(), program.end()), *std::min_element(bare.begin(), bare.end())) < 0) {
        state.SkipWithError("a start-up run failed");
        return;
    }
    state.counters["program_ms"] = median(program);
    state.counters["bare_ms"] = median(bare);
    state.counters["x_bare"] = median(program) / median(bare);
}
BENCHMARK(BM_StartupToListPainted32767)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
