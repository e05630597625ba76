/*
 * Tests the statistic session. The session lists a model's draws under a weekday filter, scans
 * them step by step into per-position counts, and drives the graph bars, summary grid, detail text
 * and draw browsing from the result. Each fixture test opens a session on five draws and loads it
 * first, and scan() runs a whole scan in one step. The cases cover when a scan is allowed and what
 * it selects, and how Back and Next move, wait for a scan or act without one. They also cover what
 * pointing and clicking show, and how options, colours, filter changes and edits to the draws
 * reset the state.
 */
#include "PositionFixtures.h"

#include "frequency/GraphColours.h"
#include "statistics/PositionTables.h"
#include "statistics/StatisticSession.h"

#include <gtest/gtest.h>

using namespace nm;
using Browse = StatisticSession::Browse;
using Status = PositionScanner::Status;

namespace {

// Graph index of the main-ball graph, kept apart from the per-position graphs.
constexpr int kMain = StatsGraphView::kMainBall;

class Session : public ::testing::Test {
protected:
    // Members are built in declaration order, so the model exists before the session that is given
    // it.
    test::ModelOnDisk db{test::fiveDraws()};
    StatisticSession session{db.model};

    // Every fixture test starts from a loaded session.
    void SetUp() override { session.load(); }
    // One step of INT_MAX runs the scan to its end, and the assertions stop the test if it cannot
    // start or finish.
    void scan()
    {
        ASSERT_TRUE(session.startScan());
        ASSERT_EQ(session.stepScan(INT_MAX), Status::Finished);
    }
    int markedBars() const
    {
        // Counts marked bars over every graph; a shown draw marks one bar per position.
        int marked = 0;
        for (int g = 0; g < StatsGraphView::kGraphs; ++g)
            for (int n = 0; n < StatsGraphView::kBars; ++n)
                marked += session.view().bar(g, n).marked ? 1 : 0;
        return marked;
    }
};

} // namespace

TEST_F(Session, OpensWithEveryDrawListedAndNothingScanned)
{
    EXPECT_EQ(session.drawList().size(), 5);
    EXPECT_EQ(session.dayFilter(), QStringLiteral("All Days"));
    EXPECT_FALSE(session.stats().scanned());
    EXPECT_FALSE(session.selectedLine().has_value());
    EXPECT_EQ(session.selectedLineText(), QString());
    // Before a scan the grid, the figures and the pointed number hold placeholder texts.
    EXPECT_EQ(session.summary().grid[0][0], QStringLiteral("00"));
    EXPECT_EQ(session.summary().high[0], QStringLiteral("0"));
    EXPECT_EQ(session.pointedNumber(), QStringLiteral("00"));
}

TEST_F(Session, AScanFillsEverythingAndSelectsTheLastDraw)
{
    scan();
    EXPECT_TRUE(session.stats().scanned());
    // The scan ends by selecting the last draw of the list, index 4 of 5.
    EXPECT_EQ(session.selectedLine(), 4);
    EXPECT_EQ(session.selectedLineText(), QStringLiteral("03 06 09 12 15 18 15/01/05 Sat"));
    // Expected highest and lowest figures for each ball position from the five draws.
    const QStringList high{"1", "2", "3", "8", "5", "12"};
    const QStringList low{"2", "4", "10", "10", "10", "18"};
    for (int p = 0; p < PositionStats::kPositions; ++p) {
        EXPECT_EQ(session.summary().high[static_cast<size_t>(p)], high[p]);
        EXPECT_EQ(session.summary().low[static_cast<size_t>(p)], low[p]);
    }
    EXPECT_EQ(session.view().bar(0, 1).value, 3.0f);
    EXPECT_EQ(session.view().bar(kMain, 1).maximum, 4.0f);
}

TEST_F(Session, AScanNeedsTwoDraws)
{
    // A filter that leaves fewer than two draws is refused, just like a model with one draw.
    session.chooseDayFilter(QStringLiteral("Friday"));
    EXPECT_FALSE(session.startScan());
    EXPECT_FALSE(session.scanning());

    test::ModelOnDisk one({test::sixDraw({1, 2, 3, 4, 5, 6})});
    StatisticSession single(one.model);
    single.load();
    EXPECT_FALSE(single.startScan());
}

