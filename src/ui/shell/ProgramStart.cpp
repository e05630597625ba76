#include "ui/shell/ProgramStart.h"

#include "shell/FileSizeSignal.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"
#include "ui/shell/frmSplash.h"
#include "ui/widgets/ProgramFont.h"
#include "ui/widgets/ProgramIcon.h"
#include "ui/widgets/Prompts.h"

#include <QApplication>

namespace nm {

void startProgram(SettingsStore &store, WidgetsMade mainWindowWidgets)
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
    frmSplash::start(mainWindowWidgets);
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
    // The main window paints its list of draws and its graph first (the
    // graph paints its bars and captions itself) and makes the graph's
    // widgets and its hidden lower pages right after that paint.
    startProgram(store, WidgetsMade::AfterFirstPaint);
    const int rc = QApplication::exec();
    installSettingsStore(nullptr);
    return rc;
}

} // namespace nm
