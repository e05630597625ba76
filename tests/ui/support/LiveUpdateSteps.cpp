/*
 * Steps the update wizard by clicking its cmdNext button and reads its progress from that button's
 * enabled state and caption.
 */
#include "support/LiveUpdateSteps.h"

#include "support/UiFixture.h"

#include "ui/import/frmLiveUpdate.h"

#include <QPushButton>
#include <QtTest>

namespace nm::test {
namespace {

QPushButton *nextButton(frmLiveUpdate &wizard)
{
    return findNamed<QPushButton>(&wizard, QStringLiteral("cmdNext"));
}

} // namespace

bool connectLiveUpdate(frmLiveUpdate &wizard)
{
    QPushButton *next = nextButton(wizard);
    // Two clicks pass steps 2 and 3; the connection gets up to 20 s to re-enable the button.
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(next, Qt::LeftButton);
    if (!QTest::qWaitFor([next] { return next->isEnabled(); }, 20000))
        return false;
    // A re-enabled button that does not read "Finish" means the wizard connected.
    return next->text() != QStringLiteral("Finish");
}

bool liveUpdateEnded(frmLiveUpdate &wizard)
{
    const QPushButton *next = nextButton(wizard);
    return next->isEnabled() && next->text() == QStringLiteral("Finish");
}

bool waitForLiveUpdateEnd(frmLiveUpdate &wizard, int milliseconds)
{
    return QTest::qWaitFor([&wizard] { return liveUpdateEnded(wizard); }, milliseconds);
}

} // namespace nm::test
