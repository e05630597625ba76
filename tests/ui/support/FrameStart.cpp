/*
 * Waiting helpers that show a window, then poll with QTest until it is exposed, active or fully
 * built.
 */
#include "support/FrameStart.h"

#include "ui/drawdb/MainWindow.h"
#include "ui/frequency/MainScanController.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/BarGraph.h"

#include <QtTest>

namespace nm::test {

bool startFrame(frmMain &frame)
{
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        return false;
    frame.MDIForm_Load();
    const MainWindow *main = frame.mainWindow(false);
    // A frame that opened no main window counts as started.
    return !main || madeAfterFirstPaint(*main);
}

bool showMainWindow(MainWindow &w)
{
    w.show();
    // The build is not awaited when the window never came on screen.
    return QTest::qWaitForWindowExposed(&w) && madeAfterFirstPaint(w);
}

bool madeAfterFirstPaint(const MainWindow &w)
{
    // The hidden pages are made right after the graph's widgets, the
    // combination checker's last.
    return QTest::qWaitFor([&w] { return w.graph()->isBuilt() && w.scanController()->checker(); });
}

bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace nm::test
