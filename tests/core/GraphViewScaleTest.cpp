/*
 * Checks GraphView's per-bar scale. Each bar keeps a value, a count and a maximum, starting at 0,
 * 0 and 100, and AddToBar parses a number text and returns true only when it grew the scale.
 * takeCounts must leave the same values, counts and maxima as adding each number one by one. A
 * separate test checks the two fixed colour schemes and that graphColours reads back what
 * SetGraphColours set.
 */
#include "frequency/GraphView.h"
#include "frequency/GraphColours.h"

#include <gtest/gtest.h>

using namespace nm;

TEST(GraphViewScale, AbsentNumbersChangeNothing)
{
    GraphView s;
    for (const QString &t : {QStringLiteral("00"), QString(), QStringLiteral("x")}) {
        EXPECT_FALSE(s.AddToBar(t));
    }
    for (int n = 0; n < GraphView::kBars; ++n) {
        EXPECT_EQ(s.value(n), 0.0f);
        EXPECT_EQ(s.count(n), 0.0f);
        EXPECT_EQ(s.maximum(n), 100.0f);
    }
}

// Going from 74 to 75 leaves the bar exactly 25 below 100, which does not grow the scale. The next
// count, 76, comes within 25, and bars 1 upward all grow to 110 while bar 0 stays at 100.
TEST(GraphViewScale, GrowsEveryCountedBarWhenOneComesWithin25)
{
    GraphView s;
    s.setValue(7, 74.0f);
    s.setCount(7, 74.0f);
    EXPECT_FALSE(s.AddToBar(QStringLiteral("07")));
    EXPECT_EQ(s.value(7), 75.0f);
    EXPECT_EQ(s.maximum(7), 100.0f);

    EXPECT_TRUE(s.AddToBar(QStringLiteral("07")));
    EXPECT_EQ(s.value(7), 76.0f);
    EXPECT_EQ(s.count(7), 76.0f);
    for (int n = 1; n < GraphView::kBars; ++n)
        EXPECT_EQ(s.maximum(n), 110.0f) << n;
    EXPECT_EQ(s.maximum(0), 100.0f);
}

TEST(GraphViewScale, SmallMaximumGrowsOnEveryCountUntilMoreThan25Above)
{
    GraphView s;
    s.setMaximum(3, 10.0f);
    int growths = 0;
    while (s.AddToBar(QStringLiteral("3")))
        ++growths;
    // 10 -> 20 at value 0, 20 -> 30 at value 1; then 30 - 25 = 5 > 2.
    EXPECT_EQ(growths, 2);
    EXPECT_EQ(s.maximum(3), 30.0f);
    EXPECT_GT(s.maximum(3) - s.value(3), 25.0f);
}

TEST(GraphViewScale, ValueNeverPassesItsMaximumDuringALongCount)
{
    GraphView s;
    for (int i = 0; i < 5000; ++i) {
        s.addNumber(1 + i % 49);
        s.addNumber(1 + (i * 7) % 49);
    }
    for (int n = 1; n < GraphView::kBars; ++n)
        EXPECT_LE(s.value(n), s.maximum(n)) << n;
}

// 150 has no bar, yet its count is kept. zeroBars puts bar 12 back to 0, 0 and 100 but leaves the
// count of 150.
TEST(GraphViewScale, HighNumbersAreCountedWithoutABarAndZeroingKeepsThem)
{
    GraphView s;
    s.AddToBar(QStringLiteral("150"));
    s.AddToBar(QStringLiteral("12"));
    EXPECT_EQ(s.count(150), 1.0f);
    s.zeroBars();
    EXPECT_EQ(s.count(150), 1.0f);
    EXPECT_EQ(s.count(12), 0.0f);
    EXPECT_EQ(s.value(12), 0.0f);
    EXPECT_EQ(s.maximum(12), 100.0f);
}

TEST(GraphColours, SchemesAreBgrAndSetTogether)
{
    // Colours are BGR, so 0xFF0000 is blue and 0x0000FF is red.
    EXPECT_EQ(kBlueScheme, (GraphColours{0xFF0000, 0xFF0000, 0xFF0000, 0xFFFFFF}));
    EXPECT_EQ(kThreeColourScheme, (GraphColours{0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}));
    SetGraphColours(0xFF0000, 0xFF00, 0xFF, 0xFFFFFF);
    EXPECT_EQ(graphColours(), kThreeColourScheme);
    SetGraphColours(kBlueScheme);
    EXPECT_EQ(graphColours(), kBlueScheme);
}

class GraphViewTakeCounts : public ::testing::TestWithParam<int> {};

// Taking a scan's counts at once leaves the scale as counting them one by one does.
TEST_P(GraphViewTakeCounts, MatchesCountingOneByOne)
{
    const int count = GetParam();
    ScanResult result;
    result.counts[7] = count;
    result.counts[12] = count / 2;
    GraphView oneByOne;
    for (int i = 0; i < count; ++i)
        oneByOne.addNumber(7);
    for (int i = 0; i < count / 2; ++i)
        oneByOne.addNumber(12);

    GraphView atOnce;
    atOnce.takeCounts(result);
    for (int n = 0; n < GraphView::kBars; ++n) {
        EXPECT_EQ(atOnce.value(n), oneByOne.value(n)) << n;
        EXPECT_EQ(atOnce.count(n), oneByOne.count(n)) << n;
        EXPECT_EQ(atOnce.maximum(n), oneByOne.maximum(n)) << n;
    }
}
// Each count is tried for number 7, with half of it for number 12, so both bars cross several of
// the scale's growth points.
INSTANTIATE_TEST_SUITE_P(Counts, GraphViewTakeCounts, ::testing::Values(0, 1, 75, 76, 85, 86, 131, 1000));
