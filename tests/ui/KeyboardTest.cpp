/*
 * Qt Test cases that drive the program's windows from the keyboard: a label that acts as a button,
 * Return on the splash, Tab through the main window to Scan, which Tab stops are visible, and
 * Escape on the import wizard. Before each case `init` turns the tips off, and `cleanup` puts
 * every startup value back to its default so one case's changes do not reach the next. The helpers
 * find the frame among the top-level widgets, bring up an active main window, and send Tab the way
 * the window system does.
 */
#include "support/DrawDatabase.h"
#include "support/FrameStart.h"
#include "support/MainWindowProbe.h"
#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "shell/StartupValues.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/frequency/MainScanController.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/LabelButton.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>

using namespace nm;

namespace {
// Returns the first frmMain among the top-level widgets, or null if there is none; this lets a
// case reach a frame it did not create itself, such as the one the splash opens.
frmMain *theFrame()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<frmMain *>(w))
            return f;
    return nullptr;
}

// The frame shown and active with its main window, which becomes active and
// makes the rest of its widgets after its first paint; null when it does not.
MainWindow *activeMainWindow(frmMain &frame)
{
    // Load runs only after the frame is shown and active; the main window is then taken from the
    // frame.
    if (!test::showActive(frame))
        return nullptr;
    frame.MDIForm_Load();
    MainWindow *main = frame.mainWindow(false);
    // Any failed step returns null, so the caller's QVERIFY fails instead of the caller
    // dereferencing a window that never came up.
    if (!main || !QTest::qWaitFor([main] { return main->isActiveWindow(); }) || !test::madeAfterFirstPaint(*main))
        return nullptr;
    return main;
}

// One Tab as the window system sends it: the release goes to the control
// that has the focus by then.
void pressTab(QWidget *main)
{
    // Falls back to the main window when nothing holds the focus yet, for example before the first
    // Tab.
    QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget() : main;
    QTest::keyPress(from, Qt::Key_Tab);
    // The focus widget is read again here and `from` is not reused, because the press has already
    // moved the focus on.
    QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : from, Qt::Key_Tab);
}
} // namespace

class KeyboardTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { startupValues().ShowTips = false; }
    void cleanup() { startupValues() = StartupValues{}; }

    // A label used as a button fires on the keys a button fires on, and
    // only while enabled; a click does not take the focus from an entry box.
    void labelButtonKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("clicks");
        // Return, Enter and Space each expect one click, a letter expects none, and a disabled
        // button expects none even for Return.
        QTest::newRow("Return") << int(Qt::Key_Return) << true << 1;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << true << 1;
        QTest::newRow("A") << int(Qt::Key_A) << true << 0;
        QTest::newRow("Return while disabled") << int(Qt::Key_Return) << false << 0;
    }
    void labelButtonKeys()
    {
        QFETCH(int, key);
        QFETCH(bool, enabled);
        QFETCH(int, clicks);
        QWidget window;
        auto *box = new QLineEdit(&window);
        ClickLabel *button = labelButton(&window, QStringLiteral("Command1"), QStringLiteral("Apply"));
        button->move(0, 40);
        QVERIFY(test::showActive(window));
        // Tab focus only: the button can be reached by Tab, but a click must not take the focus,
        // and the mouse check at the end relies on that.
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        box->setFocus();
        // Reaching the button with Tab from the box shows that it sits in the tab chain.
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(button));
        button->setEnabled(enabled);
        // The spy is made after the enabled state is set, so it counts only the clicks caused by
        // the key.
        QSignalSpy clicked(button, &ClickLabel::clicked);
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(clicked.count(), clicks);

        // The button is enabled again, so the mouse check runs the same way in every row,
        // including the disabled one.
        button->setEnabled(true);
        box->setFocus();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
    }

    void returnOnTheSplashStartsTheProgram()
    {
        test::DrawDatabase db(test::syntheticDraws(30));
        // The QPointer becomes null once the splash is deleted, and that is how the case sees that
        // the program has started.
        QPointer<frmSplash> splash = new frmSplash(Settings(db.fx.folder().settings()));
        splash->Form_Load();
        splash->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(splash));
        // Command2 holds the focus as the splash opens, so Return goes to it without any Tab.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(splash->Command2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(splash.isNull());
        // The splash creates the frame and no pointer to it is held here, so the frame is found
        // among the top-level widgets and then closed and deleted.
        frmMain *frame = theFrame();
        QVERIFY(frame);
        frame->close();
        delete frame;
    }

    void tabReachesScanAndReturnScans()
    {
        test::DrawDatabase db(test::syntheticDraws(40));
        frmMain frame;
        MainWindow *main = activeMainWindow(frame);
        QVERIFY(main);
        ClickLabel *scan = test::ui(main).CmdScan;
        QVERIFY(scan);
        // The count is capped at 200 Tabs, so a focus chain that never reaches Scan fails the case
        // instead of looping forever.
        for (int tabs = 0; QApplication::focusWidget() != scan && tabs < 200; ++tabs)
            pressTab(main);
        QVERIFY2(QApplication::focusWidget() == scan, "Tab never reached Scan");
        QVERIFY(scan->hasFocus());
        QTest::keyClick(scan, Qt::Key_Return);
        // A scan can take a while, so the wait allows 30 seconds; a positive draw count afterwards
        // shows that Return really started one.
        QTRY_VERIFY_WITH_TIMEOUT(!main->scanController()->scanning(), 30000);
        QVERIFY(main->scanController()->result().drawsCounted > 0);
        frame.close();
    }

    // Tab goes round the main window's controls, each one the user can see
    // (none smaller than 4 x 4 px); the graph's focus button, a single
    // pixel, is left out, yet still takes the focus while the graph's scroll
    // bar is dragged.
    void tabLandsOnlyOnControlsInSight()
    {
        test::DrawDatabase db(test::syntheticDraws(40));
        frmMain frame;
        MainWindow *main = activeMainWindow(frame);
        QVERIFY(main);
        QList<QWidget *> stops;
        QStringList tiny;
        // The loop stops at the first widget seen a second time, which is one full round, or when
        // no widget has the focus; 300 Tabs are the upper bound.
        for (int tabs = 0; tabs < 300; ++tabs) {
            pressTab(main);
            QWidget *at = QApplication::focusWidget();
            if (!at || stops.contains(at))
                break; // round once
            stops << at;
            // Only controls inside the main window are checked for size; the frame's own widgets
            // are left out.
            if (main->isAncestorOf(at) && (at->width() < 4 || at->height() < 4))
                tiny << QStringLiteral("%1 (%2 x %3 px)").arg(at->objectName()).arg(at->width()).arg(at->height());
        }
        // More than 10 stops inside the main window show that the round covered the window itself
        // and not only the frame.
        QVERIFY(std::count_if(stops.begin(), stops.end(), [main](QWidget *w) { return main->isAncestorOf(w); }) > 10);
        QVERIFY2(tiny.isEmpty(), qPrintable(tiny.join(QStringLiteral(", "))));

        auto *bar = test::findNamed<QScrollBar>(main, QStringLiteral("HBar"));
        QVERIFY(bar && bar->maximum() > bar->minimum());
        // Moving the slider while it is held down and then releasing it acts like a drag;
        // afterwards the focus must be on Command1.
        bar->setSliderDown(true);
        bar->setSliderPosition(bar->minimum() + 1);
        bar->setSliderDown(false);
        QCOMPARE(QApplication::focusWidget(), test::findNamed<QWidget>(main, QStringLiteral("Command1")));
        frame.close();
    }

    void escapeClosesTheImportWizard()
    {
        test::DrawDatabase db(test::syntheticDraws(30));
        frmMain frame;
        QVERIFY(test::showActive(frame));
        frame.MnuImportDraw->trigger();
        // The wizard is looked up by name in the frame's registry; the QPointer lets the case
        // notice if the wizard is deleted.
        QPointer<QWidget> wizard = frame.registry().find(QStringLiteral("FrmImportWizard"));
        QVERIFY(wizard);
        QTRY_VERIFY(wizard->isVisible());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && wizard->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Escape);
        // Either deleted or hidden counts as closed, but the registry must no longer list the
        // wizard in either case.
        QTRY_VERIFY(wizard.isNull() || !wizard->isVisible());
        QVERIFY(!frame.registry().find(QStringLiteral("FrmImportWizard")));
        frame.close();
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot in turn, with each `_data` slot
// supplying the rows for its case.
QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
