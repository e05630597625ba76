#include "ui/shell/ChildWindows.h"

#include "ui/drawdb/DataBaseWindow.h"
#include "ui/drawdb/FrmNewDB.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/import/FrmImportWizard.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/reporting/SortedWindow.h"
#include "ui/statistics/StatisticWindow.h"
#include "ui/wheelgen/FrmTxt.h"

#include "drawdb/DrawModel.h"

namespace nm {

WindowRegistry::Services programServices()
{
    return {&drawModel(), Settings(), {}};
}

void registerChildWindows(WindowRegistry &registry)
{
    registry.add(MainWindow::kind());
    registry.add(PrintWindow::kind());
    registry.add(SortedWindow::kind());
    registry.add(DataBaseWindow::kind());
    registry.add(FrmNewDB::kind());
    registry.add(StatisticWindow::kind());
    registry.add(FrmImportWizard::kind());
    registry.add(FrmTxt::kind());
}

} // namespace nm
