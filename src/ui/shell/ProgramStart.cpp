#include "ui/shell/ProgramStart.h"

#include "platform/TerminationSignals.h"
#include "shell/FileSizeSignal.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"
#include "ui/widgets/ProgramFont.h"
#include "ui/widgets/ProgramIcon.h"
#include "ui/widgets/Prompts.h"

#include <QApplication>

#include <algorithm>

namespace nm {
namespace {

// A termination request ends the program as the user ends it: what is
// pending is saved through the main window's usual checked write, a scan
// still running stops, and the frame is closed, which closes every window.
// Where that close would ask (a save that failed, a download to cancel), it
// asks, and the program stays as the user answers: nothing the user did is
// dropped unasked.
// Before the frame exists (the splash, or a message at the start) nothing is
// pending, and the windows shown close.
void endAsExit()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *w : windows)
        if (auto *frame = qobject_cast<frmMain *>(w); frame && frame->isVisible()) {
            frame->endAsRequested();
            return;
        }
    QApplication::closeAllWindows();
}

bool anyWindowShown()
{
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *w) { return w->isVisible(); });
}

} // namespace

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

    // Made first, so that it goes last: a request while the settings are
    // written at the end is a request still, not the end of the process; one
    // after it, while the application tears down, is absorbed (the handlers
    // stay until the process ends), so the exit code is the program's own.
    TerminationSignals termination;
    bool endAsked = false;
    QObject::connect(&termination, &TerminationSignals::requested, qApp, [&endAsked] {
        endAsked = true;
        endAsExit();
    });

    ProgramFolder::initFromEnvironment();
    SettingsStore store(ProgramFolder::settingsFilePath());
    // The main window paints its list of draws and its graph first (the
    // graph paints its bars and captions itself) and makes the graph's
    // widgets and its hidden lower pages right after that paint.
    startProgram(store, WidgetsMade::AfterFirstPaint);
    // A request during a message at the start came before the frame: it
    // closes what the start opened since.
    if (endAsked)
        endAsExit();
    const int rc = endAsked && !anyWindowShown() ? 0 : QApplication::exec();
    installSettingsStore(nullptr);
    return rc;
}

} // namespace nm
