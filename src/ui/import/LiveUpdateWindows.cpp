#include "ui/import/LiveUpdateWindows.h"

#include "shell/SettingsKeys.h"
#include "transfer/LiveUpdate.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/import/FrmGetDatabases.h"
#include "ui/import/frmLiveUpdate.h"
#include "ui/shell/frmMain.h"

#include <QMdiSubWindow>
#include <QPointer>

namespace nm {
namespace {

void closeChild(QWidget *child)
{
    if (auto *sub = qobject_cast<QMdiSubWindow *>(child->parentWidget()))
        sub->close();
    else
        child->close();
}

} // namespace

frmLiveUpdate *ShowLiveUpdate(frmMain &frame, const QString &databaseName)
{
    frmLiveUpdate *wizard = frame.childWindow<frmLiveUpdate>(false);
    if (!wizard) {
        wizard = new frmLiveUpdate;
        frame.addChildWindow(wizard);
        QPointer<frmMain> f(&frame);
        QObject::connect(wizard, &frmLiveUpdate::finishClicked, &frame, [f] {
            if (f)
                f->showChildAtTopLeft(f->mainWindow());
        });
        QObject::connect(wizard, &frmLiveUpdate::filesUpdated, &frame, [f] {
            if (!f)
                return;
            if (auto *db = f->childWindow<DataBaseWindow>(false))
                db->RefreshFileList();
            f->setDatabaseCaption(readSetting(keys::DataBaseName));
        });
        QObject::connect(wizard, &frmLiveUpdate::stepOutOfRange, &frame, [f] {
            if (!f)
                return;
            f->showChildAtTopLeft(f->mainWindow());
            if (auto *db = f->childWindow<DataBaseWindow>(false))
                closeChild(db);
        });
    }
    if (!wizard->isWorking())
        wizard->setDatabaseName(databaseName);
    frame.showChild(wizard);
    return wizard;
}

void MnuLiveUpdate_Click(frmMain &frame)
{
    QString name = readSetting(keys::DataBaseName);
    if (name.isEmpty())
        name = kDefaultDatabaseName;
    ShowLiveUpdate(frame, name);
    if (MainWindow *main = frame.mainWindow(false))
        closeChild(main);
}

FrmGetDatabases *ShowDatabaseList(frmMain &frame)
{
    if (auto *open = frame.childWindow<FrmGetDatabases>(false)) {
        frame.showChild(open);
        return open;
    }
    auto *list = new FrmGetDatabases;
    frame.addChildWindow(list);
    QPointer<frmMain> f(&frame);
    QObject::connect(list, &FrmGetDatabases::downloadRequested, &frame, [f](const QString &name) {
        if (f)
            ShowLiveUpdate(*f, name);
    });
    frame.showChildAtTopLeft(list);
    list->Form_Load();
    return list;
}

} // namespace nm