TEST_F(Session, WednesdayListsItsTwoDraws)
{
    session.chooseDayFilter(QStringLiteral("Wednesday"));
    EXPECT_EQ(session.drawList().lines(),
              (QStringList{"01 02 03 10 11 12 05/01/05 Wed", "02 04 06 08 10 12 12/01/05 Wed"}));
    scan();
    EXPECT_EQ(session.stats().drawsScanned(), 2);
    // Key rows are "count number" for a position; here the 1st balls 1 and 2 were each seen once.
    EXPECT_EQ(session.stats().keyRows(0), (QStringList{"001 1", "001 2"}));
}

TEST_F(Session, BackAfterAScanShowsTheDrawBefore)
{
    scan();
    EXPECT_EQ(session.back(), Browse::Moved);
    EXPECT_EQ(session.selectedLine(), 3);
    // The detail gives the selected index and the last index, here 3 out of 4.
    EXPECT_EQ(session.detailText(), QStringLiteral("Draw number: 3 out of 4\r\n02 04 06 08 10 12 12/01/05 Wed"));
    EXPECT_EQ(session.selectedLineText(), QStringLiteral("02 04 06 08 10 12 12/01/05 Wed"));
    const SixNumbers shown{2, 4, 6, 8, 10, 12};
    // Moving to a draw marks, in each position graph, the bar of that draw's number in that
    // position, and no other bar.
    for (int p = 0; p < PositionStats::kPositions; ++p)
        EXPECT_TRUE(session.view().bar(p, shown[static_cast<size_t>(p)]).marked) << p;
    EXPECT_EQ(markedBars(), 6);
}

TEST_F(Session, BrowsingStopsAtBothEnds)
{
    scan();
    const QString detail = session.detailText();
    // Next on the last draw and Back on the first both return Stayed and leave the selection and
    // detail as they were.
    EXPECT_EQ(session.next(), Browse::Stayed) << "the last draw is selected";
    EXPECT_EQ(session.selectedLine(), 4);
    EXPECT_EQ(session.detailText(), detail);
    session.selectLine(0);
    EXPECT_EQ(session.back(), Browse::Stayed);
    EXPECT_EQ(session.selectedLine(), 0);
    EXPECT_EQ(session.next(), Browse::Moved);
    EXPECT_TRUE(session.detailText().startsWith(QStringLiteral("Draw number: 1 out of 4\r\n")));
}

TEST_F(Session, BackWithNoDrawSelectedDoesNothing)
{
    scan();
    // With nothing selected, Back stays and marks nothing, while Next starts at index 0.
    session.selectLine(std::nullopt);
    EXPECT_EQ(session.back(), Browse::Stayed);
    EXPECT_FALSE(session.selectedLine().has_value());
    EXPECT_EQ(markedBars(), 0);
    EXPECT_EQ(session.next(), Browse::Moved) << "Next > starts at the first draw";
    EXPECT_EQ(session.selectedLine(), 0);
}

TEST_F(Session, BrowsingBeforeAnyScanRunsTheScanFirst)
{
    // Before any scan, browsing starts a scan and reports ScanStarted; the move itself waits for
    // the scan's end.
    EXPECT_EQ(session.next(), Browse::ScanStarted);
    EXPECT_TRUE(session.scanning());
    EXPECT_EQ(session.stepScan(INT_MAX), Status::Finished);
    EXPECT_EQ(session.selectedLine(), 4) << "Next > from the last draw, which the scan selected, stays there";
    // The pending Next had nowhere to go, so no bars are marked.
    EXPECT_EQ(markedBars(), 0);
    EXPECT_EQ(session.next(), Browse::Stayed);
}

