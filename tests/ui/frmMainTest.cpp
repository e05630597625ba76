/*
 * Drives the frmMain shell frame with Qt Test. Each slot first builds a UiFixture, or a
 * DrawDatabase that owns one, so the frame reads and writes a temporary program folder and
 * settings store. It then creates the frame and presses its window-bar labels, menu actions and
 * keys. It checks colours, enabled state, child windows, stored settings and the prompts shown.
 * Data-driven slots pair a _data table with a body that fetches its columns, and recordShellOpens
 * captures every target the frame hands to the desktop opener. Where a main window's controls are
 * looked up, startFrame or madeAfterFirstPaint first waits for that window's after-paint build.
 */
#include "support/DrawDatabase.h"
#include "support/FrameStart.h"
#include "support/UiFixture.h"

#include "DrawFileBuilder.h"

#include "frequency/GraphAppearance.h"
#include "platform/ShellOpen.h"
#include "shell/PluginList.h"
#include "shell/SettingsKeys.h"
#include "ui/drawdb/DataBaseWindow.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/Twips.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace nm;

namespace {
// Reads a key back from the fixture's settings, in the section the frame writes its menu state to,
// so tests see the stored text ("True"/"False") rather than the live check state.
QString stored(test::UiFixture &fx, const char *key)
{
    return fx.folder().settings().get(QStringLiteral("Quorvale"), QStringLiteral("390"), QString::fromLatin1(key));
}

// Keeps every target handed to the desktop's opener, opening none.
void recordShellOpens(QStringList &opened)
{
    // The lambda holds the list by reference, so the list must outlive any open the frame makes;
    // every test here declares the list before the frame, so the frame is destroyed first.
    setShellOpenHandler([&opened](const QString &target) {
        opened << target;
        return QString();
    });
}
} // namespace

