#include "support/FrameStart.h"

#include "ui/shell/frmMain.h"

#include <QtTest>

namespace nm::test {

bool startFrame(frmMain &frame)
{
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        return false;
    frame.MDIForm_Load();
    return true;
}

bool showActive(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace nm::test
