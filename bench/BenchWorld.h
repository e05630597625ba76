#pragma once

#include "DrawFileBuilder.h"
#include "TempProgramFolder.h"

#include "shell/SettingsKeys.h"

// What the window benchmarks share: one program folder whose current
// database holds 32,767 draws.
namespace nm::bench {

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