TEST_F(Session, BackBeforeAnyScanShowsTheDrawBeforeTheLastOnceTheScanEnds)
{
    EXPECT_EQ(session.back(), Browse::ScanStarted);
    // A step short of the end leaves the selection unchanged.
    EXPECT_EQ(session.stepScan(1), Status::Running);
    EXPECT_FALSE(session.selectedLine().has_value()) << "nothing moves before the scan's end";
    EXPECT_EQ(session.stepScan(INT_MAX), Status::Finished);
    // Once the scan finishes, the pending Back moves from the last draw to index 3 and marks that
    // draw's six bars.
    EXPECT_EQ(session.selectedLine(), 3);
    EXPECT_EQ(session.detailText(), QStringLiteral("Draw number: 3 out of 4\r\n02 04 06 08 10 12 12/01/05 Wed"));
    EXPECT_EQ(markedBars(), 6);

    // A scan stopped on the way takes no step; a later Scan takes none either.
    test::ModelOnDisk other{test::fiveDraws()};
    StatisticSession stopped{other.model};
    stopped.load();
    EXPECT_EQ(stopped.back(), Browse::ScanStarted);
    stopped.abandonScan();
    ASSERT_TRUE(stopped.startScan());
    EXPECT_EQ(stopped.stepScan(INT_MAX), Status::Finished);
    EXPECT_EQ(stopped.selectedLine(), 4);
}

TEST_F(Session, ADayFilterChangeDropsTheFiguresButNotTheGrid)
{
    scan();
    const PositionSummary before = session.summary();
    // Changing the weekday filter clears the counts and the selection but keeps the summary from
    // the last scan.
    session.chooseDayFilter(QStringLiteral("Saturday"));
    EXPECT_FALSE(session.stats().scanned());
    EXPECT_FALSE(session.selectedLine().has_value());
    EXPECT_EQ(session.summary(), before);
    // Every graph's bar 1 drops to 0 and stays visible.
    for (int g = 0; g < StatsGraphView::kGraphs; ++g) {
        EXPECT_EQ(session.view().bar(g, 1).value, 0.0f);
        EXPECT_TRUE(session.view().bar(g, 1).visible);
    }
    // A bar with no count is disabled until activate() is called.
    EXPECT_FALSE(session.view().bar(0, 1).enabled);

    // Pointing at a bar that had a count: no details, no division by a zero count.
    session.activate();
    ASSERT_TRUE(session.view().bar(0, 1).answersPointer());
    const QString detail = session.detailText();
    EXPECT_FALSE(session.pointAtPositionBar(0, 1));
    EXPECT_EQ(session.detailText(), detail);
    EXPECT_FALSE(session.selectedLine().has_value());

    // "Next >" shows the first draw of the new list without scanning it; the
    // bars stay at 0 and pointing at one still shows nothing.
    EXPECT_EQ(session.next(), Browse::Moved);
    EXPECT_FALSE(session.scanning());
    EXPECT_EQ(session.selectedLine(), 0);
    // The Saturday list has three draws, so index 0 reads "out of 2"; the bar is marked although
    // its value is 0.
    EXPECT_EQ(session.detailText(), QStringLiteral("Draw number: 0 out of 2\r\n01 02 03 04 05 06 01/01/05 Sat"));
    EXPECT_EQ(session.view().bar(0, 1).value, 0.0f);
    EXPECT_TRUE(session.view().bar(0, 1).marked);
    EXPECT_FALSE(session.pointAtPositionBar(0, 1));
    EXPECT_EQ(session.next(), Browse::Moved);
    EXPECT_EQ(session.selectedLine(), 1);

    // A Scan counts the new list.
    ASSERT_TRUE(session.startScan());
    session.stepScan(INT_MAX);
    // The new scan counts the three Saturday draws.
    EXPECT_EQ(session.stats().drawsScanned(), 3);
}

