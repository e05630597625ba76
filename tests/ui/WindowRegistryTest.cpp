/*
 * Checks the window registry that the frame opens its windows through. Kinds are registered with a
 * factory, a name and command names, and a window is made only on first use. It is then found by
 * name or type until it is closed, after which the next use makes a new one. Commands can be added
 * and removed on their own, each change signalled. The registry also holds the one graph
 * appearance, whose scheme and marks are seen globally and saved to its settings.
 */
#include "support/UiFixture.h"

#include "frequency/GraphAppearance.h"
#include "shell/Report.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/registry/WindowRegistry.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

using namespace nm;

namespace {
// A window that counts how often it was made, as a new kind of window would.
WindowRegistry::Kind countedKind(const QString &name, int *made)
{
    // The factory bumps the caller's counter on each call, so a test can tell a window made anew
    // from one handed back. The last entry makes the kind answer to the command MnuOpen plus its
    // name.
    return {name,
            [made](WindowRegistry &) {
                ++*made;
                return new QWidget;
            },
            {},
            {QStringLiteral("MnuOpen") + name}};
}
} // namespace

class WindowRegistryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aKindIsMadeOnceAndFoundByName()
    {
        test::UiFixture fx;
        WindowRegistry registry;
        int made = 0;
        registry.add(countedKind(QStringLiteral("SortedWindow"), &made));
        QVERIFY(registry.knows(QStringLiteral("SortedWindow")));
        // Registering a kind makes nothing: find stays empty until show or open is called, and
        // open of an unregistered name gives null.
        QVERIFY(!registry.find(QStringLiteral("SortedWindow")));
        QVERIFY(!registry.open(QStringLiteral("NoSuchWindow")));

        QWidget *w = registry.show(QStringLiteral("SortedWindow"));
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("SortedWindow"));
        QVERIFY(w->isVisible());
        QCOMPARE(registry.open(QStringLiteral("SortedWindow")), w);
        // Running the kind's command while its window is open reuses that window, so the factory
        // count stays at one.
        QVERIFY(registry.runCommand(QStringLiteral("MnuOpenSortedWindow")));
        QCOMPARE(made, 1);
        QCOMPARE(registry.openWindows(), QList<QWidget *>{w});

        // Closing releases it; the next use makes a new one.
        QSignalSpy closed(&registry, &WindowRegistry::closed);
        QPointer<QWidget> gone = w;
        // The window is deleted later rather than inside close, hence the QPointer polled until it
        // clears.
        QVERIFY(registry.close(w));
        QTRY_VERIFY(gone.isNull());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(closed.first().first().toString(), QStringLiteral("SortedWindow"));
        QVERIFY(registry.openWindows().isEmpty());
        registry.open(QStringLiteral("SortedWindow"));
        QCOMPARE(made, 2);
        qDeleteAll(registry.openWindows());
    }

    void aWindowReachesTheReportSinkThroughTheRegistry()
    {
        test::UiFixture fx;
        WindowRegistry registry;
        registry.add(PrintWindow::kind());
        QVERIFY(registry.hasCommand(QStringLiteral("MnuPrintWindow")));
        QCOMPARE(registry.kindOfButton(QStringLiteral("Label3"))->name, QStringLiteral("PrintWindow"));
        PrintWindow *w = PrintWindow::send(registry, {QStringLiteral("Title"), QStringLiteral("a\r\nb"),
                                                      QStringLiteral("Suggested")});
        QVERIFY(w);
        QCOMPARE(registry.find<PrintWindow>(), w);
        QCOMPARE(w->reportText(), QStringLiteral("a\r\nb"));
        QCOMPARE(w->suggestedName(), QStringLiteral("Suggested"));
        // A report without a suggestion keeps the one there was.
        w->showReport({QStringLiteral("Other"), QStringLiteral("c"), QString()});
        // An empty suggested name in a later report leaves the earlier one in place, while the
        // title still changes.
        QCOMPARE(w->suggestedName(), QStringLiteral("Suggested"));
        QCOMPARE(w->reportTitle(), QStringLiteral("Other"));
        delete w;
    }

    void commandsComeAndGo()
    {
        test::UiFixture fx;
        WindowRegistry registry;
        QSignalSpy changed(&registry, &WindowRegistry::commandsChanged);
        int runs = 0;
        registry.addCommand(QStringLiteral("MnuLiveUpdate"), [&runs] { ++runs; });
        QVERIFY(registry.hasCommand(QStringLiteral("MnuLiveUpdate")));
        QVERIFY(registry.runCommand(QStringLiteral("MnuLiveUpdate")));
        QCOMPARE(runs, 1);
        registry.removeCommand(QStringLiteral("MnuLiveUpdate"));
        QVERIFY(!registry.runCommand(QStringLiteral("MnuLiveUpdate")));
        // One commandsChanged for the add and one for the remove; running the command in between
        // emits none.
        QCOMPARE(changed.count(), 2);
    }

    void theGraphLookHasOneOwner()
    {
        test::UiFixture fx;
        WindowRegistry registry;
        GraphAppearance &look = registry.appearance();
        QSignalSpy highlight(&look, &GraphAppearance::highlightChanged);
        look.setScheme(kThreeColourScheme);
        QCOMPARE(look.scheme(), kThreeColourScheme);
        // Setting the scheme on the registry's appearance is seen by the free function
        // graphColours as well.
        QCOMPARE(graphColours(), kThreeColourScheme);

        QVERIFY(!look.twoBands());
        look.setStyle(GraphStyle::ColdAndHot);
        QVERIFY(look.twoBands());
        look.setStyle(GraphStyle::ColdWarmHot);
        GraphMenuState marks = look.marks();
        marks.MnuHCChecked = true;
        marks.MnuHgightChecked = true;
        // With ColdWarmHot and both marks checked, twoBands holds again and setMarks reports a
        // change. highlightChanged fires once over the scheme, style and mark changes, and the
        // marks are read back from the registry's settings.
        QVERIFY(look.setMarks(marks));
        QVERIFY(look.twoBands());
        QCOMPARE(highlight.count(), 1);
        QVERIFY(loadGraphMenuState(registry.settings()).MnuHCChecked);
    }
};

QTEST_MAIN(WindowRegistryTest)
#include "WindowRegistryTest.moc"
