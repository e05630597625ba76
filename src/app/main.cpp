/*
 * Starts the program: ignores the file-size signal, names the application, sets its font, prepares
 * the program folder and settings store, then loads the splash form and runs the event loop.
 */
#include "shell/FileSizeSignal.h"
#include "shell/ProgramFolder.h"
#include "shell/SettingsStore.h"
#include "ui/widgets/Prompts.h"
#include "ui/shell/frmSplash.h"
#include "ui/widgets/ProgramFont.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    nm::ignoreFileSizeSignal();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Numerast"));
    QApplication::setOrganizationName(QStringLiteral("Quorvale"));
    nm::applyProgramFont();

    nm::ProgramFolder::initFromEnvironment();
    const QString layoutError = nm::ProgramFolder::ensureLayout();
    nm::SettingsStore store(nm::ProgramFolder::settingsFilePath());
    nm::installSettingsStore(&store);
    if (!layoutError.isEmpty())
        nm::Prompts::warning(nullptr, layoutError);

    auto *splash = new nm::frmSplash;
    splash->Form_Load();
    const int rc = QApplication::exec();
    // The store is a local of main, so it is uninstalled here, before it goes away at return.
    nm::installSettingsStore(nullptr);
    return rc;
}