TEST_F(Session, PointingAtAPositionBar)
{
    scan();
    // Pointing at a position bar that has a count selects the draw where that number last held the
    // position, and sets the pointed number.
    EXPECT_TRUE(session.pointAtPositionBar(3, 8));
    EXPECT_EQ(session.selectedLine(), 3);
    EXPECT_EQ(session.pointedNumber(), QStringLiteral("8"));
    // One 8 as 4th ball in five draws gives an average of every 5 draws, and the date is that of
    // the selected draw.
    EXPECT_EQ(session.detailText(),
              QStringLiteral("8 has appeared as a 4th ball 1 times\r\nPosition : 1 from a range of 5\r\n"
                             "Appears as a 4th ball on average every 5 draws\r\n8 last appeared as a 4th ball 2 draws "
                             "ago on 12/01/05"));
    EXPECT_EQ(session.selectedLineText(), QStringLiteral("02 04 06 08 10 12 12/01/05 Wed"));
    // A bar whose number never held the position answers false and keeps the earlier pointed
    // number.
    EXPECT_FALSE(session.pointAtPositionBar(3, 9)) << "9 was never the 4th ball";
    EXPECT_EQ(session.pointedNumber(), QStringLiteral("8"));
}

TEST_F(Session, NothingAnswersThePointerWhileAScanRuns)
{
    scan();
    // Starts a second scan and leaves it running.
    ASSERT_TRUE(session.startScan());
    EXPECT_TRUE(session.scanning());
    EXPECT_FALSE(session.pointAtPositionBar(0, 1));
    const QString detail = session.detailText();
    EXPECT_FALSE(session.clickMainBallBar(5).has_value()) << "no report, not even its title";
    EXPECT_EQ(session.detailText(), detail);
    // Hovering over a main-ball bar still writes its line, but the count reads 0 while the scan
    // runs, where the finished scan found 2.
    session.pointAtMainBallBar(5);
    EXPECT_EQ(session.detailText(),
              QStringLiteral("5 has appeared as a main ball 0 times in 5 draws\r\nClick for more details"));
}

TEST_F(Session, ClickingAMainBallBarMakesItsReport)
{
    scan();
    session.pointAtMainBallBar(5);
    EXPECT_EQ(session.detailText(),
              QStringLiteral("5 has appeared as a main ball 2 times in 5 draws\r\nClick for more details"));
    // A click returns the report that numberStatisticReport builds for number 5 over 5 draws,
    // headed by a title line and 64 dashes.
    const std::optional<QString> report = session.clickMainBallBar(5);
    ASSERT_TRUE(report.has_value());
    EXPECT_TRUE(report->startsWith(QStringLiteral("Numerast Statistic report for number 5 from 5 draws\r\n")
                                   + QString(64, u'-') + QStringLiteral("\r\n")));
    EXPECT_EQ(*report, numberStatisticReport(session.stats(), 5, 5));
    EXPECT_EQ(session.detailText(), mainBallClickText(5, 2, 5));
    EXPECT_EQ(session.selectedLine(), 0) << "the report leaves the first draw selected";
    EXPECT_EQ(session.pointedNumber(), QStringLiteral("5"));
}

TEST_F(Session, MarkerOptionsKeepExactlyOneTicked)
{
    // Remove and Keep act as a pair with exactly one ticked: Remove starts ticked, clearing the
    // one already clear changes nothing, and setting one clears the other.
    EXPECT_TRUE(session.removeMarkers());
    EXPECT_FALSE(session.keepMarkers());
    session.setKeepMarkers(false);
    EXPECT_TRUE(session.removeMarkers());
    session.setRemoveMarkers(false);
    EXPECT_TRUE(session.keepMarkers());
    session.setKeepMarkers(true);
    EXPECT_FALSE(session.removeMarkers());
}

TEST_F(Session, ColourOptionInstallsTheSchemeAndPaints)
{
    scan();
    // The option installs a global scheme, read back through graphColours(), and repaints the bars
    // with it at once.
    session.setBandColours(true);
    EXPECT_EQ(graphColours(), kThreeColourScheme);
    EXPECT_EQ(session.view().bar(0, 1).colour, kBgrRed);
    session.setBandColours(false);
    EXPECT_EQ(graphColours(), kBlueScheme);
    EXPECT_EQ(session.view().bar(0, 1).colour, kBgrBlue);

    // A scan with the box clear installs blue; ticked it leaves the scheme.
    session.activate();
    // activate() installs the three-colour scheme even with the option clear, and repaints the
    // back colours.
    EXPECT_EQ(graphColours(), kThreeColourScheme);
    EXPECT_EQ(session.view().bar(kMain, 99).backColour, kBgrWhite);
    scan();
    EXPECT_EQ(graphColours(), kBlueScheme);
    session.setBandColours(true);
    SetGraphColours(kBgrRed, kBgrRed, kBgrRed, kBgrWhite);
    // With the option ticked, a scan keeps whatever scheme is installed, here one set directly.
    scan();
    EXPECT_EQ(graphColours().ColdColour, kBgrRed);
}

