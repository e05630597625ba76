/*
 * Checks the graph view of the position statistics. It has one bar graph per drawn position plus a
 * main-ball graph, each with bars 0 to 99. Each bar has a value, a maximum, visibility, an enabled
 * state, a marker, a colour and a back colour. A scan of PositionStats sets values and scales and
 * hides bars without counts. Later calls then repaint, mark or hide bars: bands, backgrounds,
 * markers, and the moves from one draw to the next that leaveDraw and enterDraw make in order.
 * Most tests start from one shared scan of the five-draw fixture.
 */
#include "PositionFixtures.h"

#include "statistics/StatsDrawList.h"
#include "statistics/StatsGraphView.h"

#include <gtest/gtest.h>

using namespace nm;

namespace {

// Index of the main-ball graph among the graphs the view holds.
constexpr int kMain = StatsGraphView::kMainBall;

// Statics build the on-disk model and its scan once, and the reference stays valid for every test
// that uses it.
const PositionStats &fiveDrawStats()
{
    static test::ModelOnDisk db(test::fiveDraws());
    static const PositionStats stats = test::scanPositions(db.model);
    return stats;
}

// Returns the view by value, so each test gets bars that no other test touches.
StatsGraphView scannedView(const PositionStats &stats)
{
    StatsGraphView view;
    view.showScan(stats);
    return view;
}

} // namespace

TEST(StatsGraphView, ArrayNames)
{
    // Graph index to bar-array name; the order is fixed, not numeric.
    const QStringList names{"ProgressBar8", "ProgressBar7", "ProgressBar3", "ProgressBar4",
                            "ProgressBar5", "ProgressBar6", "ProgressBar9"};
    for (int g = 0; g < StatsGraphView::kGraphs; ++g)
        EXPECT_EQ(StatsGraphView::barArrayName(g), names[g]);
}

TEST(StatsGraphView, FiveDrawsFittedMaxima)
{
    const StatsGraphView view = scannedView(fiveDrawStats());
    // Number 1 is first in three of the five draws, so position 0 tops at 3 and fits to 3. The
    // highest main-ball count is also 3, yet the main graph fits to 4.
    EXPECT_EQ(fittedMaximum(fiveDrawStats(), 0), 3.0f);
    EXPECT_EQ(fittedMaximum(fiveDrawStats(), kMain), 4.0f);
    for (int n = 1; n <= 98; ++n) {
        // Every bar from 1 to 98 of a graph shares the fitted scale, whether or not it has a
        // count.
        ASSERT_EQ(view.bar(0, n).maximum, 3.0f) << n;
        ASSERT_EQ(view.bar(kMain, n).maximum, 4.0f) << n;
    }
    // Bars 0 and 99 keep the scale the scan gave them: the draws scanned.
    EXPECT_EQ(view.bar(0, 99).maximum, 5.0f);
    EXPECT_EQ(view.bar(kMain, 0).maximum, 5.0f);
    EXPECT_EQ(view.bar(0, 1).value, 3.0f);
    // Number 12 is among the numbers of three of the five draws, so its main-ball bar shows 3.
    EXPECT_EQ(view.bar(kMain, 12).value, 3.0f);
}

TEST(StatsGraphView, BarsWithoutACountAreHiddenAfterAScan)
{
    const StatsGraphView view = scannedView(fiveDrawStats());
    // Bar 1 of position 0 has a count and stays shown. Bar 4 has none and is both hidden and
    // disabled.
    EXPECT_TRUE(view.bar(0, 1).visible && view.bar(0, 1).enabled);
    EXPECT_FALSE(view.bar(0, 4).visible);
    EXPECT_FALSE(view.bar(0, 4).enabled);
    EXPECT_FALSE(view.bar(0, 0).visible) << "bar 0 has no count either";
    // On the main graph an uncounted bar is hidden but stays enabled.
    EXPECT_TRUE(view.bar(kMain, 4).visible);
    EXPECT_FALSE(view.bar(kMain, 7).visible) << "the bonus is no main ball";
    EXPECT_TRUE(view.bar(kMain, 7).enabled);
    EXPECT_TRUE(view.bar(kMain, 0).visible) << "bar 0 of the main graph is never hidden";
}

