#include "BenchApp.h"

#include <QApplication>

namespace nm::bench {

QApplication &app()
{
    static int argc = 1;
    static char name[] = "numerast_bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
}

} // namespace nm::bench
