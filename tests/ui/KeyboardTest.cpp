#include "support/DrawDatabase.h"
#include "support/FrameStart.h"
#include "support/MainWindowProbe.h"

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
#include <QSignalSpy>
#include <QtTest>

using namespace nm;

namespace {
frmMain *theFrame()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<frmMain *>(w))
            return f;
    return nullptr;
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
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(button));
        button->setEnabled(enabled);
        QSignalSpy clicked(button, &ClickLabel::clicked);
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(clicked.count(), clicks);

        button->setEnabled(true);
        box->setFocus();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
    }

    void returnOnTheSplashStartsTheProgram()
    {
        test::DrawDatabase db(test::syntheticDraws(30));
        QPointer<frmSplash> splash = new frmSplash(Settings(db.fx.folder().settings()));
        splash->Form_Load();
        splash->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(splash));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(splash->Command2));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(splash.isNull());
        frmMain *frame = theFrame();
        QVERIFY(frame);
        frame->close();
        delete frame;
    }

    void tabReachesScanAndReturnScans()
    {
        test::DrawDatabase db(test::syntheticDraws(40));
        frmMain frame;
        QVERIFY(test::showActive(frame));
        frame.MDIForm_Load();
        MainWindow *main = frame.mainWindow(false);
        QVERIFY(main);
        QTRY_VERIFY(main->isActiveWindow());
        ClickLabel *scan = test::ui(main).CmdScan;
        QVERIFY(scan);
        int tabs = 0;
        while (QApplication::focusWidget() != scan && tabs < 200) {
            QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget() : main;
            // As the window system sends them: the release goes to the
            // control that has the focus by then.
            QTest::keyPress(from, Qt::Key_Tab);
            QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : from, Qt::Key_Tab);
            ++tabs;
        }
        QVERIFY2(QApplication::focusWidget() == scan, "Tab never reached Scan");
        QVERIFY(scan->hasFocus());
        QTest::keyClick(scan, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!main->scanController()->scanning(), 30000);
        QVERIFY(main->scanController()->result().drawsCounted > 0);
        frame.close();
    }

    void escapeClosesTheImportWizard()
    {
        test::DrawDatabase db(test::syntheticDraws(30));
        frmMain frame;
        QVERIFY(test::showActive(frame));
        frame.MnuImportDraw->trigger();
        QPointer<QWidget> wizard = frame.registry().find(QStringLiteral("FrmImportWizard"));
        QVERIFY(wizard);
        QTRY_VERIFY(wizard->isVisible());
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus && wizard->isAncestorOf(focus));
        QTest::keyClick(focus, Qt::Key_Escape);
        QTRY_VERIFY(wizard.isNull() || !wizard->isVisible());
        QVERIFY(!frame.registry().find(QStringLiteral("FrmImportWizard")));
        frame.close();
    }
};

QTEST_MAIN(KeyboardTest)
#include "KeyboardTest.moc"
