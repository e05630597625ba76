/*
 * Qt Test cases for the main window's frequency scan, which counts how often each number was drawn
 * and shows the counts on labels, bar cells and result texts; the cases compare those against
 * counts worked out by hand. Each case builds a World, a program folder whose database holds the
 * given draws, with tips off and the range-change question on. It then shows a MainWindow, calls
 * Form_Activate, and drives the scan either by clicking Scan or by calling the controller's
 * handlers directly. The program's questions go through Prompts: a case answers them in advance
 * with setNextAnswer and reads them back with shown or lastShown after clearShown. Further cases
 * cover the weekday filter, graph styles, the start-draw box, the row editor during a many-slice
 * scan, printing, saved view files and the combination checker.
 */
#include "support/DrawDatabase.h"
#include "support/FrameStart.h"
#include "FiveDraws.h"
#include "support/MainWindowProbe.h"
#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "drawdb/DrawFile.h"
#include "FileBytes.h"
#include "drawdb/DrawModel.h"
#include "frequency/FrequencyReports.h"
#include "frequency/GraphColours.h"
#include "shell/SettingsKeys.h"
#include "shell/StartupValues.h"
#include "shell/Weekdays.h"
#include "shell/Win1252.h"
#include "ui/drawdb/DrawEntryPanel.h"
#include "ui/drawdb/MainWindow.h"
#include "ui/frequency/CombinationCheckerPanel.h"
#include "ui/frequency/GraphLayoutPanel.h"
#include "ui/frequency/GraphOptionsPanel.h"
#include "ui/frequency/MainScanController.h"
#include "ui/frequency/ResultsPanel.h"
#include "ui/frequency/ScanFilterPanel.h"
#include "ui/reporting/DirectorySort.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/shell/frmMain.h"
#include "ui/widgets/BarCell.h"
#include "ui/widgets/BarGraph.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/SliceDriver.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>

using namespace nm;

namespace {

// The database file name is also the start of the saved view file's name and of the report's
// suggested name.
const QString kDatabase = QStringLiteral("UK-National-Lottery.dat");

using test::fiveDraws;

// The counts of the five draws, all days.
QMap<int, int> fiveDrawCounts()
{
    // Numbers left out of the map read as 0 through QMap::value, and the checks over numbers 1 to
    // 99 rely on that.
    QMap<int, int> counts;
    for (int n : {1, 2, 3, 6, 10, 12})
        counts[n] = 3;
    for (int n : {4, 5})
        counts[n] = 2;
    for (int n : {7, 8, 9, 11, 13, 14, 15, 18, 20, 21, 30, 40, 49})
        counts[n] = 1;
    return counts;
}

// A program folder whose current database holds the draws, with the tips
// off and the range-change question on.
struct World : test::DrawDatabase {
    // Both values are set each time a World is made, so every case starts with them whatever the
    // previous case left behind.
    explicit World(const QVector<DrawRecord> &draws) : DrawDatabase(draws, kDatabase)
    {
        startupValues().ShowTips = false;
        startupValues().PromptOnRangeChange = true;
    }
};

MainScanController *scanOf(MainWindow &w)
{
    return w.scanController();
}

// Presses Scan and waits until the walk has ended.
void scan(MainWindow &w)
{
    // The scan is started by a real mouse click, so the button's own handler runs.
    QTest::mouseClick(test::ui(w).CmdScan, Qt::LeftButton);
    // Polls until the controller stops scanning, so a walk of one slice and a walk of many slices
    // both end here.
    QTRY_VERIFY(!scanOf(w)->scanning());
}

// A widget of the window, found by its name.
template <class T> T *named(MainWindow &w, const QString &name)
{
    return test::findNamed<T>(&w, name);
}

QLabel *countLabel(MainWindow &w, int n)
{
    // Count labels are named Label2(n) after the number they show; for example, Label2(7) shows
    // how often 7 was drawn.
    return test::findNamed<QLabel>(&w, QStringLiteral("Label2(%1)").arg(n));
}

int questionsTitled(const QString &title)
{
    // Counts only the prompts recorded since the last Prompts::clearShown, which is why the cases
    // clear the record before the scan they check.
    int n = 0;
    for (const Prompts::Shown &s : Prompts::shown())
        n += s.title == title ? 1 : 0;
    return n;
}

} // namespace

class MainScanTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fiveDrawsCountOnTheBarsTwiceAlike()
    {
        World world(fiveDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        QVERIFY(test::ui(w).CmdScan);
        QCOMPARE(test::ui(w).CmdScan->objectName(), QStringLiteral("CmdScan"));
        QCOMPARE(test::ui(w).CmdScan->text(), QStringLiteral("Scan"));

        QTest::mouseClick(test::ui(w).CmdScan, Qt::LeftButton);
        // The caption becomes Stop at once, before the walk ends, so Scan doubles as its stop
        // button while a scan runs.
        QCOMPARE(test::ui(w).CmdScan->text(), QStringLiteral("Stop"));
        QVERIFY(!test::ui(w).Check1->isChecked());
        QTRY_VERIFY(!scanOf(w)->scanning());

        const QMap<int, int> expected = fiveDrawCounts();
        // The second pass follows a Yes to the new-scan question and must show the same figures,
        // so a second scan replaces the counts instead of adding to them (number 1 stays at 3, not
        // 6).
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(test::ui(w).CmdScan->text(), QStringLiteral("Scan"));
            for (int n = 1; n < 100; ++n) {
                QCOMPARE(countLabel(w, n)->text(), QString::number(expected.value(n)));
                QCOMPARE(w.graph()->value(n), static_cast<float>(expected.value(n)));
            }
            QCOMPARE(scanOf(w)->result().drawsCounted, 5);
            // Entry boxes on the last counted draw, every bar scaled to the top count.
            QCOMPARE(test::entryBoxTexts(w), (QStringList{"3", "6", "9", "12", "15", "18", "21", "Sat", "15/01/05"}));
            // Every bar is scaled to 3, the highest count among the five draws.
            QCOMPARE(w.graph()->maximum(1), 3.0f);
            QVERIFY(named<ClickLabel>(w, "lblbuttons(2)")->isEnabled());
            QVERIFY(test::ui(w).cmdFirst->isEnabled());
            QVERIFY(scanOf(w)->results()->resultsText().startsWith(
                QStringLiteral("Numerast ball frequency results from the 01/01/05 to the 15/01/05\r\n\r\n"
                               "01 has appeard 003 times in 5 draws, avarage appearance = 1.6 Draws.\r\n")));
            if (pass == 0) {
                // The scan is complete: a new one is asked for first.
                Prompts::clearShown();
                Prompts::setNextAnswer(Prompts::Answer::Yes);
                scan(w);
                // A complete scan makes the next Scan ask exactly once before counting again.
                QCOMPARE(questionsTitled(kNewScanTitle), 1);
                QCOMPARE(Prompts::shown().first().text, kNewScanText);
            }
        }

        // No to the question leaves everything as it was, buttons usable.
        Prompts::setNextAnswer(Prompts::Answer::No);
        // After No the counts stay as they were; number 1 still reads 3.
        scan(w);
        QCOMPARE(test::ui(w).CmdScan->text(), QStringLiteral("Scan"));
        QCOMPARE(countLabel(w, 1)->text(), QStringLiteral("3"));
        QVERIFY(test::ui(w).cmdFirst->isEnabled());
    }

    void barCellsTellWhatTheyShowAsProperties()
    {
        World world(fiveDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        // ProgressBar1(n) is the bar cell for number n; before a scan its value is 0.
        QObject *cell = test::findNamed(&w, QStringLiteral("ProgressBar1(1)"));
        QVERIFY(cell);
        QCOMPARE(cell->property("value").toFloat(), 0.0f);
        scan(w);
        // After the scan, number 1's cell holds 3, its count in the five draws.
        QCOMPARE(cell->property("value").toFloat(), 3.0f);
        QCOMPARE(cell->property("maximum").toFloat(), 3.0f); // every bar scaled to the top count
        QCOMPARE(cell->property("border").toInt(), 0);
        QCOMPARE(cell->property("barColour").value<QColor>(), colourFromBgr(kBgrBlue));
        QCOMPARE(cell->property("backColour").value<QColor>(), colourFromBgr(kBgrWhite));
        // A screen reader hears the number and its count.
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(cell);
        QVERIFY(reader);
        // The accessible name joins the number and its count with a colon, so number 1 drawn three
        // times reads "1: 3".
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("1: 3"));
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("3"));
    }

    void resetClearsTheScanSoTheNextScanCountsEachDrawOnce()
    {
        World world(fiveDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        scan(w);
        QCOMPARE(scanOf(w)->result().drawsCounted, 5);
        // Reset empties the result, so the next Scan neither asks the new-scan question nor adds
        // to old counts: the draw count is 5, not 10.
        w.entry()->CmdReset_Click();
        QVERIFY(scanOf(w)->result().empty());
        Prompts::clearShown();
        scan(w);
        QCOMPARE(questionsTitled(kNewScanTitle), 0);
        QCOMPARE(scanOf(w)->result().drawsCounted, 5);
        QCOMPARE(countLabel(w, 1)->text(), QStringLiteral("3"));
    }

    void saturdayCountsThreeDraws()
    {
        World world(fiveDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        ScanFilterPanel *filter = scanOf(w)->scanFilter();
        // Every entry hands the scan the weekday it shows, as a value.
        auto *days = named<QComboBox>(w, "Combo7");
        // Each row of Combo7 is chosen in turn, and the filter must hold the weekday whose text
        // matches that row.
        for (int row = 0; row < days->count(); ++row) {
            days->setCurrentIndex(row);
            QCOMPARE(weekdayChoiceText(filter->filter().weekday), days->itemText(row));
        }
        named<QComboBox>(w, "Combo7")->setCurrentText(QStringLiteral("Saturday"));
        // The click handler is called directly after the text is set, so the filter takes the new
        // day.
        filter->Combo7_Click();
        scan(w);
        // Three of the five draws fall on a Saturday; 1 is drawn twice in them, 2 once and 13
        // never.
        QCOMPARE(scanOf(w)->result().drawsCounted, 3);
        QCOMPARE(countLabel(w, 1)->text(), QStringLiteral("2"));
        QCOMPARE(countLabel(w, 2)->text(), QStringLiteral("1"));
        QCOMPARE(countLabel(w, 13)->text(), QStringLiteral("0"));
        QCOMPARE(named<QLabel>(w, "LabFilterCount")->text(), QStringLiteral("3"));
        QVERIFY(scanOf(w)->results()->resultsText().contains(QStringLiteral("01 has appeard 002 times in 3 draws")));
    }

    void sevenMostAndLeastCommonAndBands()
    {
        World world(fiveDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        scan(w);
        // The least-common list holds numbers never drawn, the lowest of them first: 16, 17, 19
        // and so on.
        QCOMPARE(named<QLabel>(w, "TxtResultsBox2")->text(),
                 QStringLiteral("The seven most common to date are  = 06 03 02 12 10 01 05\n"
                                "The seven least common to date are  = 16 17 19 22 23 24 25"));
        GraphOptionsPanel *options = scanOf(w)->graphOptions();
        QTest::mouseClick(test::ui(w).Label5, Qt::LeftButton);
        QCOMPARE(named<QListWidget>(w, "LstGraphStyles")->count(), 3);
        QCOMPARE(named<QListWidget>(w, "LstMainWinSettings")->count(), 24);
        // Under this style, the 28 numbers from 1 to 49 that were never drawn take ranks 1 to 28,
        // the 13 drawn once take 29 to 41, the two drawn twice take 42 and 43, and the six drawn
        // three times take 44 to 49.
        options->SetGraphStyleColdWarmHot();
        // 49 ranked: ranks 1-15 cold, 16-32 warm, 33-49 hot.
        const auto colourOf = [&](int n) { return w.graph()->cell(n)->barColour(); };
        QCOMPARE(colourOf(16), colourFromBgr(kBgrBlue));  // rank 1
        QCOMPARE(colourOf(11), colourFromBgr(kBgrGreen)); // rank 29
        QCOMPARE(colourOf(7), colourFromBgr(kBgrRed));    // rank 41
        QCOMPARE(colourOf(1), colourFromBgr(kBgrRed));

        // "Low to high" changes what the bars show, never the counts.
        named<QListWidget>(w, "LstMainWinSettings")->setCurrentRow(2);
        options->GraphDisplaySettings();
        QCOMPARE(w.graph()->numberLabel(49)->text(), QStringLiteral("6"));
        QCOMPARE(w.graph()->value(49), 3.0f);
        QCOMPARE(scanOf(w)->result().count(49), 1);
        // Going back to "Normal" puts each bar under its own number again: position 49 shows 49
        // with a count of 1.
        named<QListWidget>(w, "LstMainWinSettings")->setCurrentRow(1); // "Normal"
        options->GraphDisplaySettings();
        QCOMPARE(w.graph()->numberLabel(49)->text(), QStringLiteral("49"));
        QCOMPARE(w.graph()->value(49), 1.0f);

        // A left click marks a bar and takes the mark off again; "Refresh Graph" clears every mark.
        GraphLayoutPanel *layout = scanOf(w)->graphLayout();
        // Each left click on a bar switches its border between 1 and 0.
        layout->ProgressBar1_MouseDown(7, Qt::LeftButton, {});
        QCOMPARE(w.graph()->border(7), 1);
        layout->ProgressBar1_MouseDown(7, Qt::LeftButton, {});
        QCOMPARE(w.graph()->border(7), 0);
        // Two bars are marked before Refresh, so clearing more than one mark is checked, and every
        // cell from 0 to 99 must be visible afterwards.
        layout->ProgressBar1_MouseDown(7, Qt::LeftButton, {});
        layout->ProgressBar1_MouseDown(30, Qt::LeftButton, {});
        named<QListWidget>(w, "LstMainWinSettings")->setCurrentRow(0); // "Refresh Graph"
        options->GraphDisplaySettings();
        for (int n = 0; n < 100; ++n) {
            QCOMPARE(w.graph()->border(n), 0);
            QVERIFY(w.graph()->cell(n)->isVisible());
        }
    }

    void clickingAStyleAppliesItOnce()
    {
        World world(fiveDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        // Clicking Label5 opens the graph options; before any choice the style is Standard (Blue)
        // and the colours are kBlueScheme.
        QTest::mouseClick(test::ui(w).Label5, Qt::LeftButton);
        scanOf(w)->graphOptions();
        QListWidget *styles = named<QListWidget>(w, "LstGraphStyles");
        QCOMPARE(styles->currentItem()->text(), QStringLiteral("Standard (Blue)"));
        QCOMPARE(graphColours(), kBlueScheme);
        Prompts::clearShown();
        // The click lands on the centre of the second row through the list's viewport, as a user's
        // click would, so the style is applied by the list's own handling of the click.
        QTest::mouseClick(styles->viewport(), Qt::LeftButton, {}, styles->visualItemRect(styles->item(1)).center());
        QCOMPARE(styles->currentItem()->text(), QStringLiteral("Cold, Warm & Hot"));
        QCOMPARE(graphColours(), kThreeColourScheme);
        // Before a scan the options have nothing to show, and say so once.
        QCOMPARE(Prompts::shown().size(), 1);
        QCOMPARE(Prompts::shown().first().text, kNoGraphDataMessage);
    }

    void rangeChangeAskedOnceAndYesRestartsTheCount()
    {
        // Draws 1 to 198 use numbers up to 49; draw 199 and the four after it include 50, which is
        // the change the range question is about.
        QVector<DrawRecord> draws = test::syntheticDraws(198, 49);
        draws << test::makeDraw({1, 2, 3, 4, 5, 50}, 9, QStringLiteral("Sat"), QStringLiteral("01/01/06"));
        for (int i = 0; i < 4; ++i)
            draws << test::makeDraw({6, 7, 8, 9, 10, 50}, 11, QStringLiteral("Wed"), QStringLiteral("04/01/06"));
        World world(draws);
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        Prompts::clearShown();
        Prompts::setNextAnswer(Prompts::Answer::Yes);
        scan(w);
        QCOMPARE(questionsTitled(kRangeChangeTitle), 1);
        QCOMPARE(Prompts::shown().first().text, kRangeChangeText);
        // Yes switches to a range scan that starts at draw 199, the first draw with 50.
        QVERIFY(named<QRadioButton>(w, "OpScanRange")->isChecked());
        QCOMPARE(named<QLineEdit>(w, "TxtStartDrawAt(0)")->text(), QStringLiteral("199"));
        // The counts start again at the draw that changed the rules.
        QCOMPARE(scanOf(w)->result().drawsCounted, 5);
        QCOMPARE(countLabel(w, 50)->text(), QStringLiteral("5"));
        QCOMPARE(countLabel(w, 1)->text(), QStringLiteral("1"));
        QCOMPARE(countLabel(w, 49)->text(), QStringLiteral("0"));
        // The question is turned off once it has been asked.
        QVERIFY(!startupValues().PromptOnRangeChange);
    }

    void hoverTellsHowOftenANumberWasDrawn()
    {
        QVector<DrawRecord> draws;
        for (int k = 1; k <= 1234; ++k)
            draws << test::makeDraw({1, 2, 3, 4, 5, k <= 131 ? 7 : 6}, 8, QStringLiteral("Sat"), QStringLiteral("01/01/05"));
        World world(draws);
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        scan(w);
        BarCell *bar = w.graph()->cell(7);
        // A move at (2, 2) lies inside the bar, so the bar's hover text is filled in.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), bar->mapToGlobal(QPointF(2, 2)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &move);
        QCOMPARE(named<QLabel>(w, "TxtGraph")->text(),
                 QStringLiteral("7 has been drawn 131 times since the lottery begain.\r\n"
                                "To date 7 has appeared every 9.419 draws\r\n"));
        QCOMPARE(bar->toolTip(), QStringLiteral("Number 7"));
        // The number label's tip, made when a screen reader asks for it.
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(w.graph()->numberLabel(7));
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("7 has appeared 131 times "));

        // A bar without count empties the text.
        QMouseEvent empty(QEvent::MouseMove, QPointF(2, 2), bar->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                          Qt::NoButton, Qt::NoModifier);
        // Number 60 was never drawn, so hovering over its cell clears the text.
        QCoreApplication::sendEvent(w.graph()->cell(60), &empty);
        QCOMPARE(named<QLabel>(w, "TxtGraph")->text(), QString());
    }

    void stopThenScanCarriesOn()
    {
        World world(test::syntheticDraws(3000, 49));
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        // Two direct calls: the first starts the walk and the second stops it before any slice
        // runs, so nothing is counted.
        scanOf(w)->CmdScan_Click();
        scanOf(w)->CmdScan_Click(); // "Stop" before the first slice
        QCOMPARE(test::ui(w).CmdScan->text(), QStringLiteral("Scan"));
        QVERIFY(!scanOf(w)->scanning());
        QCOMPARE(scanOf(w)->result().drawsCounted, 0);
        // Because the stopped scan left an empty result, the next one counts all 3000 draws and
        // asks no question.
        scan(w);
        QCOMPARE(scanOf(w)->result().drawsCounted, 3000);
        QCOMPARE(Prompts::shown().size(), 0);
    }

    // The start-draw box, the highlighted draw line and the scan say the same
    // start draw after a line is picked and after any typing in the box: the
    // box reads the number ("07" is 7), 0 and an empty box are none (no line,
    // the scan counts from draw 1) and a number past the last is the last.
    // A key in the box during a scan ends it and gives the buttons back.
    void startDrawBoxLineAndScanAgree_data()
    {
        QTest::addColumn<bool>("pick");          // line 3 of List7 clicked first
        QTest::addColumn<bool>("duringScan");    // the keys come while a scan runs
        QTest::addColumn<QString>("keys");       // End, Home, Backspace or digits typed
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("line");           // List7's highlighted line, -1 for none
        QTest::addColumn<int>("firstCounted");
        QTest::newRow("a List7 pick") << true << false << "" << "3" << 2 << 3;
        QTest::newRow("07") << true << false << "End Backspace 7" << "7" << 6 << 7;
        QTest::newRow("007") << true << false << "End Backspace 0 0 7" << "7" << 6 << 7;
        QTest::newRow("a zero before the number") << true << false << "Home 0 1" << "13" << 12 << 13;
        QTest::newRow("0") << true << false << "End Backspace" << "0" << -1 << 1;
        // With 20 draws, a box of 99 reads as the last draw, 20.
        QTest::newRow("past the last") << true << false << "End Backspace 99" << "20" << 19 << 20;
        QTest::newRow("past the last, no pick") << false << false << "End 123" << "20" << 19 << 20;
        QTest::newRow("a key during a scan") << true << true << "End Backspace 7" << "7" << 6 << 7;
    }
    void startDrawBoxLineAndScanAgree()
    {
        QFETCH(bool, pick);
        QFETCH(bool, duringScan);
        QFETCH(QString, keys);
        QFETCH(QString, box);
        QFETCH(int, line);
        QFETCH(int, firstCounted);
        World world(test::syntheticDraws(20));
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        // The range option is chosen before any typing, so the start-draw box decides where the
        // scan begins.
        w.Label8_Click();
        QTest::mouseClick(named<QRadioButton>(w, "OpScanRange"), Qt::LeftButton);
        const test::MainWidgets ui = test::ui(w);
        if (pick) {
            const QRect r = ui.List7->visualRect(ui.List7->model()->index(2, 0));
            QTest::mouseClick(ui.List7->viewport(), Qt::LeftButton, {}, r.center());
        }
        if (duringScan) {
            scanOf(w)->CmdScan_Click();
            QVERIFY(scanOf(w)->scanning());
        }
        auto *start = named<QLineEdit>(w, "TxtStartDrawAt(0)");
        const QMap<QString, Qt::Key> keyNamed{
            {"End", Qt::Key_End}, {"Home", Qt::Key_Home}, {"Backspace", Qt::Key_Backspace}};
        // Keys are separated by spaces: End, Home and Backspace are sent as keys, and any other
        // token is typed as text, so "0 0 7" types three digits one at a time.
        for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
            if (keyNamed.contains(key))
                QTest::keyClick(start, keyNamed.value(key));
            else
                QTest::keyClicks(start, key);
        }
        QCOMPARE(start->text(), box);
        QCOMPARE(ui.List7->currentIndex().row(), line);
        // No scan runs, and the buttons say so.
        QVERIFY(!scanOf(w)->scanning());
        QCOMPARE(ui.CmdScan->text(), QStringLiteral("Scan"));
        const QList<QWidget *> buttons{ui.CmdScan, ui.cmdFirst, ui.cmdLast, ui.cmdAdd,
                                       named<ClickLabel>(w, "lblbuttons(2)")};
        for (QWidget *button : buttons)
            QVERIFY2(button->isEnabled(), qPrintable(button->objectName()));
        scan(w);
        // The scan must begin where the box and the line said it would.
        QCOMPARE(scanOf(w)->result().firstDraw, firstCounted);
    }

    // The list of draws follows a scan once, when it ends: its selection,
    // which repaints the whole table, stays put through the slices while the
    // boxes and "Draw Number" show each slice's draw; finished, stopped or
    // failed, the scan then leaves one row selected, the one in the boxes.
    void listFollowsTheScanOnceWhenItEnds_data()
    {
        QTest::addColumn<int>("stopAfterSlice");
        QTest::addColumn<int>("unreadableDraw");
        QTest::newRow("finished") << 0 << 0;
        // "stopped" presses Stop at the fourth progress signal; "failed" makes draw 2000
        // unreadable by giving its sixth ball as 100.
        QTest::newRow("stopped") << 4 << 0;
        QTest::newRow("failed") << 0 << 2000;
    }
    void listFollowsTheScanOnceWhenItEnds()
    {
        QFETCH(int, stopAfterSlice);
        QFETCH(int, unreadableDraw);
        QVector<DrawRecord> draws = test::syntheticDraws(3000, 49);
        if (unreadableDraw > 0)
            draws[unreadableDraw - 1].B6 = QStringLiteral("100");
        World world(draws);
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        const test::MainWidgets &ui = test::ui(w);
        QItemSelectionModel *selection = ui.ListView1->selectionModel();
        const auto selectedRows = [selection] {
            QList<int> rows;
            for (const QModelIndex &i : selection->selectedRows())
                rows << i.row();
            return rows;
        };
        const QList<int> before = selectedRows();
        QCOMPARE(before, QList<int>{0});

        // One batch of draws a slice: many slices.
        auto *driver = w.findChild<SliceDriver *>(QStringLiteral("ScanDriver"));
        QVERIFY(driver);
        // With zero-millisecond slices the walk runs through many slices and still finishes
        // quickly.
        driver->setSliceMilliseconds(0);
        QList<int> shownNumbers;
        // The caption says what the session says, at every slice (the last
        // one too, which ends the session's scan before the walk ends).
        const auto captionOfSession = [&w] {
            return w.session().scanRunning() ? QStringLiteral("Stop") : QStringLiteral("Scan");
        };
        // These checks run at every slice: the caption agrees with the session, the list's
        // selection has not moved, and the draw number shown is recorded.
        connect(driver, &SliceDriver::progress, &w, [&] {
            QCOMPARE(ui.CmdScan->text(), captionOfSession());
            QCOMPARE(selectedRows(), before);
            shownNumbers << ui.txtRecNum->text().toInt();
            // With stopAfterSlice 0 this never matches, because the list already holds at least
            // one number when it is compared.
            if (shownNumbers.size() == stopAfterSlice)
                scanOf(w)->CmdScan_Click();
        });
        scan(w);
        QCOMPARE(ui.CmdScan->text(), QStringLiteral("Scan"));
        // A finished or failed walk must report at least four slices, and a stopped one at least
        // as many as were run before the stop.
        QVERIFY(shownNumbers.size() >= (stopAfterSlice > 0 ? stopAfterSlice : 4));
        QVERIFY(std::is_sorted(shownNumbers.cbegin(), shownNumbers.cend()));
        QVERIFY(shownNumbers.first() < shownNumbers.last());

        const int current = w.session().currentDraw();
        QVERIFY(current > 1);
        // Rows count from 0 and draws from 1, so draw n sits on row n - 1; exactly one row may be
        // selected.
        QCOMPARE(selectedRows(), QList<int>{current - 1});
        QCOMPARE(ui.ListView1->currentIndex().row(), current - 1);
        QCOMPARE(ui.txtRecNum->text().toInt(), current);
        QCOMPARE(ui.txtDate->text(), draws[current - 1].DrawDate);
        // Column 7 of the list holds the draw date, and it must match the date box.
        QCOMPARE(ui.ListView1->model()->index(current - 1, 7).data().toString(), ui.txtDate->text());
        // The failed row has no exact end draw to check; it must only leave the list, the boxes
        // and the draw number in agreement.
        if (stopAfterSlice > 0)
            QVERIFY(current < 3000);
        else if (unreadableDraw == 0)
            QCOMPARE(current, 3000);
    }

    // The row editor open on draw 3 while a scan runs in many slices: it
    // takes no typing while the scan runs, Stop stays reachable, and after
    // a reading of the file between two slices (another copy deleted draw 1)
    // and at the scan's end it is on the draw shown, as stored, so its Save
    // changes that draw alone.
    void theRowEditorKeepsItsDrawThroughAManySliceScan()
    {
        const QVector<DrawRecord> draws = test::syntheticDraws(3000, 49);
        World world(draws);
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        const test::MainWidgets &ui = test::ui(w);
        // A click and then a double-click on row 2 open the row editor on draw 3; TxtChange(6) is
        // its bonus box.
        const QRect row = ui.ListView1->visualRect(ui.ListView1->model()->index(2, 0));
        QTest::mouseClick(ui.ListView1->viewport(), Qt::LeftButton, {}, row.center());
        QTest::mouseDClick(ui.ListView1->viewport(), Qt::LeftButton, {}, row.center());
        auto *bonus = named<QLineEdit>(w, QStringLiteral("TxtChange(6)"));
        QVERIFY(bonus && bonus->isVisible());
        QCOMPARE(w.session().rowEditorDraw(), 3);
        const QString stored = bonus->text();

        auto *driver = w.findChild<SliceDriver *>(QStringLiteral("ScanDriver"));
        QVERIFY(driver);
        driver->setSliceMilliseconds(0);
        int slices = 0;
        connect(driver, &SliceDriver::progress, &w, [&] {
            ++slices;
            QVERIFY(ui.CmdScan->isEnabled());
            // For the first three slices the editor stays on draw 3; from the third slice on, the
            // file is reread and draw numbers move.
            if (slices <= 3)
                QCOMPARE(w.session().rowEditorDraw(), 3);
            if (slices == 2) {
                // Typing waits while the scan reads the draws.
                bonus->setFocus();
                // A key typed during the scan must leave the box as stored, and Label18 must stay
                // disabled.
                QTest::keyClicks(bonus, QStringLiteral("9"));
                QCOMPARE(bonus->text(), stored);
                QVERIFY(!named<QWidget>(w, QStringLiteral("Label18"))->isEnabled());
            } else if (slices == 3) {
                QVector<DrawRecord> other = draws;
                // The rewritten file lacks the first draw, so each remaining draw moves down one
                // place; open returns an empty string when it succeeds.
                other.removeFirst();
                QVERIFY(test::writeDrawFile(world.path, other));
                QCOMPARE(drawModel().open(drawModel().path()), QString());
                // Holding no typing, it is on the draw shown, and shows it as stored.
                const int k = w.session().rowEditorDraw();
                QCOMPARE(k, w.session().currentDraw());
                QCOMPARE(bonus->text(), drawModel().draw(k).BB);
            }
        });
        QTest::mouseClick(ui.CmdScan, Qt::LeftButton);
        QTRY_VERIFY(!scanOf(w)->scanning());
        QVERIFY(slices >= 3);
        // Once the scan has ended, the editor is on the draw shown, as stored.
        const int k = w.session().rowEditorDraw();
        QCOMPARE(k, w.session().currentDraw());
        // After the removal, draw k of the file is draws[k] of the original list: for k = 5 it is
        // the sixth draw of the original list.
        const DrawRecord own = draws[k];
        QCOMPARE(bonus->text(), own.BB);

        // Its own draw, changed and saved, alone.
        const QString storedBonus = own.BB;
        const int mains[] = {own.B1.toInt(), own.B2.toInt(), own.B3.toInt(),
                             own.B4.toInt(), own.B5.toInt(), own.B6.toInt()};
        // Picks the smallest number that is neither one of the six main balls nor the stored
        // bonus, so the Save really changes the bonus.
        int fresh = 1;
        while (std::find(std::begin(mains), std::end(mains), fresh) != std::end(mains) || fresh == storedBonus.toInt())
            ++fresh;
        // The bonus is written as two digits with a leading zero, so 4 becomes "04".
        bonus->setText(QStringLiteral("%1").arg(fresh, 2, 10, QChar(u'0')));
        QTest::mouseClick(named<QWidget>(w, QStringLiteral("Label18")), Qt::LeftButton);
        QVERIFY(w.close());
        const QVector<DrawRecord> file = DrawFile::parse(test::fileBytes(world.path)).records;
        // 2999 draws remain; each must match the original list shifted by one, except the edited
        // draw.
        QCOMPARE(file.size(), 2999);
        for (int i = 0; i < file.size(); ++i) {
            const DrawRecord expected = draws[i + 1];
            if (i == k - 1)
                QCOMPARE(file[i].BB, QStringLiteral("%1").arg(fresh, 2, 10, QChar(u'0')));
            else
                QVERIFY2(file[i] == expected, qPrintable(QStringLiteral("draw %1").arg(i + 1)));
        }
    }

    void unreadableDrawStopsTheScanAndSaysWhich()
    {
        QVector<DrawRecord> draws = fiveDraws();
        // Index 2 is draw 3, given a sixth ball of 100; the message must name that draw, and the
        // buttons must be usable again.
        draws[2].B6 = QStringLiteral("100");
        World world(draws);
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        scan(w);
        QCOMPARE(test::ui(w).CmdScan->text(), QStringLiteral("Scan"));
        QVERIFY(Prompts::lastShown().text.contains(QStringLiteral("draw 3 could not be read")));
        QVERIFY(test::ui(w).cmdFirst->isEnabled());
    }

    void printHandsTheReportToTheReportWindow()
    {
        World world(fiveDraws());
        frmMain frame;
        QVERIFY(test::startFrame(frame));
        MainWindow *w = frame.mainWindow();
        w->Form_Activate();

        // Pressing Print before any scan only shows the no-scan prompt.
        QTest::mousePress(named<ClickLabel>(*w, "lblbuttons(0)"), Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().title, kNoScanTitle);
        QCOMPARE(Prompts::lastShown().text, kNoScanText);

        scan(*w);
        QTest::mousePress(named<ClickLabel>(*w, "lblbuttons(0)"), Qt::LeftButton);
        PrintWindow *report = frame.childWindow<PrintWindow>(false);
        QVERIFY(report);
        const QString body = frequencyReportText(scanOf(*w)->result());
        // The report is a heading line followed by the same text that frequencyReportText makes
        // from the result.
        QCOMPARE(report->reportText(), QStringLiteral("Numerast Frequencies Report\r\n\r\n") + body);
        const QDate today = QDate::currentDate();
        // Day, month and year are added without zero padding, so a single-digit day or month takes
        // one character.
        QCOMPARE(report->suggestedName(), QStringLiteral("UK-National-Lottery-FreqReport-%1%2%3")
                                                     .arg(today.day())
                                                     .arg(today.month())
                                                     .arg(today.year()));
    }

    void switchingWindowsKeepsTheScansFigures()
    {
        World world(fiveDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        scan(w);
        // Another window was active; coming back must not touch the scan.
        w.Form_Activate();
        ResultsPanel *results = scanOf(w)->results();
        named<QComboBox>(w, "Combo11")->setCurrentIndex(0);
        results->Combo11_Click();
        QVERIFY(results->resultsText().contains(
            QStringLiteral("01 has appeard 003 times in 5 draws, avarage appearance = 1.6 Draws.\r\n")));

        // Detail rows of the draw shown (3 6 9 12 15 18 +21) and a gap label
        // under every number, 54 to 66 included.
        const auto label = [&w](const QString &name) { return test::findNamed<QLabel>(&w, name); };
        QCOMPARE(label(QStringLiteral("Label16(0)"))->text(), QStringLiteral("3"));
        QCOMPARE(label(QStringLiteral("Label9(0)"))->text(), QStringLiteral("3"));
        // 5 draws over a count of 3 is 1.666, shown with two decimals as 1.66 and no rounding up.
        QCOMPARE(label(QStringLiteral("Label10(0)"))->text(), QStringLiteral("1.66 draws"));
        QCOMPARE(label(QStringLiteral("Label16(5)"))->text(), QStringLiteral("18"));
        // 18 was drawn once in the five draws, so its figure is 5 draws.
        QCOMPARE(label(QStringLiteral("Label10(5)"))->text(), QStringLiteral("5 draws"));
        QCOMPARE(label(QStringLiteral("Label11(3)"))->text(), QStringLiteral("1.66"));
        QCOMPARE(label(QStringLiteral("Label11(21)"))->text(), QStringLiteral("5"));
        // A gap label must exist for every number from 1 to 99, not only for those drawn.
        for (int n = 1; n <= 99; ++n)
            QVERIFY2(label(QStringLiteral("Label11(%1)").arg(n)), qPrintable(QString::number(n)));
    }

    void choosingAViewSavesItsResultsFile()
    {
        World world(fiveDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        scan(w);
        ResultsPanel *results = scanOf(w)->results();
        // Row 1 is the view of numbers due to appear; choosing it writes that view's text to a
        // file named after the database.
        named<QComboBox>(w, "Combo11")->setCurrentIndex(1);
        results->Combo11_Click();
        const QString due = dueReportText(scanOf(w)->result());
        QCOMPARE(results->resultsText(), due);
        QFile file(world.fx.folder().path(QStringLiteral("DataBases/UK-National-Lottery View numbers due to appear!.txt")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file is read as Windows-1252 and holds the view's text followed by a trailing CRLF.
        QCOMPARE(fromWin1252(file.readAll()), due + QStringLiteral("\r\n"));
    }

    void checkerCountsTheJackpotDraw()
    {
        World world(fiveDraws());
        MainWindow w;
        QVERIFY(test::showMainWindow(w));
        w.Form_Activate();
        // The numbers are typed unsorted and one with a leading zero; the check sorts the boxes
        // and writes "05" as "5".
        const QStringList typed{"6", "05", "4", "3", "2", "1", "7"};
        for (int i = 0; i < 7; ++i)
            named<QLineEdit>(w, QStringLiteral("Txtb1(%1)").arg(i))->setText(typed[i]);
        QTest::mouseClick(named<ClickLabel>(w, "Labscanwinners"), Qt::LeftButton);
        QStringList sorted;
        for (int i = 0; i < 7; ++i)
            sorted << named<QLineEdit>(w, QStringLiteral("Txtb1(%1)").arg(i))->text();
        QCOMPARE(sorted, (QStringList{"1", "2", "3", "4", "5", "6", "7"}));
        const QString text = named<QPlainTextEdit>(w, "txtpermcheck")->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("Number combination results\n"
                                               "6 ball matchs = 1 of which 0 contained XB & 1 main\n")));
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("You have won the jackpot!"));
    }

    void statisticsBoxFromTheFrameMenu()
    {
        World world(fiveDraws());
        frmMain frame;
        QVERIFY(test::startFrame(frame));
        MainWindow *w = frame.mainWindow();
        w->Form_Activate();
        frame.MnuStdDev->trigger();
        QCOMPARE(Prompts::lastShown().title, QStringLiteral("Draw Statistics"));
        // Before any scan the statistics box shows the same no-data message as the graph options.
        QCOMPARE(Prompts::lastShown().text, kNoGraphDataMessage);
        scan(*w);
        frame.MnuStdDev->trigger();
        const QString text = Prompts::lastShown().text;
        QVERIFY(text.contains(QStringLiteral("\r\nTotal value of all draws 35\r\n")));
        QVERIFY(text.contains(QStringLiteral("\r\nRange of numbers 21\r\nHighest from range 3\r\nLowest from range 1\r\n")));
    }
};

// QTEST_MAIN creates the QApplication and runs each private slot, with each `_data` slot supplying
// the rows for its case.
QTEST_MAIN(MainScanTest)
#include "MainScanTest.moc"