TEST(StatsGraphView, MainBallScaleOfBarNinetyNine)
{
    // 99 in both draws: its sum reaches the scale of 2 and the scale grows by 20.
    test::ModelOnDisk db({test::sixDraw({5, 12, 23, 31, 40, 99}), test::sixDraw({5, 17, 23, 33, 41, 99})});
    const PositionStats stats = test::scanPositions(db.model);
    const StatsGraphView view = scannedView(stats);
    // Bar 99 is on a separate scale from the fitted bars 1 to 98: here 22 against a fit of 3.
    EXPECT_EQ(view.bar(kMain, 99).maximum, 22.0f);
    EXPECT_EQ(view.bar(kMain, 99).value, 2.0f);
    EXPECT_EQ(view.bar(5, 99).maximum, 2.0f);
    // Position 5 held only 99, so with bar 99 left out the graph counts as empty and fits to 1.
    // Bar 99 keeps the scan's scale of 2 draws.
    EXPECT_EQ(fittedMaximum(stats, 5), 1.0f) << "bar 99 takes no part in the fit";
    EXPECT_EQ(view.bar(5, 98).maximum, 1.0f);
    // With 5 and 23 each in both draws, the highest main-ball count is 2 and the fit is 3.
    EXPECT_EQ(fittedMaximum(stats, kMain), 3.0f);
}

TEST(StatsGraphView, EmptyGraphsFitToOne)
{
    // Five-number draws: the 6th graph is empty.
    test::ModelOnDisk five({test::sixDraw({1, 2, 3, 4, 5, 0}), test::sixDraw({2, 3, 4, 5, 6, 0})});
    // A 0 in the sixth place counts for no bar in the fit, so the sixth graph is empty and fits to
    // 1.
    EXPECT_EQ(fittedMaximum(test::scanPositions(five.model), 5), 1.0f);
    test::ModelOnDisk none({test::sixDraw({0, 0, 0, 0, 0, 0}), test::sixDraw({0, 0, 0, 0, 0, 0})});
    const PositionStats empty = test::scanPositions(none.model);
    // With no number above zero, the main graph fits to 2, not 1.
    EXPECT_EQ(fittedMaximum(empty, kMain), 2.0f);
    // No 1st-position list: the counted bars keep the state the scale fit left.
    const StatsGraphView view = scannedView(empty);
    EXPECT_TRUE(empty.insufficient());
    EXPECT_TRUE(view.bar(0, 5).enabled);
    EXPECT_FALSE(view.bar(0, 5).visible);
    // Six zeros in each of two draws give the main bar 0 a count of 12.
    EXPECT_EQ(view.bar(kMain, 0).value, 12.0f);
}

TEST(StatsGraphView, ClearingTheCountsShowsEveryBarAtZero)
{
    StatsGraphView view = scannedView(fiveDrawStats());
    // A marker set before clearing tests that clearCounts leaves markers alone.
    view.toggleMarker(0, 1);
    view.clearCounts();
    for (int g = 0; g < StatsGraphView::kGraphs; ++g) {
        for (int n = 0; n < StatsGraphView::kBars; ++n) {
            ASSERT_EQ(view.bar(g, n).value, 0.0f);
            ASSERT_TRUE(view.bar(g, n).visible);
            // After clearing, only the main-ball graph's bars stay enabled.
            ASSERT_EQ(view.bar(g, n).enabled, g == kMain) << g << " " << n;
        }
    }
    EXPECT_TRUE(view.bar(0, 1).marked) << "markers stay until cleared";
}

TEST(StatsGraphView, EnableProgBarsTouchesBarsOneToNinetyEight)
{
    StatsGraphView view;
    // Bars 0 and 99 of every graph keep their enabled state. A disabled bar ignores the pointer.
    view.enableProgBars(false);
    for (int g = 0; g < StatsGraphView::kGraphs; ++g) {
        EXPECT_TRUE(view.bar(g, 0).enabled);
        EXPECT_FALSE(view.bar(g, 1).enabled);
        EXPECT_FALSE(view.bar(g, 98).enabled);
        EXPECT_TRUE(view.bar(g, 99).enabled);
    }
    EXPECT_FALSE(view.bar(0, 50).answersPointer());
}

