#include "ui/shell/ProgramStart.h"

#include "shell/FileSizeSignal.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"
#include "ui/shell/frmSplash.h"
#include "ui/widgets/BarGraph.h"
#include "ui/widgets/ProgramFont.h"
#include "ui/widgets/ProgramIcon.h"
#include "ui/widgets/Prompts.h"

#include <QApplication>

namespace nm {

void startProgram(SettingsStore &store)
{
    const QString layoutError = ProgramFolder::ensureLayout();
    installSettingsStore(&store);
    if (!layoutError.isEmpty())
        Prompts::warning(nullptr, layoutError);
    // A settings file that was not read (or is open to others) is said here
    // once; while it is not read, changes of settings go unsaved without a
    // word (the message said so).
    if (const QString said = store.startMessage(); !said.isEmpty())
        Prompts::warning(nullptr, said);
    frmSplash::start();
}

int runProgram()
{
    ignoreFileSizeSignal();
    QApplication::setApplicationName(QStringLiteral("Numerast"));
    QApplication::setOrganizationName(QStringLiteral("Quorvale"));
    applyProgramFont();
    // Every window without an icon of its own shows the program's.
    QApplication::setWindowIcon(programIcon());

    ProgramFolder::initFromEnvironment();
    SettingsStore store(ProgramFolder::settingsFilePath());
    // The main window's graph paints its bars and captions itself at first
    // and makes their widgets once it has been painted.
    BarGraph::setBuildAfterFirstPaint(true);
    startProgram(store);
    const int rc = QApplication::exec();
    installSettingsStore(nullptr);
    return rc;
}

} // namespace nm
