/*
 * Opens the live update wizard and the server database list through the window registry, creating
 * each only once and wiring its signals to the other windows when it is made. Before a new window
 * is built, the server settings are read. If no acceptable choice reads without error, a warning
 * shows the first error and nothing opens. Asking for a download in the list opens the wizard for
 * that file name.
 */
#include "ui/import/LiveUpdateWindows.h"

#include "shell/SettingsKeys.h"
#include "transfer/FtpServers.h"
#include "transfer/LiveUpdate.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/import/FrmGetDatabases.h"
#include "ui/import/frmLiveUpdate.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/widgets/Prompts.h"

#include <QMdiArea>

namespace nm {
namespace {

// A transfer window without a server to reach could only stand there
// empty: the user is told why and nothing opens.
bool serverConfigured(WindowRegistry &registry, std::initializer_list<FtpServerChoice> usable)
{
    QString first;
    for (const FtpServerChoice choice : usable) {
        QString error;
        readFtpServer(choice, registry.settings(), &error);
        // The first choice that reads without error is enough, and later choices are not read.
        if (error.isEmpty())
            return true;
        if (first.isEmpty())
            first = error;
    }
    // The warning's parent is the top-level window of the registry's area, or none if there is no
    // area.
    Prompts::warning(registry.area() ? registry.area()->window() : nullptr, first);
    return false;
}

} // namespace

frmLiveUpdate *ShowLiveUpdate(WindowRegistry &registry, const QString &databaseName)
{
    frmLiveUpdate *wizard = registry.find<frmLiveUpdate>();
    if (!wizard) {
        wizard = new frmLiveUpdate(registry.model(), registry.settings());
        registry.attach(wizard);
        WindowRegistry *r = &registry;
        // r is also the context object, so these connections are dropped if the registry is
        // destroyed first.
        QObject::connect(wizard, &frmLiveUpdate::finishClicked, r,
                         [r] { r->showAtTopLeft(WindowRegistry::nameOf<MainWindow>()); });
        QObject::connect(wizard, &frmLiveUpdate::filesUpdated, r, [r] {
            if (auto *db = r->find<DataBaseWindow>())
                db->RefreshFileList();
            r->announceDatabase(r->settings().read(keys::DataBaseName));
        });
        QObject::connect(wizard, &frmLiveUpdate::stepOutOfRange, r, [r] {
            r->showAtTopLeft(WindowRegistry::nameOf<MainWindow>());
            r->close(r->find<DataBaseWindow>());
        });
    }
    // A running update keeps its file: the new name is taken only while the wizard is idle.
    if (!wizard->isWorking())
        wizard->setDatabaseName(databaseName);
    registry.bringToFront(wizard);
    return wizard;
}

void MnuLiveUpdate_Click(WindowRegistry &registry)
{
    QString name = registry.settings().read(keys::DataBaseName);
    if (name.isEmpty())
        name = kDefaultDatabaseName;
    // The wizard offers either server (its UK and US choices).
    if (!registry.find<frmLiveUpdate>()
        && !serverConfigured(registry, {FtpServerChoice::LiveUpdateServer, FtpServerChoice::DatabaseListServer}))
        return;
    ShowLiveUpdate(registry, name);
    registry.close(registry.find<MainWindow>());
}

FrmGetDatabases *ShowDatabaseList(WindowRegistry &registry)
{
    if (auto *open = registry.find<FrmGetDatabases>()) {
        registry.bringToFront(open);
        return open;
    }
    if (!serverConfigured(registry, {FtpServerChoice::DatabaseListServer}))
        return nullptr;
    auto *list = new FrmGetDatabases(registry.settings());
    registry.attach(list);
    WindowRegistry *r = &registry;
    QObject::connect(list, &FrmGetDatabases::downloadRequested, r,
                     [r](const QString &name) { ShowLiveUpdate(*r, name); });
    registry.bringToFront(list, true);
    list->Form_Load();
    return list;
}

} // namespace nm
