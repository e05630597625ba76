/*
 * Connects the frame to its child windows through the window registry: it lists the window kinds
 * to register, builds the services handed to the registry, and forwards frame commands to
 * particular window classes so the frame needs no knowledge of them. The forwarding functions
 * reach a window either with find, which gives null when none is open and then does nothing, or
 * with open and show, which make the window when needed.
 */
#include "ui/shell/ChildWindows.h"

#include "drawdb/DrawModel.h"
#include "wheelgen/WheelHandOff.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/drawdb/FrmNewDB.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/frequency/MainScanController.h"
#include "ui/import/FrmImportWizard.h"
#include "ui/import/LiveUpdateWindows.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/reporting/SortedWindow.h"
#include "ui/shell/frmMain.h"
#include "ui/statistics/StatisticWindow.h"
#include "ui/wheelgen/FrmTxt.h"


namespace nm {

WindowRegistry::Services programServices()
{
    // The draw model's address, a default-made Settings and a value-initialised third member.
    return {&drawModel(), Settings(), {}};
}

void registerChildWindows(WindowRegistry &registry, WidgetsMade mainWindowWidgets)
{
    registry.add(MainWindow::kind(mainWindowWidgets));
    registry.add(PrintWindow::kind());
    registry.add(SortedWindow::kind());
    registry.add(DataBaseWindow::kind());
    registry.add(FrmNewDB::kind());
    registry.add(StatisticWindow::kind());
    registry.add(FrmImportWizard::kind());
    registry.add(FrmTxt::kind());
}

MainWindow *frmMain::mainWindow(bool create)
{
    return childWindow<MainWindow>(create);
}

QWidget *mainWindowOf(WindowRegistry &registry, bool create)
{
    // With create false nothing is made, so a caller can close the main window only if one already
    // exists.
    return create ? registry.open<MainWindow>() : registry.find<MainWindow>();
}

void showDataBaseWindow(WindowRegistry &registry)
{
    registry.show<DataBaseWindow>();
}

void importDraws(WindowRegistry &registry, QWidget *frame)
{
    DataBaseWindow::DoImport(registry, frame);
}

void liveUpdate(WindowRegistry &registry)
{
    MnuLiveUpdate_Click(registry);
}

void writePendingDraws(WindowRegistry &registry)
{
    if (MainWindow *main = registry.find<MainWindow>())
        main->writePending();
}

void showStandardDeviation(WindowRegistry &registry)
{
    if (MainWindow *main = registry.find<MainWindow>())
        main->StandardDeviation();
}

void makeWheelFromGraph(WindowRegistry &registry)
{
    // Stays empty when no main window is open, so the wheel window is still opened but handed no
    // counts.
    QList<RankedNumber> counts;
    if (MainWindow *main = registry.find<MainWindow>())
        counts = wheelFrequencyCounts(main->scanController()->result());
    if (auto *wheels = registry.open<FrmTxt>())
        wheels->takeGraphHandOff(counts);
}

} // namespace nm
