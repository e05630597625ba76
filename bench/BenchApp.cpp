#include "BenchApp.h"

#include "ui/registry/WindowRegistry.h"
#include "ui/shell/ChildWindows.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace nm::bench {

QApplication &app()
{
    return *static_cast<QApplication *>(QCoreApplication::instance());
}

} // namespace nm::bench

// The application object lives on main's stack, so it is gone before Qt's own
// statics and the benchmark's static fixtures are destroyed.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    char *qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    // A window built on its own works on the program's database, as in the frame.
    nm::WindowRegistry::setStandInServices(nm::programServices);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