struct PositionBandCase {
    int rows;
    int cold;
    int warm;
    int hot;
};

class PositionBands : public ::testing::TestWithParam<PositionBandCase> {};

TEST_P(PositionBands, ThirdsByRank)
{
    const PositionBandCase c = GetParam();
    // Number n is made first in n draws, so rows rank 1 to rows by rising count and the last is
    // the most frequent.
    QVector<DrawRecord> draws;
    for (int n = 1; n <= c.rows; ++n)
        draws += test::firstNumberDraws({{n, n}});
    // With one row there is only one draw, so one more is added with first number 0. The row count
    // checked below shows that number 0 gets no band row.
    if (draws.size() < 2)
        draws += test::firstNumberDraws({{0, 1}});
    test::ModelOnDisk db(draws);
    // One band per counted number at position 0, ordered from least to most frequent.
    const std::vector<NumberBand> bands = positionBands(test::scanPositions(db.model), 0);
    ASSERT_EQ(static_cast<int>(bands.size()), c.rows);
    int cold = 0, warm = 0, hot = 0;
    for (const NumberBand &b : bands)
        (b.band == Band::Cold ? cold : b.band == Band::Warm ? warm : hot)++;
    EXPECT_EQ(cold, c.cold);
    EXPECT_EQ(warm, c.warm);
    EXPECT_EQ(hot, c.hot);
    EXPECT_EQ(bands.back().band, Band::Hot);
    EXPECT_EQ(bands.back().number, c.rows) << "the last row is the most frequent";
}

INSTANTIATE_TEST_SUITE_P(Rows, PositionBands,
                         ::testing::Values(PositionBandCase{30, 10, 9, 11}, PositionBandCase{4, 1, 0, 3}, PositionBandCase{2, 1, 0, 1},
                                           PositionBandCase{1, 0, 0, 1}));

TEST(StatsGraphView, PaintingBandsColoursOnlyCountedBars)
{
    StatsGraphView view = scannedView(fiveDrawStats());
    // Only bars with a band row get a colour. Uncounted bars and the main-ball graph keep none.
    view.paintBands(fiveDrawStats(), kThreeColourScheme);
    // 1st position: rows 001 2, 001 3, 003 1: one cold, then hot.
    EXPECT_EQ(view.bar(0, 2).colour, kBgrBlue);
    EXPECT_EQ(view.bar(0, 3).colour, kBgrRed);
    EXPECT_EQ(view.bar(0, 1).colour, kBgrRed);
    EXPECT_FALSE(view.bar(0, 4).colour.has_value());
    EXPECT_FALSE(view.bar(kMain, 1).colour.has_value()) << "the main-ball graph keeps its colour";

    view.paintBands(fiveDrawStats(), kBlueScheme);
    // The blue scheme paints every band blue, so a bar that was hot turns blue.
    EXPECT_EQ(view.bar(0, 1).colour, kBgrBlue);
    // Painting before any scan: no rows, nothing painted.
    StatsGraphView fresh;
    // Default PositionStats has no rows, so painting leaves every colour unset.
    fresh.paintBands(PositionStats{}, kThreeColourScheme);
    EXPECT_FALSE(fresh.bar(0, 1).colour.has_value());
}

TEST(StatsGraphView, BackgroundsOfBarsOneToNinetyNine)
{
    StatsGraphView view;
    // Bar 0 of each graph gets no back colour; bars 1 to 99 get the one given.
    view.paintBackgrounds(kBgrWhite);
    for (int g = 0; g < StatsGraphView::kGraphs; ++g) {
        EXPECT_FALSE(view.bar(g, 0).backColour.has_value());
        EXPECT_EQ(view.bar(g, 99).backColour, kBgrWhite);
    }
}

TEST(StatsGraphView, MarkersToggleAndClear)
{
    StatsGraphView view;
    // toggleMarker flips the marker, so a second call undoes the first.
    view.toggleMarker(3, 17);
    EXPECT_TRUE(view.bar(3, 17).marked);
    view.toggleMarker(3, 17);
    EXPECT_FALSE(view.bar(3, 17).marked) << "two clicks leave the bar as it was";
    view.toggleMarker(kMain, 5);
    EXPECT_FALSE(view.bar(kMain, 5).marked) << "the main-ball graph takes no marker";
    // Bars 0 and 99 take markers like any other position bar, and clearMarkers removes them all.
    view.toggleMarker(0, 0);
    view.toggleMarker(5, 99);
    view.clearMarkers();
    EXPECT_FALSE(view.bar(0, 0).marked);
    EXPECT_FALSE(view.bar(5, 99).marked);
}

