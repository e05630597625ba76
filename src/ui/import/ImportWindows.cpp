/*
 * Finds or creates the import wizard. Inside the caller's frmMain frame it is a child window that
 * refreshes the database window's file list when it writes a database. Without a frame, one
 * free-standing wizard is shared by all callers.
 */
#include "ui/import/ImportWindows.h"

#include "ui/drawdb/DataBaseWindow.h"
#include "ui/import/FrmImportWizard.h"
#include "ui/shell/frmMain.h"

#include <QPointer>

namespace nm {

FrmImportWizard *ShowImportWizard(QWidget *from)
{
    frmMain *frame = from ? qobject_cast<frmMain *>(from->window()) : nullptr;
    if (!frame) {
        // The QPointer goes null when that wizard is deleted, so the next call builds a new one.
        static QPointer<FrmImportWizard> alone;
        if (!alone)
            alone = new FrmImportWizard;
        alone->show();
        alone->raise();
        return alone;
    }
    FrmImportWizard *wizard = frame->childWindow<FrmImportWizard>(false);
    if (!wizard) {
        wizard = new FrmImportWizard;
        frame->addChildWindow(wizard);
        QPointer<frmMain> f(frame);
        QObject::connect(wizard, &FrmImportWizard::databaseWritten, frame, [f] {
            if (f)
                if (auto *db = f->childWindow<DataBaseWindow>(false))
                    db->RefreshFileList();
        });
    }
    frame->showChild(wizard);
    return wizard;
}

} // namespace nm
