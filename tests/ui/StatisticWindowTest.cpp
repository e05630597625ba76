/*
 * Drives the statistics window through its own widgets, found by object name, and checks its bars,
 * captions, text tables, hover texts and reports against small draw databases whose figures can be
 * worked by hand. Each test builds a World first, which writes the draws to a database file and
 * opens it in the shared draw model, and then a Windows, which registers the report and statistics
 * kinds and opens the statistics window that reads that model. Scans run in slices after the Scan
 * press returns, so Windows::scan presses and then waits on scanEnded before any figure is read.
 * init and cleanup switch the prompt layer's test mode around every test, and each test reads back
 * the messages through Prompts::shown.
 */
#include "support/DrawDatabase.h"
#include "FiveDraws.h"
#include "support/RegistryWindows.h"
#include "support/UiFixture.h"

#include "DrawFileBuilder.h"
#include "drawdb/DrawModel.h"
#include "frequency/GraphAppearance.h"
#include "frequency/GraphColours.h"
#include "shell/LineBreaks.h"
#include "shell/SettingsKeys.h"
#include "statistics/StatsDrawList.h"
#include "ui/reporting/PrintWindow.h"
#include "ui/shell/frmMain.h"
#include "ui/statistics/StatisticWindow.h"
#include "ui/statistics/StatsDrawLineModel.h"
#include "ui/widgets/BarCell.h"
#include "ui/widgets/ClickLabel.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Prompts.h"
#include "ui/widgets/SliceDriver.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <array>

using namespace nm;

namespace {

// A rule of 64 hyphens: the line under the heading of the single-number report and of the detail
// box after a main-ball click.
const QString kRule64(64, u'-');

using test::fiveDraws;

// A program folder whose current database holds the draws, open.
struct World {
    // Owns the database file built from the draws; it is built in the initialiser list, so the
    // file exists before the constructor body opens it.
    test::DrawDatabase db;
    // Opens the file in the shared draw model; the statistics window reads from that model, so a
    // World must exist before the Windows that opens the window.
    explicit World(const QVector<DrawRecord> &draws) : db(draws) { drawModel().open(db.path); }
};

// The statistics window with the report window beside it, as the frame registers them.
struct Windows : test::RegistryWindows {
    // Held as a QPointer so a test can see it turn null once the registry closes or deletes the
    // window.
    QPointer<StatisticWindow> w;
    // The report kind is registered beside the statistics kind so Make Report and bar clicks have
    // a PrintWindow to open; the base is built before w, so both kinds are registered before open
    // runs.
    Windows() : RegistryWindows({PrintWindow::kind(), StatisticWindow::kind()}), w(open<StatisticWindow>()) {}
    // Looks up a child of the statistics window by object name; every helper below builds on it.
    template <class T> T *find(const QString &name) const { return test::findNamed<T>(w, name); }
    BarCell *bar(const char *array, int n) const
    {
        // Bars are named like array entries: bar("ProgressBar8", 17) looks for a BarCell named
        // "ProgressBar8(17)".
        return find<BarCell>(QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(n));
    }
    ClickLabel *button(const QString &name) const { return find<ClickLabel>(name); }
    // Text6 is the detail box that hovering, clicking a main-ball bar and Back/Next write into.
    QString text6() const { return find<QPlainTextEdit>(QStringLiteral("Text6"))->toPlainText(); }
    // The box that shows the draw currently selected, as one formatted draw line.
    QString lastAppeared() const { return find<QLineEdit>(QStringLiteral("TxtBallLastAppeared"))->text(); }
    QString caption(const QString &name) const { return find<QLabel>(name)->text(); }
    // Reads the draw list as the view shows it, through its model's column 0, so filters and
    // database changes are seen as a user would see them.
    QStringList drawLines() const
    {
        QStringList lines;
        const QAbstractItemModel *m = find<QListView>(QStringLiteral("LstB1(6)"))->model();
        for (int r = 0; r < m->rowCount(); ++r)
            lines << m->index(r, 0).data().toString();
        return lines;
    }
    // The text of every item in order, used for the grid header and the count and gap tables.
    static QStringList rows(const QListWidget *list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }

