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

int runProgram()
{
    ignoreFileSizeSignal();
    QApplication::setApplicationName(QStringLiteral("Numerast"));
    QApplication::setOrganizationName(QStringLiteral("Quorvale"));
    applyProgramFont();
    // Every window without an icon of its own shows the program's.
    QApplication::setWindowIcon(programIcon());

    ProgramFolder::initFromEnvironment();
    const QString layoutError = ProgramFolder::ensureLayout();
    SettingsStore store(ProgramFolder::settingsFilePath());
    installSettingsStore(&store);
    if (!layoutError.isEmpty())
        Prompts::warning(nullptr, layoutError);

    // The main window paints its list of draws and its graph first (the
    // graph paints its bars and captions itself) and makes the graph's
    // widgets and its hidden lower pages right after that paint.
    frmSplash::start(WidgetsMade::AfterFirstPaint);
    const int rc = QApplication::exec();
    installSettingsStore(nullptr);
    return rc;
}

} // namespace nm