TEST_F(Session, AScanUnticksShowOnlyCurrentDraw)
{
    scan();
    // Showing only the current draw hides the other bars; the next scan clears the option and
    // shows them again.
    session.setOnlyCurrentDraw(true);
    EXPECT_FALSE(session.view().bar(0, 1).visible);
    scan();
    EXPECT_FALSE(session.onlyCurrentDraw());
    EXPECT_TRUE(session.view().bar(0, 1).visible);
}

TEST_F(Session, AFailedScanShowsNoFigures)
{
    QVector<DrawRecord> draws = test::fiveDraws();
    // A main number of 100 makes the scan fail.
    draws[4].B1 = QStringLiteral("100");
    test::ModelOnDisk bad(draws);
    StatisticSession s(bad.model);
    s.load();
    ASSERT_TRUE(s.startScan());
    EXPECT_EQ(s.stepScan(INT_MAX), Status::Failed);
    EXPECT_FALSE(s.scanning());
    EXPECT_FALSE(s.stats().scanned());
    EXPECT_FALSE(s.scanError().isEmpty());
}

TEST_F(Session, AbandoningTheScanStopsIt)
{
    ASSERT_TRUE(session.startScan());
    session.abandonScan();
    EXPECT_FALSE(session.scanning());
    // After abandoning, stepping does nothing and reports Idle.
    EXPECT_EQ(session.stepScan(INT_MAX), Status::Idle);
    EXPECT_FALSE(session.stats().scanned());
}

TEST_F(Session, GridColoursFollowTheSelectedDraw)
{
    scan();
    session.selectLine(3);
    // Grid colours are indexed by position and then rank. The cell holding the selected draw's
    // number in each position row turns yellow, while the other cells keep another colour.
    const GridColours colours = session.gridColours();
    EXPECT_EQ(colours[0][2], kGridYellow);
    EXPECT_EQ(colours[5][0], kGridYellow);
    EXPECT_EQ(colours[1][3], kGridYellow) << "4 is the fourth most frequent 2nd ball";
    EXPECT_EQ(colours[1][0], 0x8080FFu);
}

TEST_F(Session, WithoutFirstBallsHighAndLowKeepTheirFiguresButTheGridFollows)
{
    // Every 1st ball is 0, so the scan finishes but reports insufficient data.
    test::ModelOnDisk noFirst({test::sixDraw({0, 2, 3, 4, 5, 6}), test::sixDraw({0, 7, 8, 9, 10, 11})});
    StatisticSession s(noFirst.model);
    s.load();
    ASSERT_TRUE(s.startScan());
    ASSERT_EQ(s.stepScan(INT_MAX), Status::Finished);
    EXPECT_TRUE(s.stats().insufficient());
    const PositionSummary designed;
    // High and low keep the default summary's values, while the grid still ranks the other
    // positions.
    EXPECT_EQ(s.summary().high, designed.high);
    EXPECT_EQ(s.summary().low, designed.low);
    EXPECT_EQ(s.summary().grid[1][0], QStringLiteral("7")) << "equal counts: the later row text is ranked first";
    EXPECT_EQ(s.summary().grid[0][0], QStringLiteral("00"));
}

TEST_F(Session, WithoutSixthBallsTheSixthLowStays)
{
    test::ModelOnDisk fiveBalls({test::sixDraw({1, 2, 3, 4, 5, 0}), test::sixDraw({6, 7, 8, 9, 10, 0})});
    StatisticSession s(fiveBalls.model);
    s.load();
    ASSERT_TRUE(s.startScan());
    ASSERT_EQ(s.stepScan(INT_MAX), Status::Finished);
    // With every 6th ball 0 the sixth high is empty, while the sixth low stays "0".
    EXPECT_EQ(s.summary().high[0], QStringLiteral("6"));
    EXPECT_EQ(s.summary().high[5], QString());
    EXPECT_EQ(s.summary().low[5], QStringLiteral("0")) << "as designed";
}