    // The window's buttons and tabs are ClickLabels, so a press is a real mouse click on the
    // label.
    void click(const QString &name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
    // Presses Scan and waits for the scan's end.
    void scan() const
    {
        // The spy is made before the click so an end signalled during or just after the press is
        // still caught.
        QSignalSpy ended(w.data(), &StatisticWindow::scanEnded);
        click(QStringLiteral("CmdScan"));
        // The scan must still be running right after the press: its work is done in later slices
        // on the event loop, not inside the click.
        QVERIFY(w->scanning());
        // Waits up to five seconds while the event loop runs the slices; a QVERIFY in this helper
        // only leaves the helper, so a timeout marks the test failed while the caller's next lines
        // still run.
        QVERIFY(ended.wait(5000));
        QVERIFY(!w->scanning());
    }
    void chooseFilter(const QString &entry) const
    {
        // The day filter; its entries are weekday names plus "All Days".
        auto *combo = find<QComboBox>(QStringLiteral("Combo10"));
        const int index = combo->findText(entry);
        // The entry must exist, since index -1 would empty the combo's current choice instead.
        QVERIFY(index >= 0);
        combo->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, the signal for a user's choice, so it is
        // emitted here to make the window react as to a pick from the list.
        Q_EMIT combo->activated(index);
    }
    // The pointer moves over a bar that answers it.
    static void hover(BarCell *cell)
    {
        // A real pointer only reaches a bar that is shown and enabled, so the hover is refused
        // otherwise.
        QVERIFY(cell->isVisible());
        QVERIFY(cell->isEnabled());
        // A move two pixels inside the bar with no button held, sent straight to the bar so it
        // arrives whether or not the window is under the real pointer.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), cell->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(cell, &move);
    }
    // Null until a report has been made, since the report window is only opened by Make Report or
    // a main-ball click.
    PrintWindow *report() const { return registry.find<PrintWindow>(); }
};

QString lines(std::initializer_list<QString> parts)
{
    // Joins with \n, the line ending the detail box uses; the report window's text uses \r\n
    // instead.
    return QStringList(parts).join(u'\n');
}

} // namespace

class StatisticWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Messages are recorded for this test only; clearing drops any left by an earlier one.
        Prompts::setTestMode(true);
        Prompts::clearShown();
    }
    // Test mode is switched off after every test, passed or failed.
    void cleanup() { Prompts::setTestMode(false); }

    void opensOnTheScanTabWithEveryDrawListedAndNothingScanned()
    {
        World world(fiveDraws());
        Windows ws;
        QCOMPARE(ws.w->objectName(), QStringLiteral("StatisticWindow"));
        // Before any scan every draw is listed, in file order, as six two-digit numbers, the date
        // and the weekday.
        QCOMPARE(ws.drawLines().size(), 5);
        QCOMPARE(ws.drawLines().first(), QStringLiteral("01 02 03 04 05 06 01/01/05 Sat"));
        // Only the scan tab's panel shows at opening; the graph, data and report panels and the
        // table panel stay hidden.
        QVERIFY(ws.find<QWidget>(QStringLiteral("PicScan"))->isVisible());
        for (const char *hidden : {"PicGraph", "PicData", "PicReport", "Pictur(5)"})
            QVERIFY2(ws.find<QWidget>(QString::fromLatin1(hidden))->isHidden(), hidden);
        // The selected tab's label carries the white back colour, the others a different one; the
        // later tab clicks check the same pair.
        QCOMPARE(ws.button(QStringLiteral("LabScan"))->backColour(), colourFromBgr(kBgrWhite));
        QCOMPARE(ws.button(QStringLiteral("LabGraph"))->backColour(), colourFromBgr(0xE0E0E0));
        QCOMPARE(ws.button(QStringLiteral("CmdScan"))->text(), QStringLiteral("Scan"));
        QCOMPARE(ws.button(QStringLiteral("CmdScan"))->toolTip(), QStringLiteral("Scan to fill the graph"));
        QCOMPARE(ws.find<QComboBox>(QStringLiteral("Combo10"))->currentText(), QStringLiteral("All Days"));
        QCOMPARE(ws.find<QComboBox>(QStringLiteral("Combo10"))->count(), 8);
        // Unscanned captions hold placeholders, "00" in the number grid and "0" in the High/Low
        // labels; Label18(2) holds a heading.
        QCOMPARE(ws.caption(QStringLiteral("LabBallOne(0)")), QStringLiteral("00"));
        QCOMPARE(ws.caption(QStringLiteral("Label18(0)")), QStringLiteral("0"));
        QCOMPARE(ws.caption(QStringLiteral("Label18(2)")), QStringLiteral("Ball 1"));
        QCOMPARE(ws.caption(QStringLiteral("Label17")), QStringLiteral("00"));
        QCOMPARE(Windows::rows(ws.find<QListWidget>(QStringLiteral("List1"))),
                 QStringList{QStringLiteral("Ball\t1st\t2nd\t3rd\t4th\t5th\t6th\tSum")});
        QVERIFY(ws.find<QCheckBox>(QStringLiteral("Check1"))->isChecked());
        QVERIFY(!ws.find<QCheckBox>(QStringLiteral("Check2"))->isChecked());
        QVERIFY(ws.find<QRadioButton>(QStringLiteral("Option4(0)"))->isChecked());
        // The six position graphs and the main-ball graph ProgressBar9 each have cells at both
        // ends of 0 to 99, all at zero.
        for (const char *array : {"ProgressBar8", "ProgressBar7", "ProgressBar3", "ProgressBar4", "ProgressBar5",
                                  "ProgressBar6", "ProgressBar9"}) {
            QVERIFY2(ws.bar(array, 0) && ws.bar(array, 99), array);
            QCOMPARE(ws.bar(array, 17)->value(), 0.0f);
        }
        // Opening the window says nothing to the user.
        QVERIFY(Prompts::shown().isEmpty());
    }

    void theFiveDrawsFillTheGraphsLabelsAndGrid()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        QVERIFY(Prompts::shown().isEmpty());

        for (int n : {1, 2, 3, 6, 10, 12})
            QCOMPARE(ws.bar("ProgressBar9", n)->value(), 3.0f);
        QCOMPARE(ws.bar("ProgressBar8", 1)->value(), 3.0f);
        // In the 1st position ball 1 leads three draws and ball 2 one, the 12th January draw.
        QCOMPARE(ws.bar("ProgressBar8", 2)->value(), 1.0f);
        QCOMPARE(ws.bar("ProgressBar4", 8)->value(), 1.0f);
        // The scales fitted to the tallest bar; the main-ball graph one step more.
        QCOMPARE(ws.bar("ProgressBar8", 1)->maximum(), 3.0f);
        QCOMPARE(ws.bar("ProgressBar8", 50)->maximum(), 3.0f);
        QCOMPARE(ws.bar("ProgressBar9", 1)->maximum(), 4.0f);
        QCOMPARE(ws.bar("ProgressBar9", 99)->maximum(), 5.0f);
        // Position bars without a count are hidden.
        QVERIFY(ws.bar("ProgressBar8", 1)->isVisible());
        // No draw has 4 as its lowest ball, so that 1st-position bar has no count and is hidden.
        QVERIFY(ws.bar("ProgressBar8", 4)->isHidden());

        // High and Low of each position.
        const QStringList high{"1", "2", "3", "8", "5", "12"};
        const QStringList low{"2", "4", "10", "10", "10", "18"};
        // Label18 holds three captions per position, high at 3p and low at 3p+1; for the 4th
        // position (p = 3) they are Label18(9) = 8 and Label18(10) = 10.
        for (int p = 0; p < 6; ++p) {
            QCOMPARE(ws.caption(QStringLiteral("Label18(%1)").arg(3 * p)), high[p]);
            QCOMPARE(ws.caption(QStringLiteral("Label18(%1)").arg(3 * p + 1)), low[p]);
        }
        // The 1st-position rows 001 2, 001 3 and 003 1, most frequent first.
        QCOMPARE(ws.caption(QStringLiteral("LabBallOne(0)")), QStringLiteral("1"));
        // LabBallOne lists the 1st-position numbers by count: 1 (three draws), then 3 and 2 (one
        // each); unused rows keep "00".
        QCOMPARE(ws.caption(QStringLiteral("LabBallOne(1)")), QStringLiteral("3"));
        QCOMPARE(ws.caption(QStringLiteral("LabBallOne(2)")), QStringLiteral("2"));
        QCOMPARE(ws.caption(QStringLiteral("LabBallOne(3)")), QStringLiteral("00"));
        QCOMPARE(ws.caption(QStringLiteral("LabBallOne(35)")), QStringLiteral("00"));

        // The last draw is selected and shown.
        QCOMPARE(ws.lastAppeared(), QStringLiteral("03 06 09 12 15 18 15/01/05 Sat"));
        // Row 4, the fifth draw, is the current row after a scan.
        QCOMPARE(ws.find<QListView>(QStringLiteral("LstB1(6)"))->currentIndex().row(), 4);

        // A second scan gives the same figures.
        ws.scan();
        // A second scan counts from zero again, so 12 stays at 3 instead of doubling.
        QCOMPARE(ws.bar("ProgressBar9", 12)->value(), 3.0f);
        QCOMPARE(ws.bar("ProgressBar8", 1)->value(), 3.0f);
        QCOMPARE(ws.caption(QStringLiteral("LabBallOne(1)")), QStringLiteral("3"));
    }

    void wednesdayListsItsTwoDrawsAndZeroesTheBars()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        ws.chooseFilter(QStringLiteral("Wednesday"));
        // The filter rebuilds the list from the Wednesday draws only, in date order.
        QCOMPARE(ws.drawLines(), (QStringList{"01 02 03 10 11 12 05/01/05 Wed", "02 04 06 08 10 12 12/01/05 Wed"}));
        // Changing the filter zeroes and disables the bars and shows the bars a scan had hidden,
        // until the next scan.
        QCOMPARE(ws.bar("ProgressBar8", 1)->value(), 0.0f);
        QVERIFY(ws.bar("ProgressBar8", 4)->isVisible());
        QVERIFY(!ws.bar("ProgressBar8", 1)->isEnabled());
        QCOMPARE(ws.lastAppeared(), QString());
        // The draw-number box shows 5 at this point in the test.
        QCOMPARE(ws.find<QLineEdit>(QStringLiteral("txtRecNum"))->text(), QStringLiteral("5"));
        // The High/Low labels and the grid keep the last scan.
        QCOMPARE(ws.caption(QStringLiteral("Label18(9)")), QStringLiteral("8"));

        ws.scan();
        // The re-scan counts only the two Wednesday draws: 1 leads the 5th January one and 2 the
        // 12th January one, and 12 is in both.
        QCOMPARE(ws.bar("ProgressBar8", 1)->value(), 1.0f);
        QCOMPARE(ws.bar("ProgressBar8", 2)->value(), 1.0f);
        QCOMPARE(ws.bar("ProgressBar9", 12)->value(), 2.0f);
        QCOMPARE(ws.lastAppeared(), QStringLiteral("02 04 06 08 10 12 12/01/05 Wed"));

        // Typing into the filter changes nothing but the draw-number box.
        auto *combo = ws.find<QComboBox>(QStringLiteral("Combo10"));
        // The filter combo is editable, so keys reach its line edit.
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("x"));
        // Typing puts "00" in the draw-number box while the list and bars stay as they were.
        QCOMPARE(ws.find<QLineEdit>(QStringLiteral("txtRecNum"))->text(), QStringLiteral("00"));
        QCOMPARE(ws.drawLines().size(), 2);
        QCOMPARE(ws.bar("ProgressBar8", 1)->value(), 1.0f);

        // A weekday without draws: the scan does nothing at all.
        ws.chooseFilter(QStringLiteral("Friday"));
        // No draw falls on a Friday, so the list is empty.
        QVERIFY(ws.drawLines().isEmpty());
        ws.click(QStringLiteral("CmdScan"));
        // With an empty list the Scan press starts nothing and shows no message.
        QVERIFY(!ws.w->scanning());
        QVERIFY(Prompts::shown().isEmpty());
    }

    void theTextTablesNeedAScan()
    {
        World world(fiveDraws());
        Windows ws;
        // Before any scan the Data tab says a scan is needed, yet still switches to its panel and
        // its tab colour.
        ws.click(QStringLiteral("LabData"));
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("Please scan first to generate the data needed for the text version of the graph"));
        QVERIFY(ws.find<QWidget>(QStringLiteral("PicData"))->isVisible());
        QCOMPARE(ws.button(QStringLiteral("LabData"))->backColour(), colourFromBgr(kBgrWhite));
        QVERIFY(ws.find<QRadioButton>(QStringLiteral("Option4(0)"))->isChecked());
        QVERIFY(ws.find<QWidget>(QStringLiteral("Pictur(5)"))->isHidden());
        // Frame1 stays disabled while there is nothing to lay out.
        QVERIFY(!ws.find<QWidget>(QStringLiteral("Frame1"))->isEnabled());

        // "Make Report" before any scan: the same message and no report.
        Prompts::clearShown();
        ws.click(QStringLiteral("CmdPrint"));
        // Exactly one message, the same request to scan first, and no report window is opened.
        QCOMPARE(Prompts::shown().size(), 1);
        QVERIFY(!ws.report());
    }

    void theTextTablesShowCountsAndGaps()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        ws.click(QStringLiteral("LabData"));
        QVERIFY(Prompts::shown().isEmpty());
        // After a scan the Data tab shows the table panel and moves the radio choice to
        // Option4(1).
        QVERIFY(ws.find<QWidget>(QStringLiteral("Pictur(5)"))->isVisible());
        QVERIFY(ws.find<QRadioButton>(QStringLiteral("Option4(1)"))->isChecked());
        QVERIFY(ws.find<QWidget>(QStringLiteral("Frame1"))->isEnabled());
        const QStringList counts = Windows::rows(ws.find<QListWidget>(QStringLiteral("List4")));
        const QStringList gaps = Windows::rows(ws.find<QListWidget>(QStringLiteral("List6")));
        // Four lines come before the first ball row (a title at 0, the column heading at 2), then
        // sixteen more; the gaps table has the same number of rows.
        QCOMPARE(counts.size(), 4 + 16);
        QCOMPARE(gaps.size(), counts.size());
        QCOMPARE(counts[0], QStringLiteral("Shows how many times each ball appeared 0 = no show"));
        QCOMPARE(counts[2], QStringLiteral("Ball\t1st\t2nd\t3rd\t4th\t5th\t6th\tSum"));
        // Ball 1 was the lowest ball in three of the five draws and in no other position, so its
        // Sum is 3.
        QCOMPARE(counts[4], QStringLiteral("1: =\t3\t0\t0\t0\t0\t0\t3"));
        // The gap is draws over appearances: 5 / 3 shown as 1.666, cut to three decimals, not
        // rounded up.
        QCOMPARE(gaps[4], QStringLiteral("1: =\t1.666\t0\t0\t0\t0\t0\t2"));
        QCOMPARE(counts[5], QStringLiteral("2: =\t1\t2\t0\t0\t0\t0\t3"));
        // Ball 2 led once (5 / 1 = 5) and was 2nd twice (5 / 2 = 2.5); the Sum 8 is 7.5 shown as a
        // whole number.
        QCOMPARE(gaps[5], QStringLiteral("2: =\t5\t2.5\t0\t0\t0\t0\t8"));

        // Pressing a row of one table selects the same number's row in the other.
        auto *list4 = ws.find<QListWidget>(QStringLiteral("List4"));
        auto *list6 = ws.find<QListWidget>(QStringLiteral("List6"));
        const QRect row5 = list4->visualItemRect(list4->item(5));
        // A press on row 5 of the counts table moves the gaps table to the same row, the same
        // number's row.
        QTest::mousePress(list4->viewport(), Qt::LeftButton, {}, row5.center());
        QCOMPARE(list6->currentRow(), 5);

        // The layout buttons: one table at full width, or both.
        ws.click(QStringLiteral("lblbutto(1)"));
        QVERIFY(list4->isHidden());
        QVERIFY(list6->isVisible());
        QCOMPARE(ws.button(QStringLiteral("lblbutto(1)"))->backColour(), colourFromBgr(kBgrWhite));
        QCOMPARE(ws.button(QStringLiteral("lblbutto(0)"))->backColour(), colourFromBgr(0xE0E0E0));
        // The width of a table shown alone, kept to check that the other layouts use the same
        // width.
        const int full = list6->width();
        ws.click(QStringLiteral("lblbutto(2)"));
        QVERIFY(list4->isVisible());
        QVERIFY(list6->isHidden());
        QCOMPARE(list4->width(), full);
        ws.click(QStringLiteral("lblbutto(0)"));
        QVERIFY(list4->isVisible() && list6->isVisible());
        // One above the other at the full width, under the one heading row.
        QCOMPARE(list4->width(), full);
        QCOMPARE(list6->width(), full);
        QCOMPARE(list6->x(), list4->x());
        QVERIFY(list6->y() > list4->geometry().bottom());

        // Back to the graph view: the panel goes and the tables are emptied.
        ws.click(QStringLiteral("LabGraph"));
        QVERIFY(ws.find<QWidget>(QStringLiteral("Pictur(5)"))->isHidden());
        // Leaving the Data tab empties the tables, so they are refilled from the scan when shown
        // again.
        QCOMPARE(list4->count(), 0);
        QVERIFY(!ws.find<QWidget>(QStringLiteral("Frame1"))->isEnabled());
    }

    void theBallPlacementReportGoesToTheReportWindow()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        ws.click(QStringLiteral("LabData"));
        ws.click(QStringLiteral("CmdPrint"));
        PrintWindow *report = ws.report();
        QVERIFY(report);
        QVERIFY(report->isVisible());
        // The header and footer dates use the system locale's short format, so the expected text
        // follows the machine's locale.
        const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
        // The report's lines end with \r\n, unlike the detail box.
        const QStringList got = report->reportText().split(QStringLiteral("\r\n"));
        QCOMPARE(got[0], QStringLiteral("Numerast: Ball Placement Report: Printed on ") + date);
        QCOMPARE(got[1], QString());
        QCOMPARE(got[2], QString(131, u'_'));
        // The counts and gaps tables are set side by side on each line, split by a bar character.
        QCOMPARE(got[3], QStringLiteral("Ball\t1st\t2nd\t3rd\t4th\t5th\t6th\tSum\t|\tBall\t1st\t2nd\t3rd\t4th\t5th\t6th\tSum"));
        QCOMPARE(got[4], QStringLiteral("1: =\t3\t0\t0\t0\t0\t0\t3\t|\t1: =\t1.666\t0\t0\t0\t0\t0\t2"));
        // The header at 3 and the sixteen rows from 4 end with a second rule of 131 underscores at
        // index 20.
        QCOMPARE(got[4 + 16], QString(131, u'_'));
        QCOMPARE(got[got.size() - 2], QStringLiteral("Printed by Numerast ") + date);
        QVERIFY(got.contains(QStringLiteral("For example (on the left list, top left) Ball1 (Down) and 1st (across) = 3 "
                                            "this means number 1 has appeared 3 times as a lowest ball.")));

        // A second report replaces the first.
        report->setReportText(QStringLiteral("something else"));
        ws.click(QStringLiteral("CmdPrint"));
        QCOMPARE(report->reportText().split(QStringLiteral("\r\n")), got);
    }

    void hoveringAPositionBarShowsItsDetails()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        // ProgressBar4 is the 4th-position graph; 8 is the 4th ball only in the 12th January draw.
        Windows::hover(ws.bar("ProgressBar4", 8));
        // The five draws have five different 4th balls (4, 10, 20, 8, 12), one each, hence rank 1
        // of 5 and every 5 / 1 = 5 draws; the last draw counts as one draw ago, so the fourth draw
        // is two.
        QCOMPARE(ws.text6(), lines({"8 has appeared as a 4th ball 1 times", "Position : 1 from a range of 5",
                                    "Appears as a 4th ball on average every 5 draws",
                                    "8 last appeared as a 4th ball 2 draws ago on 12/01/05"}));
        QCOMPARE(ws.caption(QStringLiteral("Label17")), QStringLiteral("8"));
        // The hover also selects the draw where the number last appeared, the fourth draw at row
        // 3.
        QCOMPARE(ws.lastAppeared(), QStringLiteral("02 04 06 08 10 12 12/01/05 Wed"));
        QCOMPARE(ws.find<QListView>(QStringLiteral("LstB1(6)"))->currentIndex().row(), 3);

        // The 1st ball: " numbers " ends the rank line, " draws " the average line.
        Windows::hover(ws.bar("ProgressBar8", 1));
        // The 1st balls are 1, 1, 1, 2, 3: three different numbers, 1 first with three, every 5 /
        // 3 = 1.666 draws, last in the third draw, three draws ago.
        QCOMPARE(ws.text6(), lines({"1 has appeared as a 1st ball 3 times", "Position : 1 from a range of 3 numbers ",
                                    "Appears as a 1st ball on average every 1.666 draws ",
                                    "1 last appeared as a 1st ball 3 draws ago on 08/01/05"}));
        // The 5th ball says "the 5th ball".
        Windows::hover(ws.bar("ProgressBar5", 5));
        // The 5th position alone is worded "the 5th ball".
        QVERIFY(ws.text6().startsWith(QStringLiteral("5 has appeared as the 5th ball 1 times\n")));

        // The main-ball graph's hover.
        Windows::hover(ws.bar("ProgressBar9", 5));
        // The main-ball graph's hover counts 5 in the first and third draws and points to the
        // click for more.
        QCOMPARE(ws.text6(), lines({"5 has appeared as a main ball 2 times in 5 draws", "Click for more details"}));
        QCOMPARE(ws.caption(QStringLiteral("Label17")), QStringLiteral("5"));
    }

    void theGridLightsTheDrawUnderThePointerWhenOnView()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        // That grid cell holds number 2, the lowest ball of the fourth draw.
        QLabel *cell = ws.find<QLabel>(QStringLiteral("LabBallOne(2)")); // number 2, the 1st ball of D4
        const QColor designed = cell->palette().color(QPalette::Window);
        QCOMPARE(designed, colourFromBgr(0x8080FF));
        // On the graph tab a hover leaves the grid's colours alone.
        Windows::hover(ws.bar("ProgressBar4", 8));
        QCOMPARE(cell->palette().color(QPalette::Window), designed);

        ws.click(QStringLiteral("LabReport"));
        QVERIFY(ws.find<QWidget>(QStringLiteral("PicReport"))->isVisible());
        Windows::hover(ws.bar("ProgressBar4", 8));
        // On the report tab hovering 8 as a 4th ball lights the cells of that draw's balls; the
        // other cells keep their own colours.
        QCOMPARE(cell->palette().color(QPalette::Window), colourFromBgr(0x00FFFF));
        QCOMPARE(ws.find<QLabel>(QStringLiteral("LabBallOne(0)"))->palette().color(QPalette::Window),
                 colourFromBgr(0x8080FF));
        QCOMPARE(ws.find<QLabel>(QStringLiteral("LabBallOne(35)"))->palette().color(QPalette::Window),
                 colourFromBgr(0xFFC0C0));
    }

    void clickingAMainBallBarReportsTheNumber()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        // A click on a main-ball bar writes a report on that number into the report window.
        QTest::mouseClick(ws.bar("ProgressBar9", 5), Qt::LeftButton);
        PrintWindow *report = ws.report();
        QVERIFY(report);
        const QString expected =
            QStringLiteral("Numerast Statistic report for number 5 from 5 draws\r\n") + kRule64
            + QStringLiteral("\r\n"
                             "\r\n"
                             "Appeared as a 2nd ball 1 times\r\n"
                             "Appeared as a 5th ball 1 times\r\n"
                             "\r\n"
                             "2 :Position : 3 from a range of 4\r\n"
                             "5 :Position : 1 from a range of 5\r\n"
                             "\r\n"
                             "Appears as a 2nd ball on average every 5 draws\r\n"
                             "Appears as a 5th ball on average every 5 draws\r\n"
                             "\r\n"
                             "Last appeared  as a 2nd ball 3 draws ago on 08/01/05\r\n"
                             "Last appeared  as a 5th ball 5 draws ago on 01/01/05\r\n");
        QCOMPARE(report->reportText(), expected);
        // The detail box gets a short version: the heading, the rule and the main-ball count.
        QCOMPARE(ws.text6(), QStringLiteral("Statistics for ball 5\n") + kRule64
                                 + QStringLiteral("\n5 has appeared 2 times in 5 draws as a main ball\n"));
        QCOMPARE(ws.caption(QStringLiteral("Label17")), QStringLiteral("5"));
        QCOMPARE(ws.lastAppeared(), QStringLiteral("01 02 03 04 05 06 01/01/05 Sat"));

    }

    void noReportAtAllWhileTheScanRuns()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        QTest::mouseClick(ws.bar("ProgressBar9", 5), Qt::LeftButton);
        PrintWindow *report = ws.report();
        QVERIFY(report);
        const QString before = report->reportText();
        const QString detail = ws.text6();
        // A second scan is started so the following click lands while it runs.
        QSignalSpy ended(ws.w.data(), &StatisticWindow::scanEnded);
        ws.click(QStringLiteral("CmdScan"));
        QVERIFY(ws.w->scanning());
        QTest::mouseClick(ws.bar("ProgressBar9", 1), Qt::LeftButton);
        // During a scan a bar click changes neither the report nor the detail box.
        QCOMPARE(report->reportText(), before);
        QCOMPARE(ws.text6(), detail);
        // The scan is left to end before the window is torn down.
        QVERIFY(ended.wait(5000));
    }

    void backShowsTheDrawBeforeWithItsMarkers()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        // After a scan the current draw is the last, index 4; Back from the graph tab moves to
        // index 3 of a highest index of 4.
        ws.click(QStringLiteral("LabGraph"));
        ws.click(QStringLiteral("CommandBack"));
        QCOMPARE(ws.text6(), QStringLiteral("Draw number: 3 out of 4\n02 04 06 08 10 12 12/01/05 Wed"));
        QCOMPARE(ws.lastAppeared(), QStringLiteral("02 04 06 08 10 12 12/01/05 Wed"));
        const char *const arrays[] = {"ProgressBar8", "ProgressBar7", "ProgressBar3",
                                      "ProgressBar4", "ProgressBar5", "ProgressBar6"};
        const int shown[] = {2, 4, 6, 8, 10, 12};
        for (int p = 0; p < 6; ++p)
            QCOMPARE(ws.bar(arrays[p], shown[p])->border(), 1);
        QCOMPARE(ws.bar("ProgressBar8", 3)->border(), 0);

        // Back again: the markers go with the draw left ("Remove markers" is ticked).
        ws.click(QStringLiteral("CommandBack"));
        // With "Remove markers" ticked, going back to the third draw clears the fourth draw's
        // markers and sets its own.
        QCOMPARE(ws.text6(), QStringLiteral("Draw number: 2 out of 4\n01 05 10 20 30 40 08/01/05 Sat"));
        QCOMPARE(ws.bar("ProgressBar8", 2)->border(), 0);
        QCOMPARE(ws.bar("ProgressBar8", 1)->border(), 1);

        // "Keep all markers": they stay until "Clear all markers".
        QTest::mouseClick(ws.find<QCheckBox>(QStringLiteral("Check2")), Qt::LeftButton, {}, QPoint(6, 6)); // on the box itself
        // Ticking "Keep all markers" unticks "Remove markers", so only one of the two is ever on.
        QVERIFY(!ws.find<QCheckBox>(QStringLiteral("Check1"))->isChecked());
        ws.click(QStringLiteral("CommandNext"));
        // Next to the fourth draw adds its markers and keeps the third draw's.
        QCOMPARE(ws.bar("ProgressBar8", 1)->border(), 1);
        QCOMPARE(ws.bar("ProgressBar8", 2)->border(), 1);
        // Label3 is the button that clears every marker.
        ws.click(QStringLiteral("Label3"));
        QCOMPARE(ws.bar("ProgressBar8", 1)->border(), 0);
        QCOMPARE(ws.bar("ProgressBar8", 2)->border(), 0);
        // Unticking one option ticks the other.
        QTest::mouseClick(ws.find<QCheckBox>(QStringLiteral("Check2")), Qt::LeftButton, {}, QPoint(6, 6)); // on the box itself
        QVERIFY(ws.find<QCheckBox>(QStringLiteral("Check1"))->isChecked());

        // A click on a bar sets and clears its marker.
        QTest::mouseClick(ws.bar("ProgressBar3", 3), Qt::LeftButton);
        QCOMPARE(ws.bar("ProgressBar3", 3)->border(), 1);
        QTest::mouseClick(ws.bar("ProgressBar3", 3), Qt::LeftButton);
        QCOMPARE(ws.bar("ProgressBar3", 3)->border(), 0);
    }

    void nextBeforeAnyScanRunsTheScan()
    {
        World world(fiveDraws());
        Windows ws;
        QSignalSpy ended(ws.w.data(), &StatisticWindow::scanEnded);
        ws.click(QStringLiteral("LabGraph"));
        // Next before any scan first starts the scan, then shows the last draw once it ends.
        ws.click(QStringLiteral("CommandNext"));
        QVERIFY(ws.w->scanning());
        QVERIFY(ended.wait(5000));
        QCOMPARE(ws.bar("ProgressBar8", 1)->value(), 3.0f);
        QCOMPARE(ws.lastAppeared(), QStringLiteral("03 06 09 12 15 18 15/01/05 Sat"));
        ws.click(QStringLiteral("CommandNext"));
        // Next at the last draw stays on it.
        QCOMPARE(ws.lastAppeared(), QStringLiteral("03 06 09 12 15 18 15/01/05 Sat"));
    }

    void backBeforeAnyScanShowsTheDrawBeforeTheLast_data()
    {
        QTest::addColumn<bool>("realHistory");
        QTest::newRow("five draws") << false;
        QTest::newRow("UK history") << true;
    }
    void backBeforeAnyScanShowsTheDrawBeforeTheLast()
    {
        QFETCH(bool, realHistory);
        if (realHistory) {
            // The real draw history is shared test data; its row is skipped when that data is
            // absent.
            if (const QString missing = test::sharedDataMissing(); !missing.isEmpty())
                QSKIP(qPrintable(missing));
        }
        const QVector<DrawRecord> draws = realHistory ? test::ukLottoHistory() : fiveDraws();
        // The index of the last draw; Back is expected to land on last - 1.
        const int last = static_cast<int>(draws.size()) - 1;
        World world(draws);
        Windows ws;
        QSignalSpy ended(ws.w.data(), &StatisticWindow::scanEnded);
        ws.click(QStringLiteral("LabGraph"));
        ws.click(QStringLiteral("CommandBack"));
        QVERIFY(ws.w->scanning());
        // A longer wait, since the real history takes far more slices than five draws.
        QVERIFY(ended.wait(60000));
        const QStringList lines = ws.drawLines();
        QCOMPARE(lines.size(), last + 1);
        // The count is zero-based against the highest index: five draws give "Draw number: 3 out
        // of 4".
        QCOMPARE(ws.text6(), QStringLiteral("Draw number: %1 out of %2\n%3").arg(last - 1).arg(last).arg(lines.at(last - 1)));
        QCOMPARE(ws.lastAppeared(), lines.at(last - 1));
        if (realHistory)
            QVERIFY(ws.text6().startsWith(QStringLiteral("Draw number: 3036 out of 3037\n")));
        // Positions take the balls in ascending order, so the draw's numbers are sorted before the
        // p-th one is picked for position p's marker.
        std::array<int, 6> sorted = draws.at(last - 1).mainNumbers();
        std::sort(sorted.begin(), sorted.end());
        const char *const arrays[] = {"ProgressBar8", "ProgressBar7", "ProgressBar3",
                                      "ProgressBar4", "ProgressBar5", "ProgressBar6"};
        for (int p = 0; p < 6; ++p)
            QCOMPARE(ws.bar(arrays[p], sorted[static_cast<size_t>(p)])->border(), 1);
    }

    void nextAfterADayFilterChangeShowsTheFirstDrawWithoutAScan()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        ws.click(QStringLiteral("LabGraph"));
        ws.chooseFilter(QStringLiteral("Wednesday"));
        ws.click(QStringLiteral("CommandNext"));
        // After a day-filter change Next does not scan again; it shows index 0 of the filtered
        // list, with bars zeroed but markers set.
        QVERIFY(!ws.w->scanning());
        QCOMPARE(ws.text6(), QStringLiteral("Draw number: 0 out of 1\n01 02 03 10 11 12 05/01/05 Wed"));
        QCOMPARE(ws.lastAppeared(), QStringLiteral("01 02 03 10 11 12 05/01/05 Wed"));
        QCOMPARE(ws.bar("ProgressBar8", 1)->value(), 0.0f);
        QCOMPARE(ws.bar("ProgressBar8", 1)->border(), 1);
    }

    void onlyTheCurrentDrawShowsItsBars()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        ws.click(QStringLiteral("LabGraph"));
        // "Show by draw" hides every bar at once, even counted ones.
        QTest::mouseClick(ws.find<QCheckBox>(QStringLiteral("ChkShowbydraw")), Qt::LeftButton, {}, QPoint(6, 6)); // on the box itself
        QVERIFY(ws.bar("ProgressBar8", 1)->isHidden());
        QVERIFY(ws.bar("ProgressBar8", 3)->isHidden());
        ws.click(QStringLiteral("CommandBack"));
        // Back then shows only the bars of the fourth draw's balls.
        QVERIFY(ws.bar("ProgressBar8", 2)->isVisible());
        QVERIFY(ws.bar("ProgressBar6", 12)->isVisible());
        QVERIFY(ws.bar("ProgressBar8", 1)->isHidden());
        // A scan clears the box and shows every counted bar again.
        ws.click(QStringLiteral("LabScan"));
        ws.scan();
        // A scan clears the box and shows every counted bar again.
        QVERIFY(!ws.find<QCheckBox>(QStringLiteral("ChkShowbydraw"))->isChecked());
        QVERIFY(ws.bar("ProgressBar8", 1)->isVisible());
    }

    void bandColoursPaintThePositionGraphs()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        ws.click(QStringLiteral("LabGraph"));
        QTest::mouseClick(ws.find<QCheckBox>(QStringLiteral("ChkDoGraphColors")), Qt::LeftButton, {}, QPoint(6, 6)); // on the box itself
        // Three 1st-position rows: 2 cold, 3 and 1 hot.
        QCOMPARE(ws.bar("ProgressBar8", 2)->barColour(), colourFromBgr(kBgrBlue));
        QCOMPARE(ws.bar("ProgressBar8", 1)->barColour(), colourFromBgr(kBgrRed));
        // The tick also switches the shared colour scheme for every graph; unticking restores the
        // blue scheme and blue bars.
        QCOMPARE(graphColours(), kThreeColourScheme);
        QTest::mouseClick(ws.find<QCheckBox>(QStringLiteral("ChkDoGraphColors")), Qt::LeftButton, {}, QPoint(6, 6)); // on the box itself
        QCOMPARE(ws.bar("ProgressBar8", 1)->barColour(), colourFromBgr(kBgrBlue));
        QCOMPARE(graphColours(), kBlueScheme);
    }

    void closingIsRefusedWhileTheScanRuns()
    {
        World world(fiveDraws());
        Windows ws;
        QSignalSpy ended(ws.w.data(), &StatisticWindow::scanEnded);
        ws.click(QStringLiteral("CmdScan"));
        QVERIFY(ws.w->scanning());
        // During a scan the Scan button and Graph tab are disabled; the Scan tab stays enabled.
        QVERIFY(!ws.button(QStringLiteral("CmdScan"))->isEnabled());
        QVERIFY(!ws.button(QStringLiteral("LabGraph"))->isEnabled());
        QVERIFY(ws.button(QStringLiteral("LabScan"))->isEnabled());
        // The registry's close is refused while scanning: it returns false, the window stays shown
        // and the user is asked to wait.
        QVERIFY(!ws.registry.close(ws.w));
        QVERIFY(ws.w);
        QVERIFY(ws.w->isVisible());
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("Please wait for scan to complete"));
        QVERIFY(ended.wait(5000));
        QVERIFY(ws.button(QStringLiteral("CmdScan"))->isEnabled());
        QVERIFY(ws.button(QStringLiteral("LabGraph"))->isEnabled());
        QVERIFY(ws.registry.close(ws.w));
        // After the scan the close succeeds; the window goes later, hence the retrying check.
        QTRY_VERIFY(ws.w.isNull());
    }

    void aChangeOfTheDrawsStopsTheScan_data()
    {
        QTest::addColumn<bool>("added");
        QTest::newRow("a draw edited") << false;
        QTest::newRow("a draw added") << true;
    }

    // A draw edited or added (in the main window) while the scan runs stops
    // it: it would count some draws as they were, others as they are. The
    // next scan shows the draws as they are.
    void aChangeOfTheDrawsStopsTheScan()
    {
        QFETCH(bool, added);
        World world(test::syntheticDraws(40));
        Windows ws;
        // One draw per slice, so the 40 draws take 40 slices and a change of the draws lands well
        // inside the scan.
        ws.w->setDrawsPerSlice(1);
        auto *driver = ws.w->findChild<SliceDriver *>(QStringLiteral("ScanDriver"));
        QVERIFY(driver);
        const DrawRecord draw = test::makeDraw({44, 45, 46, 47, 48, 49}, 43, QStringLiteral("Sat"),
                                               QStringLiteral("01/02/05"));
        int slices = 0;
        // On the fifth progress step a draw is edited (row 2) or appended; an empty string means
        // the model took the change.
        connect(driver, &SliceDriver::progress, ws.w, [&] {
            if (++slices == 5)
                QCOMPARE(added ? drawModel().append(draw) : drawModel().replace(2, draw), QString());
        });
        QSignalSpy ended(ws.w.data(), &StatisticWindow::scanEnded);
        ws.click(QStringLiteral("CmdScan"));
        QVERIFY(ended.wait(5000));
        // No progress after the fifth step: the change ended the scan there.
        QCOMPARE(slices, 5);
        // The new draw's 44 is not counted by the stopped scan.
        QCOMPARE(ws.bar("ProgressBar8", 44)->value(), 0.0f);

        ws.scan();
        // Reference figures from a session over the same model, run in one step; every bar of the
        // next scan must match them.
        const PositionStats fresh = [] {
            StatisticSession s(drawModel());
            s.load();
            s.startScan();
            s.stepScan(INT_MAX);
            return s.stats();
        }();
        const char *const arrays[] = {"ProgressBar8", "ProgressBar7", "ProgressBar3",
                                      "ProgressBar4", "ProgressBar5", "ProgressBar6"};
        for (int p = 0; p < PositionStats::kPositions; ++p)
            for (int n = 1; n < 99; ++n)
                QCOMPARE(ws.bar(arrays[p], n)->value(), float(fresh.count(p, n)));
        // The new draw, with 44 as its lowest ball, is now counted once in the 1st position.
        QCOMPARE(ws.bar("ProgressBar8", 44)->value(), 1.0f);
    }

    void aWindowTornDownMidScanLeavesNothingRunning()
    {
        World world(fiveDraws());
        // A bare registry without a frame, so the window can be deleted directly in the middle of
        // a scan.
        auto registry = std::make_unique<WindowRegistry>();
        registry->add(StatisticWindow::kind());
        QPointer<StatisticWindow> w = registry->open<StatisticWindow>();
        w->show();
        QTest::mouseClick(test::findNamed<ClickLabel>(w, QStringLiteral("CmdScan")), Qt::LeftButton);
        QVERIFY(w->scanning());
        delete w.data();
        // A slice still pending after the delete would run during this wait.
        QTest::qWait(50); // the slice timer would have fired by now
        QVERIFY(w.isNull());
    }

    void aDatabaseOfOneDrawHasNothingToScan()
    {
        World world({test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sat"), QStringLiteral("01/01/05"))});
        Windows ws;
        ws.click(QStringLiteral("CmdScan"));
        // A database of one draw starts no scan, leaves the bars at zero and says nothing.
        QVERIFY(!ws.w->scanning());
        QCOMPARE(ws.bar("ProgressBar8", 1)->value(), 0.0f);
        QVERIFY(Prompts::shown().isEmpty());
    }

    void withoutFirstBallsTheHighLowLabelsStayAndTheUserIsTold()
    {
        // Both draws hold 0 in the 1st place, so the 1st position has no usable ball.
        World world({test::makeDraw({0, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sat"), QStringLiteral("01/01/05")),
                     test::makeDraw({0, 7, 8, 9, 10, 11}, 7, QStringLiteral("Sat"), QStringLiteral("08/01/05"))});
        Windows ws;
        ws.scan();
        // The scan tells the user so, and leaves the High/Low label at "0".
        QCOMPARE(Prompts::lastShown().text,
                 QStringLiteral("There is insufficient information to calculate data, please change your selection."));
        QCOMPARE(ws.caption(QStringLiteral("Label18(0)")), QStringLiteral("0"));
        QCOMPARE(ws.caption(QStringLiteral("LabBallTwo(0)")), QStringLiteral("7"));
        // The grid and the 0 bar still count the two draws.
        QCOMPARE(ws.bar("ProgressBar8", 0)->value(), 2.0f);
    }

    void withoutAWheelWindowThePermButtonSaysSoButTheHandOffIsThere()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        ws.click(QStringLiteral("LabReport"));
        // This button reacts to the press; with no wheel window it only says so.
        QTest::mousePress(ws.button(QStringLiteral("lblbuttons(0)")), Qt::LeftButton);
        QCOMPARE(Prompts::lastShown().text, QStringLiteral("Making a wheel is not available in this version."));
        const PositionWheelHandOff h = ws.w->wheelHandOff();
        // The hand-off is still built: fifteen number boxes, starting with the 1st-position
        // numbers by count, 1, 3, 2.
        QCOMPARE(h.numberBoxes.mid(0, 3), (QStringList{"1", "3", "2"}));
        QCOMPARE(h.numberBoxes.size(), 15);
        QVERIFY(h.tooFewNumbers());
        // Number 1 was a main ball in three draws; three numbers are too few for a wheel.
        QVERIFY(h.mainBallCounts.contains(RankedNumber{1, 3}));
    }

    void theScrollBarSlidesThePanel()
    {
        World world(fiveDraws());
        Windows ws;
        auto *bar = ws.find<QScrollBar>(QStringLiteral("HBar"));
        QWidget *inner = ws.find<QWidget>(QStringLiteral("InnerPict"));
        QVERIFY(bar->isVisible());
        // The scroll bar starts at 1 with a negative minimum; moving to the minimum slides the
        // inner panel left.
        QCOMPARE(bar->value(), 1);
        QVERIFY(bar->minimum() < 0);
        const int left = inner->x();
        bar->setValue(bar->minimum());
        QVERIFY(inner->x() < left);
        // The right end shows the panel's right end.
        QWidget *outer = ws.find<QWidget>(QStringLiteral("OuterPict"));
        // At the minimum the panel's right edge is within five pixels of the outer panel's right
        // edge.
        QVERIFY(inner->geometry().right() <= outer->contentsRect().right() + 5);
        bar->setValue(bar->maximum());
        // At the maximum the panel is back where it started.
        QCOMPARE(inner->x(), left);
    }

    void theFrameOpensLightsAndGreysIt()
    {
        World world(fiveDraws());
        frmMain frame;
        frame.show();
        // The blue scheme is set first, so the switch made when the window becomes active can be
        // seen.
        frame.registry().appearance().setScheme(kBlueScheme);
        QVERIFY(frame.MnuStatsWin->isVisible());
        QCOMPARE(frame.MnuStatsWin->text(), QStringLiteral("Statistic Window"));
        QVERIFY(frame.Label1->isEnabled());
        frame.MnuStatsWin->trigger();
        auto *w = frame.registry().find<StatisticWindow>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        // The window's sub-window opens at the top-left of the MDI area.
        QCOMPARE(w->parentWidget()->pos(), QPoint(0, 0));
        // Label1 on the window bar changes colour once the window is open.
        QTRY_COMPARE(frame.Label1->backColour(), colourFromBgr(0xE0E0E0));
        // Its activation installs the three colours for every graph.
        QCOMPARE(frame.registry().appearance().scheme(), kThreeColourScheme);
        QCOMPARE(w->windowTitle(), QStringLiteral("Statistics Window UK-National-Lottery.dat"));
        QCOMPARE(test::findNamed<BarCell>(w, QStringLiteral("ProgressBar9(50)"))->backColour(),
                 colourFromBgr(kBgrWhite));

        // The window-bar button brings the same window up.
        frame.Label1->click();
        QCOMPARE(frame.registry().find<StatisticWindow>(), w);

        QPointer<QWidget> sub = w->parentWidget();
        QVERIFY(frame.registry().close(w));
        QTRY_VERIFY(sub.isNull());
        // After the close the label turns to another colour and is disabled.
        QCOMPARE(frame.Label1->backColour(), colourFromBgr(0x808080));
        QVERIFY(!frame.Label1->isEnabled());
    }

    void drawsTakenOutOfTheDatabaseLeaveTheList()
    {
        World world(fiveDraws());
        Windows ws;
        ws.scan();
        // Taking out a draw lists four, zeroes the bars and clears the last-appeared box until the
        // next scan.
        drawModel().remove(5);
        QCOMPARE(ws.drawLines().size(), 4);
        QCOMPARE(ws.bar("ProgressBar8", 1)->value(), 0.0f);
        QCOMPARE(ws.lastAppeared(), QString());
        ws.scan();
        // The re-scan finds 12 in two of the four remaining draws instead of three of five.
        QCOMPARE(ws.bar("ProgressBar9", 12)->value(), 2.0f);
        drawModel().close();
        // Closing the database empties the list.
        QVERIFY(ws.drawLines().isEmpty());
    }

    void theDrawLineModelIsAProperModel()
    {
        World world(fiveDraws());
        StatsDrawLineModel model;
        // The tester checks the model's rules on each change and fails the test through QtTest
        // when one is broken.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        const StatsDrawList list = StatsDrawList::build(drawModel(), QStringLiteral("Saturday"));
        model.showList(&list);
        // The Saturday list holds the three Saturday draws, the last of them the 15th January one.
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(model.index(2, 0).data().toString(), QStringLiteral("03 06 09 12 15 18 15/01/05 Sat"));
        // A null list empties the model.
        model.showList(nullptr);
        QCOMPARE(model.rowCount(), 0);
    }
};

// QTEST_MAIN makes the QApplication and runs every test slot; the moc include is needed because
// the Q_OBJECT class lives in this file.
QTEST_MAIN(StatisticWindowTest)
#include "StatisticWindowTest.moc"