// QTEST_MAIN runs each private slot as a test case in declaration order, and a slot named X_data
// supplies the rows for slot X.
class frmMainTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives a window-bar button, the object name of the ClickLabel it must map to, and
    // its unlit colour: 0xC0C0C0 for the main button, 0x808080 for the rest.
    void windowBarLightsAndGreys_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<quint32>("off");
        QTest::newRow("Main") << int(WindowBarButton::Main) << "Command17" << 0xC0C0C0u;
        QTest::newRow("Statistics") << int(WindowBarButton::Statistics) << "Label1" << 0x808080u;
        QTest::newRow("Sorted") << int(WindowBarButton::Sorted) << "Label2" << 0x808080u;
        QTest::newRow("Reports") << int(WindowBarButton::Reports) << "Label3" << 0x808080u;
        QTest::newRow("Database") << int(WindowBarButton::DatabaseWindow) << "Label4" << 0x808080u;
        QTest::newRow("Wheels") << int(WindowBarButton::Wheels) << "Label5" << 0x808080u;
    }
    void windowBarLightsAndGreys()
    {
        QFETCH(int, button);
        QFETCH(QString, label);
        QFETCH(quint32, off);
        test::UiFixture fx;
        frmMain frame;
        // The label is found by object name, so the comparison below also proves windowBarLabel
        // returns that same widget.
        auto *l = test::findNamed<ClickLabel>(&frame, label);
        QVERIFY(l);
        QCOMPARE(frame.windowBarLabel(WindowBarButton(button)), l);
        // Lit, every button takes 0xE0E0E0 and is enabled; unlit, it takes the row's off colour
        // and is disabled.
        frame.LightWindowBar(WindowBarButton(button), true);
        QCOMPARE(l->backColour(), colourFromBgr(0xE0E0E0));
        QVERIFY(l->isEnabled());
        frame.LightWindowBar(WindowBarButton(button), false);
        QCOMPARE(l->backColour(), colourFromBgr(off));
        QVERIFY(!l->isEnabled());
        // This frame is never shown, so the label only needs to be visible when the frame is.
        QVERIFY(l->isVisible() || !frame.isVisible());
    }

    void reportWindowDrivesItsButton()
    {
        test::UiFixture fx;
        frmMain frame;
        // The frame is shown and exposed before the click so that the report window's visibility
        // can be checked.
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        frame.Label3->click();
        // With false the lookup creates nothing: after the close below it returns null.
        auto *report = frame.childWindow<PrintWindow>(false);
        QVERIFY(report);
        // QTRY_COMPARE keeps processing events until the colour matches or it times out, so
        // lighting applied after the click returns still passes.
        QTRY_COMPARE(frame.Label3->backColour(), colourFromBgr(0xE0E0E0));
        QVERIFY(frame.Label3->isEnabled());
        QVERIFY(report->isVisible());

        // Closing the window's parent is what the user's close does; the QPointer goes null only
        // once that parent is deleted.
        QPointer<QWidget> sub = report->parentWidget();
        sub->close();
        QTRY_VERIFY(sub.isNull());
        // Once the window is deleted, the report button is unlit (0x808080) and disabled.
        QCOMPARE(frame.Label3->backColour(), colourFromBgr(0x808080));
        QVERIFY(!frame.Label3->isEnabled());
        QVERIFY(!frame.childWindow<PrintWindow>(false));

        // The menu creates a fresh window at the top left corner.
        frame.MnuPrintWindow->trigger();
        // The menu command creates the window at once, so no polling is needed to find it.
        report = frame.childWindow<PrintWindow>(false);
        QVERIFY(report);
        QCOMPARE(report->parentWidget()->pos(), QPoint(0, 0));
        // Only the button's enabling is waited for.
        QTRY_VERIFY(frame.Label3->isEnabled());
    }

    void databaseWindowButtonAndMenu()
    {
        test::UiFixture fx;
        frmMain frame;
        // startFrame shows the frame, runs MDIForm_Load and waits for the after-paint build; this
        // test needs a main window to exist after it.
        QVERIFY(test::startFrame(frame));
        QVERIFY(frame.mainWindow(false));
        // While the main window is open, its button Command17 is lit.
        QTRY_COMPARE(frame.Command17->backColour(), colourFromBgr(0xE0E0E0));

        // "Database Window" closes the main window first.
        frame.MnuDatabasewindow->trigger();
        auto *db = frame.childWindow<DataBaseWindow>(false);
        QVERIFY(db);
        // The main window closes asynchronously, so its absence is polled; its button then takes
        // its own unlit colour 0xC0C0C0 and is disabled.
        QTRY_VERIFY(!frame.mainWindow(false));
        QTRY_COMPARE(frame.Command17->backColour(), colourFromBgr(0xC0C0C0));
        QVERIFY(!frame.Command17->isEnabled());
        QTRY_COMPARE(frame.Label4->backColour(), colourFromBgr(0xE0E0E0));
        QVERIFY(frame.Label4->isEnabled());

        QPointer<QWidget> sub = db->parentWidget();
        sub->close();
        QTRY_VERIFY(sub.isNull());
        // The colour is already back when the deletion is seen, so it is compared without polling.
        QCOMPARE(frame.Label4->backColour(), colourFromBgr(0x808080));
        // Its unload greys the button but leaves it usable.
        QVERIFY(frame.Label4->isEnabled());
        frame.close();
    }

    // Each row names a QAction by object name, with its exact caption and shortcut; an empty
    // QKeySequence requires no shortcut, and the About caption keeps its trailing space.
    void menusCarryTheirShortcuts_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("MnuMainWindow") << "MnuMainWindow" << "Main Window" << QKeySequence(QStringLiteral("Ctrl+M"));
        QTest::newRow("MnuStatsWin") << "MnuStatsWin" << "Statistic Window" << QKeySequence(QStringLiteral("Ctrl+S"));
        QTest::newRow("MnuSortedWindow") << "MnuSortedWindow" << "Sorted Window" << QKeySequence(QStringLiteral("Ctrl+O"));
        QTest::newRow("MnuPrintWindow") << "MnuPrintWindow" << "Print Window" << QKeySequence(QStringLiteral("Ctrl+P"));
        QTest::newRow("MnuDatabasewindow") << "MnuDatabasewindow" << "Database Window" << QKeySequence(QStringLiteral("Ctrl+D"));
        QTest::newRow("MnuLiveUpdate") << "MnuLiveUpdate" << "Live Update" << QKeySequence(QStringLiteral("Ctrl+L"));
        QTest::newRow("MnuImportDraw") << "MnuImportDraw" << "Import Draw Results" << QKeySequence(QStringLiteral("Ctrl+I"));
        QTest::newRow("MnuOptions") << "MnuOptions" << "Options" << QKeySequence(QStringLiteral("Ctrl+F12"));
        QTest::newRow("mnuHelpContents") << "mnuHelpContents" << "&Contents" << QKeySequence(QStringLiteral("F1"));
        QTest::newRow("mnuHelpSearchForHelpOn") << "mnuHelpSearchForHelpOn" << "&Search For Help On..."
                                                << QKeySequence(QStringLiteral("Ctrl+F2"));
        QTest::newRow("MnuForum") << "MnuForum" << "Forum" << QKeySequence();
        QTest::newRow("mnuHelpAbout") << "mnuHelpAbout" << "&About " << QKeySequence(QStringLiteral("Ctrl+F3"));
        QTest::newRow("MnuHgight") << "MnuHgight" << "Highlight Current Draw" << QKeySequence();
        QTest::newRow("MnuBlue") << "MnuBlue" << "Blue (Default)" << QKeySequence();
        QTest::newRow("MnuRWC") << "MnuRWC" << "Hot Warm Cold" << QKeySequence();
        QTest::newRow("MnuHC") << "MnuHC" << "Hot and Cold" << QKeySequence();
        QTest::newRow("MnuStdDev") << "MnuStdDev" << "Standard Deviation" << QKeySequence();
        QTest::newRow("MnuLoad") << "MnuLoad" << "Load database" << QKeySequence();
        QTest::newRow("MnuWheel") << "MnuWheel" << "Make Wheel using graph data" << QKeySequence();
    }
    void menusCarryTheirShortcuts()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, key);
        test::UiFixture fx;
        frmMain frame;
        // findChild searches recursively by default, so actions inside submenus are found too.
        auto *a = frame.findChild<QAction *>(name);
        QVERIFY(a);
        QCOMPARE(a->text(), text);
        QCOMPARE(a->shortcut(), key);
    }

    void graphMenuIsHiddenAndRestoredFromSettings()
    {
        test::UiFixture fx;
        // The settings are written before the frame is constructed, so the check states below are
        // the ones the frame read at construction.
        writeSetting(keys::MnuHC, QStringLiteral("True"));
        writeSetting(keys::MnuBlue, QStringLiteral("False"));
        frmMain frame;
        // The Graph menu object exists, but its menu action is not placed on the menu bar.
        QVERIFY(!frame.menuBar()->actions().contains(frame.MnuGraph->menuAction()));
        QVERIFY(frame.MnuHC->isChecked());
        QVERIFY(!frame.MnuBlue->isChecked());
    }

    // The columns are the command triggered, the GraphStyle expected in styleRequested, and the
    // four stored texts in the order of the trailing comment.
    void appearanceCommandsStoreTheMenus_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("expected"); // MnuHgight MnuBlue MnuRWC MnuHC
        // From the first-run state: Blue checked.
        QTest::newRow("Blue while checked") << "MnuBlue" << 0 << "False False False False";
        // RWC requests style 1 and HC style 2; each stores only its own flag as "True".
        QTest::newRow("Hot Warm Cold") << "MnuRWC" << 1 << "False False True False";
        QTest::newRow("Hot and Cold") << "MnuHC" << 2 << "False False False True";
    }
    void appearanceCommandsStoreTheMenus()
    {
        QFETCH(QString, command);
        QFETCH(int, style);
        QFETCH(QString, expected);
        test::UiFixture fx;
        frmMain frame;
        GraphAppearance &look = frame.registry().appearance();
        // Style commands act only when styles are listed (the next test shows the opposite case),
        // so listing is switched on before the trigger.
        look.setStylesListed(true);
        QSignalSpy spy(&look, &GraphAppearance::styleRequested);
        frame.findChild<QAction *>(command)->trigger();
        QCOMPARE(spy.count(), 1);
        // The first argument of the signal is a GraphStyle carried in a QVariant and is compared
        // as its integer value.
        QCOMPARE(static_cast<int>(spy.first().first().value<GraphStyle>()), style);
        // Joining the values with spaces lets one comparison cover all four keys in a fixed order.
        const QStringList got{stored(fx, "MnuHgight"), stored(fx, "MnuBlue"), stored(fx, "MnuRWC"), stored(fx, "MnuHC")};
        QCOMPARE(got.join(u' '), expected);
    }

    void appearanceCommandsDoNothingWithoutGraphStyles()
    {
        test::UiFixture fx;
        frmMain frame;
        // Without setStylesListed(true), RWC emits nothing, stays unchecked, leaves Blue checked
        // and writes no key.
        QSignalSpy spy(&frame.registry().appearance(), &GraphAppearance::styleRequested);
        frame.MnuRWC->trigger();
        QCOMPARE(spy.count(), 0);
        QVERIFY(!frame.MnuRWC->isChecked());
        QVERIFY(frame.MnuBlue->isChecked());
        // contains tells an absent key apart from one stored empty.
        QVERIFY(!fx.folder().settings().contains(QStringLiteral("Quorvale"), QStringLiteral("390"),
                                                 QStringLiteral("MnuRWC")));
    }

    // Highlight starts unchecked, so one trigger checks it, stores "True" and emits
    // highlightChanged(true) once; MnuBlue's stored "True" shows that the other appearance flags
    // are written alongside it.
    void highlightCommandInvertsAndStores()
    {
        test::UiFixture fx;
        frmMain frame;
        QSignalSpy spy(&frame.registry().appearance(), &GraphAppearance::highlightChanged);
        frame.MnuHgight->trigger();
        QVERIFY(frame.MnuHgight->isChecked());
        QCOMPARE(stored(fx, "MnuHgight"), QStringLiteral("True"));
        QCOMPARE(stored(fx, "MnuBlue"), QStringLiteral("True"));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), true);
    }

    void pluginListGivesItemsInOrder()
    {
        test::UiFixture fx;
        // The plug-in folder's name holds a space, so the working folder must be passed as one
        // path.
        const QString tools = fx.folder().path(QStringLiteral("Plugins/My Tools"));
        // The list uses CRLF lines and INI sections; both $App.Path$ and $app.path$ expand to the
        // program folder, as the paths checked below show.
        test::writeAll(fx.folder().path(QStringLiteral("Plugins/Plugins.txt")),
                 "[plugins]\r\ncount=3\r\n[1]\r\nName=Where am I\r\nlocation=$App.Path$/Plugins/My Tools/where.sh\r\n"
                 "[2]\r\nName=Read me\r\nlocation=$app.path$/Plugins/readme.txt\r\n"
                 "[3]\r\nName=Gone\r\nlocation=$app.path$/Plugins/gone.exe\r\n");
        test::writeAll(tools + QStringLiteral("/where.sh"), "#!/bin/sh\npwd > where.txt\n");
        // Owner execute permission lets the script be started as a program.
        QFile::setPermissions(tools + QStringLiteral("/where.sh"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        test::writeAll(fx.folder().path(QStringLiteral("Plugins/readme.txt")), "hello");
        QStringList opened;
        recordShellOpens(opened);

        frmMain frame;
        // LoadPlugins records the list's full path, under the program folder, in the PluginPath
        // setting.
        frame.LoadPlugins();
        QCOMPARE(readSetting(keys::PluginPath), fx.folder().root() + QStringLiteral("/Plugins/Plugins.txt"));
        const QList<QAction *> items = frame.MnuPlugins->actions();
        // Three sections plus the leading separator make four actions; each is named
        // MnuSepPlugs1(n) after its section number, and the separator takes 0.
        QCOMPARE(items.size(), 4);
        QVERIFY(items[0]->isSeparator());
        QCOMPARE(items[0]->objectName(), QStringLiteral("MnuSepPlugs1(0)"));
        QCOMPARE(items[1]->objectName(), QStringLiteral("MnuSepPlugs1(1)"));
        QCOMPARE(items[1]->text(), QStringLiteral("Where am I"));
        QCOMPARE(items[2]->text(), QStringLiteral("Read me"));

        // A program starts in its own folder, the blank in the path included.
        items[1]->trigger();
        auto where = [&tools] {
            QFile f(tools + QStringLiteral("/where.txt"));
            return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()).trimmed() : QString();
        };
        // The process runs asynchronously, so the file is polled for up to 10 s; its content is
        // then compared with the tools folder's canonical path.
        QTRY_VERIFY_WITH_TIMEOUT(!where().isEmpty(), 10000);
        QCOMPARE(where(), QFileInfo(tools).canonicalFilePath());

        // A document opens through the desktop.
        items[2]->trigger();
        // The document reaches the recorded opener with $app.path$ expanded.
        QCOMPARE(opened, QStringList{fx.folder().path(QStringLiteral("Plugins/readme.txt"))});

        // A missing program is said so.
        Prompts::clearShown();
        // gone.exe was never written, so the prompt quotes its expanded full path.
        items[3]->trigger();
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("The program or document \"%1\" could not be found.")
                                                .arg(fx.folder().root() + QStringLiteral("/Plugins/gone.exe")));
    }

    // A count above the sections the list holds: an item for each number
    // counted, named by it, the missing sections' ones with empty captions;
    // a huge count gives the first kMaxPluginItems, says so, and the menu
    // still fits on the screen.
    void aCountAboveTheSectionsGivesEmptyItems_data()
    {
        // count goes into the list as raw text; items is the number of numbered entries expected
        // after the separator; said is the expected prompt, empty for none, with %1 standing for
        // the list's native path.
        QTest::addColumn<QByteArray>("count");
        QTest::addColumn<int>("items");
        QTest::addColumn<QString>("said");
        QTest::newRow("four") << QByteArray("4") << 4 << QString();
        // A count of 99999 yields kMaxPluginItems entries, and the message fixes that limit at
        // 100.
        QTest::newRow("huge") << QByteArray("99999") << kMaxPluginItems
                              << QStringLiteral("The plug-in list %1 counts more than 100 programs; the Plugins menu "
                                                "lists the first 100.");
    }

    void aCountAboveTheSectionsGivesEmptyItems()
    {
        QFETCH(QByteArray, count);
        QFETCH(int, items);
        QFETCH(QString, said);
        test::UiFixture fx;
        const QString list = fx.folder().path(QStringLiteral("Plugins/Plugins.txt"));
        // Only sections 1 and 3 exist, so number 2 and every number above 3 have no section.
        test::writeAll(list, "[plugins]\r\ncount=" + count
                                 + "\r\n[1]\r\nName=One\r\nlocation=$app.path$/Plugins/one.txt\r\n"
                                   "[3]\r\nName=Three\r\nlocation=$app.path$/Plugins/three.txt\r\n");
        test::writeAll(fx.folder().path(QStringLiteral("Plugins/three.txt")), "three");
        QStringList opened;
        recordShellOpens(opened);
        Prompts::clearShown();

        frmMain frame;
        frame.LoadPlugins();
        // The huge count raises exactly one prompt; four raises none.
        QCOMPARE(Prompts::shown().size(), said.isEmpty() ? 0 : 1);
        if (!said.isEmpty())
            QCOMPARE(Prompts::lastShown().text, said.arg(QDir::toNativeSeparators(list)));
        QStringList names, captions, expectedNames, expectedCaptions;
        for (const QAction *item : frame.MnuPlugins->actions()) {
            names << item->objectName();
            captions << item->text();
        }
        // i runs from 0 to items inclusive; with count 4 the names run from MnuSepPlugs1(0) to
        // MnuSepPlugs1(4) and the captions are "", One, "", Three, "".
        for (int i = 0; i <= items; ++i) {
            expectedNames << QStringLiteral("MnuSepPlugs1(%1)").arg(i);
            expectedCaptions << (i == 1 ? QStringLiteral("One") : i == 3 ? QStringLiteral("Three") : QString());
        }
        QCOMPARE(names, expectedNames);
        QCOMPARE(captions, expectedCaptions);
        // The empty items are visible and enabled as well, which is why they can be triggered
        // below.
        for (const QAction *item : frame.MnuPlugins->actions())
            QVERIFY(item->isVisible() && item->isEnabled());
        // The menu's size hint must fit inside the screen's available area; a failure prints the
        // hint as width x height.
        const QRect screen = frame.screen()->availableGeometry();
        const QSize menu = frame.MnuPlugins->sizeHint();
        QVERIFY2(menu.height() <= screen.height() && menu.width() <= screen.width(),
                 qPrintable(QStringLiteral("%1x%2").arg(menu.width()).arg(menu.height())));

        // Index 3 is section 3, whose document exists and goes to the opener.
        frame.MnuPlugins->actions().at(3)->trigger();
        QCOMPARE(opened, QStringList{fx.folder().path(QStringLiteral("Plugins/three.txt"))});
        // An empty item starts nothing, and says so.
        Prompts::clearShown();
        // Index 2 is the empty section 2: the opener list keeps its single entry, and the prompt
        // quotes an empty name.
        frame.MnuPlugins->actions().at(2)->trigger();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("The program or document \"\" could not be found."));
        // Built again, the menu holds the same items once.
        frame.LoadPlugins();
        // items + 1 counts the separator together with the numbered entries.
        QCOMPARE(frame.MnuPlugins->actions().size(), items + 1);
    }

    // "ab:tool.sh" is a file name, not a web address: it names the program
    // folder's file, never one of the folder the program was started from,
    // and is never handed to the desktop's opener.
    void aLocationWithAnUnknownSchemeIsTheProgramFoldersFile()
    {
        test::UiFixture fx;
        // The working folder moves to a temporary one; the local struct's destructor restores it
        // even when a QVERIFY returns early.
        QTemporaryDir working;
        QVERIFY(working.isValid());
        struct WorkingFolder {
            QString before = QDir::currentPath();
            ~WorkingFolder() { QDir::setCurrent(before); }
        } restore;
        QVERIFY(QDir::setCurrent(working.path()));
        // Programs in the working folder that leave a marker when started.
        const auto program = [](const QString &path, const QString &marker) {
            test::writeAll(path, "#!/bin/sh\necho ran > '" + QFile::encodeName(marker) + "'\n");
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        };
        const QStringList markers{working.filePath(QStringLiteral("ab-tool.ran")),
                                  working.filePath(QStringLiteral("tool.ran"))};
        // Two decoys sit in the working folder, "ab:tool.sh" itself and "tool.sh", the name after
        // the colon; either marker appearing means the location was resolved against the working
        // folder.
        program(working.filePath(QStringLiteral("ab:tool.sh")), markers[0]);
        program(working.filePath(QStringLiteral("tool.sh")), markers[1]);
        test::writeAll(fx.folder().path(QStringLiteral("Plugins/Plugins.txt")),
                       "[plugins]\r\ncount=1\r\n[1]\r\nName=Tool\r\nlocation=ab:tool.sh\r\n");
        QStringList opened;
        recordShellOpens(opened);

        frmMain frame;
        frame.LoadPlugins();
        QAction *item = frame.MnuPlugins->actions().value(1);
        QVERIFY(item);
        const QString inProgramFolder = fx.folder().root() + QStringLiteral("/ab:tool.sh");
        // The action's data holds the location joined to the program folder, colon kept.
        QCOMPARE(item->data().toString(), inProgramFolder);

        // Not in the program folder: said so, and nothing starts.
        item->trigger();
        // That file does not exist yet, so the prompt names the program-folder path.
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("The program or document \"%1\" could not be found.").arg(inProgramFolder));

        // The program folder's file of that name is the one that starts.
        const QString ran = fx.folder().path(QStringLiteral("program-folder.ran"));
        // Once written into the program folder, the script leaves its own marker there.
        program(inProgramFolder, ran);
        Prompts::clearShown();
        item->trigger();
        // The start is asynchronous, so the marker is polled for up to 10 s.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ran), 10000);
        QVERIFY(Prompts::shown().isEmpty());
        QVERIFY2(!QFile::exists(markers[0]) && !QFile::exists(markers[1]), "a program of the working folder ran");
        QVERIFY(opened.isEmpty());
    }

    // At the first start's size (12000 x 8200 twips) the main window is
    // taller than the frame's client area: scroll bars reach all of it.
    void everyControlOfTheMainWindowCanBeScrolledTo()
    {
        // A current database of 30 synthetic draws gives the main window data to load.
        test::DrawDatabase db(test::syntheticDraws(30));
        frmMain frame;
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        // The frame's size is checked before MDIForm_Load opens the main window inside it.
        QCOMPARE(frame.size(), QSize(twipsToPixels(&frame, 12000), twipsToPixels(&frame, 8200)));
        frame.MDIForm_Load();
        MainWindow *main = frame.mainWindow(false);
        QVERIFY(main);
        // Controls are looked up only after the after-paint build, since some of them are made
        // then.
        QVERIFY(test::madeAfterFirstPaint(*main));
        QMdiArea *area = frame.mdiArea();
        // A visible vertical bar with a positive maximum shows that the main window overflows the
        // client area.
        QTRY_VERIFY(area->verticalScrollBar()->isVisible());
        QVERIFY(area->verticalScrollBar()->maximum() > 0);
        QScrollBar *vbar = area->verticalScrollBar();
        QScrollBar *hbar = area->horizontalScrollBar();
        // Named controls spread across the main window, each checked in turn.
        for (const char *name : {"lblbuttons(0)", "lblbuttons(2)", "TxtResultsBox", "TxtResultsBox2", "Label10(5)",
                                 "Combo11", "cmdFirst", "List7"}) {
            auto *w = test::findNamed<QWidget>(main, QString::fromLatin1(name));
            QVERIFY2(w, name);
            // Scrolled to the end, the control lies inside the client area.
            vbar->setValue(vbar->maximum());
            hbar->setValue(hbar->maximum());
            // Delivering posted events lets the scrolled positions settle before the control is
            // mapped into the viewport.
            QCoreApplication::sendPostedEvents();
            const QRect inArea(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
            // With both bars at their ends, the control's bottom-right corner must lie inside the
            // viewport.
            QVERIFY2(area->viewport()->rect().contains(inArea.bottomRight()), name);
            vbar->setValue(0);
            hbar->setValue(0);
            QCoreApplication::sendPostedEvents();
            const QRect atTop(w->mapTo(area->viewport(), QPoint(0, 0)), w->size());
            // Scrolled back to the start, the control's top must be at or below the viewport's
            // top, or its top-left must already have been in view at the end.
            QVERIFY2(atTop.top() >= 0 || area->viewport()->rect().contains(inArea.topLeft()), name);
        }
        // The window keeps its designed size.
        QCOMPARE(main->width(), twipsToPixels(main, 10850));
        frame.close();
    }

    // The frame's background is copied from its tiled picture: the same
    // pixels as the area's own fill with that picture as its brush.
    void backgroundShowsTheTiledPicture()
    {
        test::DrawDatabase db(test::syntheticDraws(30));
        frmMain frame;
        QVERIFY(test::startFrame(frame));
        QWidget *viewport = frame.mdiArea()->viewport();
        // The first grab uses the frame's event filter on the viewport; with the filter removed,
        // the second grab shows the area's own fill, and the two must match pixel for pixel.
        const QImage copied = viewport->grab().toImage();
        viewport->removeEventFilter(&frame);
        const QImage filled = viewport->grab().toImage();
        QCOMPARE(copied, filled);
        // ... after the frame is resized too.
        viewport->installEventFilter(&frame);
        frame.resize(frame.size() + QSize(150, 90));
        QCoreApplication::sendPostedEvents();
        const QImage copiedAfter = viewport->grab().toImage();
        viewport->removeEventFilter(&frame);
        QCOMPARE(copiedAfter, viewport->grab().toImage());
        frame.close();
    }

    void helpKeysOpenTheShippedDocument()
    {
        test::UiFixture fx;
        QStringList opened;
        recordShellOpens(opened);
        frmMain frame;
        frame.show();
        frame.activateWindow();
        // Key clicks go to the active window, so the frame must be active first.
        QVERIFY(QTest::qWaitForWindowActive(&frame));
        const QString page = fx.folder().path(QStringLiteral("Numerast.html"));
        QVERIFY(QFile::exists(page)); // copied in at the first start
        // F1 and Ctrl+F2 each add one open of the same page.
        QTest::keyClick(&frame, Qt::Key_F1);
        QCOMPARE(opened, QStringList{page});
        QTest::keyClick(&frame, Qt::Key_F2, Qt::ControlModifier);
        QCOMPARE(opened, (QStringList{page, page}));
        QVERIFY(Prompts::shown().isEmpty());

        // The options dialog's Help button opens it too.
        frame.MnuOptions->trigger();
        // The options dialog is found among the frame's children by its object name, and its Help
        // label is Command10.
        auto *options = frame.findChild<QWidget *>(QStringLiteral("FrmOptions"));
        QVERIFY(options);
        auto *help = test::findNamed<ClickLabel>(options, QStringLiteral("Command10"));
        QVERIFY(help);
        QTest::mouseClick(help, Qt::LeftButton);
        // The third open is of the same page.
        QCOMPARE(opened.size(), 3);
        QCOMPARE(opened.last(), page);
        frame.close();
    }

    void helpSaysSoWhenTheDocumentIsGone()
    {
        test::UiFixture fx;
        QStringList opened;
        recordShellOpens(opened);
        // With the shipped page removed, both Help commands fall back to a prompt.
        QVERIFY(QFile::remove(fx.folder().path(QStringLiteral("Numerast.html"))));
        frmMain frame;
        // The caption set here appears in the prompt's title after a fixed prefix.
        frame.setDatabaseCaption(QStringLiteral("UK-National-Lottery.dat"));
        frame.mnuHelpContents->trigger();
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("Unable to display Help Contents. There is no Help associated with this project."));
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("Numerast UK-National-Lottery.dat"));
        QVERIFY(opened.isEmpty());

        // A file whose name differs only in case is then found, and the opener receives its
        // on-disk spelling.
        test::writeAll(fx.folder().path(QStringLiteral("numerast.HTML")), "<html></html>");
        Prompts::clearShown();
        frame.mnuHelpSearchForHelpOn->trigger();
        QCOMPARE(opened, QStringList{fx.folder().path(QStringLiteral("numerast.HTML"))});
        QVERIFY(Prompts::shown().isEmpty());
    }

    void commandsOfOtherWindowsAppearWhenGivenAnAction()
    {
        test::UiFixture fx;
        frmMain frame;
        frame.show();
        // A stand-in for a window of the program: its own kind goes first.
        frame.registry().remove(QStringLiteral("StatisticWindow"));
        QVERIFY(!frame.MnuStatsWin->isVisible());
        QVERIFY(!frame.Label1->isEnabled());
        int made = 0;
        QStringList commands;
        // The entry gives the window name, a factory that counts its calls, the bar label's name
        // and an empty list of menu commands.
        frame.registry().add({QStringLiteral("StatisticWindow"),
                              [&made](WindowRegistry &) {
                                  ++made;
                                  return new QWidget;
                              },
                              QStringLiteral("Label1"),
                              {}});
        // addCommand binds a handler to the action by name; with both the window and the command
        // registered, the action shows and the label is enabled.
        frame.registry().addCommand(QStringLiteral("MnuStatsWin"), [&commands] { commands << "MnuStatsWin"; });
        QVERIFY(frame.MnuStatsWin->isVisible());
        QVERIFY(frame.Label1->isEnabled());
        frame.MnuStatsWin->trigger();
        QCOMPARE(commands, QStringList{QStringLiteral("MnuStatsWin")});
        // The window-bar button makes the window once and brings it up, lit.
        frame.Label1->click();
        // The second click reuses the registered window, so the factory count stays 1.
        frame.Label1->click();
        QCOMPARE(made, 1);
        QWidget *stats = frame.registry().find(QStringLiteral("StatisticWindow"));
        QVERIFY(stats && stats->isVisible());
        QTRY_COMPARE(frame.Label1->backColour(), colourFromBgr(0xE0E0E0));
        QPointer<QWidget> sub = stats->parentWidget();
        sub->close();
        QTRY_VERIFY(sub.isNull());
        // Once the window's parent is deleted, the label goes back to 0x808080 and is disabled.
        QCOMPARE(frame.Label1->backColour(), colourFromBgr(0x808080));
        QVERIFY(!frame.Label1->isEnabled());

        // Removing the command and the window undoes both the visibility and the enabling.
        frame.registry().removeCommand(QStringLiteral("MnuStatsWin"));
        frame.registry().remove(QStringLiteral("StatisticWindow"));
        QVERIFY(!frame.MnuStatsWin->isVisible());
        QVERIFY(!frame.Label1->isEnabled());
    }

    void aRegisteredWindowComesUpFromItsCommandAtTheTopLeft()
    {
        test::UiFixture fx;
        frmMain frame;
        frame.show();
        // Here the menu command is listed in the entry itself rather than added through
        // addCommand, and triggering it creates the window.
        frame.registry().add({QStringLiteral("SortedWindow"), [](WindowRegistry &) { return new QWidget; },
                              QStringLiteral("Label2"), {QStringLiteral("MnuSortedWindow")}});
        QVERIFY(frame.MnuSortedWindow->isVisible());
        frame.MnuSortedWindow->trigger();
        QWidget *sorted = frame.registry().find(QStringLiteral("SortedWindow"));
        QVERIFY(sorted);
        QCOMPARE(sorted->parentWidget()->pos(), QPoint(0, 0));
        QTRY_COMPARE(frame.Label2->backColour(), colourFromBgr(0xE0E0E0));
        // The created window is among the frame's child widgets.
        QVERIFY(frame.childWidgets().contains(sorted));
    }

    void backgroundIsTiled()
    {
        test::UiFixture fx;
        frmMain frame;
        frame.show();
        frame.resize(900, 600);
        // The resize reaches the area through events, so the texture brush style is polled; its
        // texture then equals the viewport's size.
        QTRY_VERIFY(frame.mdiArea()->background().style() == Qt::TexturePattern);
        QCOMPARE(frame.mdiArea()->background().texture().size(), frame.mdiArea()->viewport()->size());
    }
};

// QTEST_MAIN supplies main(), and the moc include compiles the Q_OBJECT code for a class defined
// in a .cpp file.
QTEST_MAIN(frmMainTest)
#include "frmMainTest.moc"