TEST_F(Session, TheWheelHandOffTakesTheStrongestPositionsAndTheGridAsShown)
{
    // Before a scan the hand-off has no counts, too few numbers and 15 boxes of "00".
    PositionWheelHandOff none = session.wheelHandOff();
    EXPECT_TRUE(none.strongestCounts.isEmpty());
    EXPECT_TRUE(none.tooFewNumbers());
    EXPECT_EQ(none.numberBoxes, QStringList(15, QStringLiteral("00")));

    scan();
    const PositionWheelHandOff h = session.wheelHandOff();
    // After a scan the hand-off equals the tables that the free functions build from the same
    // stats.
    EXPECT_EQ(h.strongestCounts, strongestPositionCounts(session.stats()));
    EXPECT_EQ(h.mainBallCounts, mainBallCounts(session.stats()));
    EXPECT_EQ(h.numberBoxes, gridTopNumbers(session.stats()));

    // A day filter drops the figures but the grid still shows the last scan.
    session.chooseDayFilter(QStringLiteral("Wednesday"));
    EXPECT_EQ(session.wheelHandOff().numberBoxes, h.numberBoxes);
    EXPECT_TRUE(session.wheelHandOff().strongestCounts.isEmpty());
}

TEST_F(Session, RebuiltTablesLetEveryPositionBarAnswer)
{
    scan();
    // After a scan, bars with no count are disabled. tablesShown() enables position bars such as
    // 99 without showing them, while bar 0 stays disabled.
    EXPECT_FALSE(session.view().bar(0, 99).enabled) << "no 1st ball 99";
    session.tablesShown();
    EXPECT_TRUE(session.view().bar(0, 99).enabled);
    EXPECT_FALSE(session.view().bar(0, 99).visible) << "enabled, still hidden";
    EXPECT_FALSE(session.view().bar(0, 0).enabled);
}

// A change of the draws while the scan runs stops it (it would count some
// draws as they were and others as they are) and lists the draws as they
// are; the next scan counts them so.
TEST(StatisticSessionChange, AChangeWhileTheScanRunsStopsItAndTheNextScanCountsTheDrawsAsTheyAre)
{
    test::ModelOnDisk db(test::syntheticDraws(40));
    StatisticSession session(db.model);
    session.load();
    ASSERT_TRUE(session.startScan());
    // Ten steps leave the scan running partway through the 40 draws.
    ASSERT_EQ(session.stepScan(10), Status::Running);
    const DrawRecord edited = test::sixDraw({44, 45, 46, 47, 48, 49}, QStringLiteral("01/02/05"));
    // An empty result means the replacement went through; the edited draw then shows at list index
    // 2.
    ASSERT_TRUE(db.model.replace(3, edited).isEmpty());
    // The session learns of the change through drawsChanged(), which ends the running scan without
    // figures.
    session.drawsChanged();
    EXPECT_FALSE(session.scanning());
    EXPECT_EQ(session.stepScan(INT_MAX), Status::Idle);
    EXPECT_FALSE(session.stats().scanned());
    EXPECT_EQ(session.drawList().line(2), QStringLiteral("44 45 46 47 48 49 01/02/05 Sat"));

    ASSERT_TRUE(session.startScan());
    ASSERT_EQ(session.stepScan(INT_MAX), Status::Finished);
    // The fresh scan matches an independent scan of the changed model cell by cell, including the
    // edited 1st ball 44.
    const PositionStats fresh = test::scanPositions(db.model);
    for (int p = 0; p < PositionStats::kPositions; ++p)
        for (int n = 0; n < PositionStats::kNumbers; ++n)
            ASSERT_EQ(session.stats().count(p, n), fresh.count(p, n)) << p << " " << n;
    EXPECT_EQ(session.stats().count(0, 44), 1);
}
