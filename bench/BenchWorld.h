#pragma once

#include "DrawFileBuilder.h"
#include "TempProgramFolder.h"

#include "shell/SettingsKeys.h"

#include <QApplication>

// What the window benchmarks share: one application object, and one program
// folder whose current database holds 32,767 draws.
namespace nm::bench {

inline QApplication &app()
{
    static int argc = 1;
    static char name[] = "numerast_bench";
    static char *argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication a(argc, argv);
    return a;
}

struct BigDatabase {
    nm::test::TempProgramFolder folder;
    QString path = folder.path(QStringLiteral("DataBases/UK-National-Lottery.dat"));
    BigDatabase()
    {
        nm::test::writeDrawFile(path, nm::test::syntheticDraws(32767));
        nm::writeSetting(nm::keys::DataBaseName, QStringLiteral("UK-National-Lottery.dat"));
    }
};

inline BigDatabase &bigDatabase()
{
    static BigDatabase db;
    return db;
}

} // namespace nm::bench
