#include "support/DrawDatabase.h"
#include "support/FrameStart.h"

#include "DrawFileBuilder.h"
#include "shell/SettingsKeys.h"
#include "shell/StartupValues.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/registry/WindowRegistry.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/ProgramIcon.h"
#include "ui/widgets/Prompts.h"
#include "ui/shell/frmAbout.h"
#include "ui/widgets/Twips.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QtTest>

#include <functional>

using namespace nm;

namespace {

using Route = std::function<void(frmMain &)>;

// A route is a name of a window bar button, a frame command (menu item or
// shortcut), a button of another window or a hand-off.
struct RouteCase {
    const char *route;
    const char *window; // object name of the window it opens
    Route open;
};

void clickBar(frmMain &frame, const char *button)
{
    auto *label = frame.findChild<ClickLabel *>(QString::fromLatin1(button));
    QVERIFY(label);
    label->setEnabled(true);
    label->click();
}

void trigger(frmMain &frame, const char *action)
{
    auto *a = frame.findChild<QAction *>(QString::fromLatin1(action));
    QVERIFY(a);
    a->trigger();
}

void clickIn(frmMain &frame, const char *window, const char *button)
{
    QWidget *w = frame.registry().show(QString::fromLatin1(window));
    QVERIFY(w);
    auto *label = w->findChild<ClickLabel *>(QString::fromLatin1(button));
    QVERIFY2(label, button);
    label->click();
}

QList<RouteCase> routes()
{
    return {
        {"bar Main", "MainWindow", [](frmMain &f) { clickBar(f, "Command17"); }},
        {"bar Statistics", "StatisticWindow", [](frmMain &f) { clickBar(f, "Label1"); }},
        {"bar Sorted", "SortedWindow", [](frmMain &f) { clickBar(f, "Label2"); }},
        {"bar Reports", "PrintWindow", [](frmMain &f) { clickBar(f, "Label3"); }},
        {"bar Database Window", "DataBaseWindow", [](frmMain &f) { clickBar(f, "Label4"); }},
        {"bar Wheels", "FrmTxt", [](frmMain &f) { clickBar(f, "Label5"); }},
        {"menu Main Window", "MainWindow", [](frmMain &f) { trigger(f, "MnuMainWindow"); }},
        {"menu Statistic Window", "StatisticWindow", [](frmMain &f) { trigger(f, "MnuStatsWin"); }},
        {"menu Sorted Window", "SortedWindow", [](frmMain &f) { trigger(f, "MnuSortedWindow"); }},
        {"menu Print Window", "PrintWindow", [](frmMain &f) { trigger(f, "MnuPrintWindow"); }},
        {"menu Database Window", "DataBaseWindow", [](frmMain &f) { trigger(f, "MnuDatabasewindow"); }},
        {"menu Live Update", "frmLiveUpdate", [](frmMain &f) { trigger(f, "MnuLiveUpdate"); }},
        {"menu Import Draw Results", "FrmImportWizard", [](frmMain &f) { trigger(f, "MnuImportDraw"); }},
        {"graph menu Load database", "DataBaseWindow", [](frmMain &f) { trigger(f, "MnuLoad"); }},
        {"graph menu Make Wheel", "FrmTxt", [](frmMain &f) { trigger(f, "MnuWheel"); }},
        {"database Create New", "FrmNewDB", [](frmMain &f) { clickIn(f, "DataBaseWindow", "Command11"); }},
        {"database Import", "FrmImportWizard", [](frmMain &f) { clickIn(f, "DataBaseWindow", "Command13"); }},
        {"database Connect", "FrmGetDatabases",
         [](frmMain &f) {
             Prompts::setNextAnswer(Prompts::Answer::Yes);
             clickIn(f, "DataBaseWindow", "Command3");
         }},
        {"report hand-off", "PrintWindow",
         [](frmMain &f) { PrintWindow::send(f.registry(), Report{QStringLiteral("T"), QStringLiteral("Text"), {}}); }},
    };
}

QMdiSubWindow *frameOf(QWidget *w)
{
    return w ? qobject_cast<QMdiSubWindow *>(w->parentWidget()) : nullptr;
}

} // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { startupValues().ShowTips = false; }
    void cleanup() { startupValues() = StartupValues{}; }

    // At the first start's size every route puts the window's title bar in
    // the visible client area, and the frame's scroll bars reach the rest.
    void everyRouteShowsTheWindow_data()
    {
        QTest::addColumn<int>("index");
        const QList<RouteCase> all = routes();
        for (int i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].route) << i;
    }
    void everyRouteShowsTheWindow()
    {
        QFETCH(int, index);
        const RouteCase route = routes().at(index);
        test::DrawDatabase db(test::syntheticDraws(60));
        // A server the transfers could reach, though nothing answers there.
        writeSetting(keys::DatabaseListServerHost, QStringLiteral("127.0.0.1"));
        writeSetting(keys::DatabaseListServerPort, QStringLiteral("9"));
        writeSetting(keys::LiveUpdateServerHost, QStringLiteral("127.0.0.1"));
        writeSetting(keys::LiveUpdateServerPort, QStringLiteral("9"));
        frmMain frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QCOMPARE(frame.size(), QSize(twipsToPixels(&frame, 12000), twipsToPixels(&frame, 8200)));
        frame.MDIForm_Load();
        QMdiArea *area = frame.mdiArea();
        // The user has scrolled the client area before choosing the route.
        QTRY_VERIFY(area->verticalScrollBar()->maximum() > 0);
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());

        const bool wasOpen = frame.registry().find(QString::fromLatin1(route.window)) != nullptr;
        route.open(frame);
        QCoreApplication::sendPostedEvents();
        QWidget *window = frame.registry().find(QString::fromLatin1(route.window));
        QMdiSubWindow *sub = frameOf(window);
        QVERIFY2(sub, route.window);
        QTRY_VERIFY(sub->isVisible());
        QCoreApplication::sendPostedEvents();

        // A new window's title bar starts at the visible corner of the client
        // area, wherever it was scrolled to; one that was open already stays
        // where it was, within reach of the scroll bars.
        const QRect viewport = area->viewport()->rect();
        const int titleHeight = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        auto titleInSight = [&] {
            const QRect placed = sub->geometry();
            return viewport.contains(placed.topLeft()) && placed.top() + titleHeight <= viewport.bottom();
        };
        const QString where = QStringLiteral("%1 at (%2, %3)")
                                  .arg(QString::fromLatin1(route.window))
                                  .arg(sub->geometry().x())
                                  .arg(sub->geometry().y());
        // (A window closed on the way, as Live Update closes the main window,
        // lets the area scroll back when it goes, which moves the new window
        // down by as much: still in sight.)
        if (!wasOpen) {
            QTest::qWait(20);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY2(sub->geometry().left() == 0 && titleInSight(), qPrintable(where));
        }
        QScrollBar *h = area->horizontalScrollBar();
        QScrollBar *v = area->verticalScrollBar();
        h->setValue(h->minimum());
        v->setValue(v->minimum());
        QCoreApplication::sendPostedEvents();
        QVERIFY2(titleInSight(), qPrintable(where));

        // Scrolled to the far corner, its far corner is in sight too.
        h->setValue(h->maximum());
        v->setValue(v->maximum());
        QCoreApplication::sendPostedEvents();
        QVERIFY2(viewport.adjusted(0, 0, 1, 1).contains(sub->geometry().bottomRight()), qPrintable(where));
        frame.close();
    }

    // With no server configured, Connect and Live Update say so and open
    // nothing; the main window stays.
    void noServerOpensNothing_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("message");
        const QList<RouteCase> all = routes();
        for (int i = 0; i < all.size(); ++i) {
            const QString route = QString::fromLatin1(all[i].route);
            if (route == QStringLiteral("database Connect"))
                QTest::newRow(all[i].route) << i
                                            << "No server is configured for the list of database files (the "
                                               "setting DatabaseListServerHost is empty).";
            if (route == QStringLiteral("menu Live Update"))
                QTest::newRow(all[i].route)
                    << i << "No live update server is configured (the setting LiveUpdateServerHost is empty).";
        }
    }
    void noServerOpensNothing()
    {
        QFETCH(int, index);
        QFETCH(QString, message);
        const RouteCase route = routes().at(index);
        test::DrawDatabase db(test::syntheticDraws(30));
        frmMain frame;
        QVERIFY(test::startFrame(frame));
        Prompts::clearShown();
        route.open(frame);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(Prompts::lastShown().text, message);
        QVERIFY(!frame.registry().find(QString::fromLatin1(route.window)));
        QVERIFY(!frame.findChild<QWidget *>(QString::fromLatin1(route.window)));
        QVERIFY(frame.mainWindow(false));
        frame.close();
    }

    // One icon of the program's own on the frame, every window in it and the about box.
    void everyWindowShowsTheProgramIcon()
    {
        test::DrawDatabase db(test::syntheticDraws(30));
        const QImage icon = programIcon().pixmap(32, 32).toImage();
        QVERIFY(!icon.isNull());
        auto same = [&icon](const QIcon &i) { return !i.isNull() && i.pixmap(32, 32).toImage() == icon; };
        frmMain frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(same(frame.windowIcon()));
        for (const QString &name : frame.registry().kindNames()) {
            QWidget *w = frame.registry().show(name);
            QVERIFY2(w, qPrintable(name));
            QVERIFY2(same(w->windowIcon()), qPrintable(name));
            QVERIFY2(same(frameOf(w)->windowIcon()), qPrintable(name));
        }
        frmAbout about(&frame);
        QVERIFY(same(about.windowIcon()));
        QCOMPARE(about.picIcon->pixmap().toImage(), programIcon().pixmap(48, 48).toImage());
        frame.close();
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