TEST(StatsGraphView, BackAfterAScanMarksTheDrawBefore)
{
    const PositionStats &stats = fiveDrawStats();
    StatsGraphView view = scannedView(stats);
    const StatsDrawList &draws = stats.draws();
    std::optional<int> selected = draws.size() - 1; // the scan selects the last draw

    // The last two arguments of leaveDraw are show-only-current and remove-markers. enterDraw
    // takes only the first.
    view.leaveDraw(draws.numbers(*selected), false, true);
    selected = previousDrawLine(selected, draws.size());
    ASSERT_EQ(selected, 3);
    view.enterDraw(draws.numbers(*selected), false);
    EXPECT_EQ(drawNumberText(*selected, draws.size(), draws.line(*selected)),
              QStringLiteral("Draw number: 3 out of 4\r\n02 04 06 08 10 12 12/01/05 Wed"));
    const SixNumbers shown{2, 4, 6, 8, 10, 12};
    // Entering a draw marks one bar per position, the draw's number there; nothing else is marked.
    for (int p = 0; p < PositionStats::kPositions; ++p)
        EXPECT_TRUE(view.bar(p, shown[static_cast<size_t>(p)]).marked) << p;
    int marked = 0;
    for (int p = 0; p < StatsGraphView::kGraphs; ++p)
        for (int n = 0; n < StatsGraphView::kBars; ++n)
            marked += view.bar(p, n).marked ? 1 : 0;
    EXPECT_EQ(marked, 6);

    // Moving on with "Remove markers" ticked takes the markers along.
    view.leaveDraw(draws.numbers(3), false, true);
    view.enterDraw(draws.numbers(2), false);
    EXPECT_FALSE(view.bar(0, 2).marked);
    EXPECT_TRUE(view.bar(0, 1).marked);
    // "Keep all markers": the markers of every draw visited stay.
    view.leaveDraw(draws.numbers(2), false, false);
    view.enterDraw(draws.numbers(1), false);
    EXPECT_TRUE(view.bar(5, 40).marked);
    EXPECT_TRUE(view.bar(5, 12).marked);
}

TEST(StatsGraphView, ShowOnlyTheCurrentDraw)
{
    const PositionStats &stats = fiveDrawStats();
    StatsGraphView view = scannedView(stats);
    const SixNumbers last = stats.draws().numbers(4);
    // Markers are set first so the test can show that showOnlyCurrentDraw clears them.
    view.setDrawMarkers(last, true);
    view.showOnlyCurrentDraw(true, last);
    // Even the shown draw's own position bars are hidden at first; the main-ball graph is
    // untouched.
    for (int p = 0; p < PositionStats::kPositions; ++p)
        for (int n = 0; n < StatsGraphView::kBars; ++n)
            ASSERT_FALSE(view.bar(p, n).visible);
    EXPECT_TRUE(view.bar(kMain, 1).visible);
    EXPECT_FALSE(view.bar(0, 3).marked) << "the shown draw loses its markers";

    view.leaveDraw(last, true, true);
    // In show-only mode, entering a draw shows just its six position bars, so bar 1 of position 0,
    // from the draw left, goes hidden.
    view.enterDraw(stats.draws().numbers(3), true);
    EXPECT_TRUE(view.bar(0, 2).visible);
    EXPECT_TRUE(view.bar(5, 12).visible);
    EXPECT_FALSE(view.bar(0, 1).visible);

    // Leaving show-only mode brings back counted bars only, and leaves the draw's markers off.
    view.showOnlyCurrentDraw(false, stats.draws().numbers(3));
    EXPECT_TRUE(view.bar(0, 1).visible);
    EXPECT_FALSE(view.bar(0, 4).visible) << "bars without a count stay hidden";
    EXPECT_FALSE(view.bar(0, 2).marked);
}
