/*
 * Checks how numbers are ranked by their counts and what is derived from that ranking. Rows are
 * ordered by count and then by number compared as text. The tests also cover the key rows, the
 * text of the seven most and least common, the scale maximum and mostCommon. rankBands is checked
 * for how it splits the ranks into cold, warm and hot bands, or into cold and hot only.
 */
#include "FrequencyFixtures.h"

#include "frequency/Ranking.h"

#include <gtest/gtest.h>

using namespace nm;

namespace {

// n numbers 1..n with distinct counts 10 + number, so rank k is number k.
Ranking straightRanking(int n)
{
    ScanResult r;
    for (int k = 1; k <= n; ++k)
        r.counts[static_cast<size_t>(k)] = 10 + k;
    return Ranking(r);
}

} // namespace

TEST(Ranking, FiveDrawsSevenMostAndLeastCommon)
{
    test::ModelOnDisk db(test::fiveDraws());
    const Ranking ranking(test::scanAll(db.model));
    ASSERT_EQ(ranking.size(), 49) << "every number 1 to the highest counted, 49";
    EXPECT_EQ(ranking.sevenText(), QStringLiteral("The seven most common to date are  = 06 03 02 12 10 01 05\r\n"
                                                  "The seven least common to date are  = 16 17 19 22 23 24 25\r\n\r\n"));
    const QStringList rows = ranking.keyRows();
    EXPECT_EQ(rows.first(), QStringLiteral("000 16"));
    // Among count 001, numbers sort as text, so "11" to "49" come before "7" because '1' to '4'
    // sort before '7'.
    EXPECT_EQ(rows.mid(28, 14), (QStringList{"001 11", "001 13", "001 14", "001 15", "001 18", "001 20", "001 21",
                                             "001 30", "001 40", "001 49", "001 7", "001 8", "001 9", "002 4"}));
    EXPECT_EQ(rows.last(), QStringLiteral("003 6"));
    // Equals the highest count, the 3 held by number 6 in the last key row.
    EXPECT_EQ(ranking.scaleMaximum(), 3);
}

TEST(Ranking, FiveDrawsColourBands)
{
    test::ModelOnDisk db(test::fiveDraws());
    const Ranking ranking(test::scanAll(db.model));
    std::map<int, Band> three;
    for (const NumberBand &nb : rankBands(ranking, false))
        three[nb.number] = nb.band;
    ASSERT_EQ(three.size(), 49u);
    // 49 ranked: ranks 1-15 cold, 16-32 warm, 33-49 hot.
    const struct {
        int number;
        Band band;
    } cases[] = {{16, Band::Cold}, {34, Band::Cold}, {35, Band::Warm}, {48, Band::Warm}, {11, Band::Warm},
                 {15, Band::Warm}, {18, Band::Hot},  {21, Band::Hot},  {9, Band::Hot},   {6, Band::Hot}};
    for (const auto &c : cases)
        EXPECT_EQ(three[c.number], c.band) << c.number;

    std::map<int, Band> two;
    for (const NumberBand &nb : rankBands(ranking, true))
        two[nb.number] = nb.band;
    // Two bands: ranks 1-23 cold, 24-49 hot.
    EXPECT_EQ(two[43], Band::Cold); // rank 23
    EXPECT_EQ(two[44], Band::Hot);  // rank 24
}

struct BandCase {
    int n;
    bool twoBands;
    int cold, warm, hot;
};

class BandSizes : public ::testing::TestWithParam<BandCase> {};

TEST_P(BandSizes, RanksFallIntoTheirBands)
{
    const BandCase c = GetParam();
    // straightRanking makes each number equal its rank, so the counts below can be checked against
    // rank positions.
    const std::vector<NumberBand> bands = rankBands(straightRanking(c.n), c.twoBands);
    int cold = 0, warm = 0, hot = 0, lastCold = 0, firstHot = 0;
    for (const NumberBand &nb : bands) {
        if (nb.band == Band::Cold) {
            ++cold;
            lastCold = nb.number;
        } else if (nb.band == Band::Warm) {
            ++warm;
        } else {
            ++hot;
            if (!firstHot)
                firstHot = nb.number;
        }
    }
    EXPECT_EQ(cold, c.cold);
    EXPECT_EQ(warm, c.warm);
    EXPECT_EQ(hot, c.hot);
    // Because number equals rank, the last cold number is the cold count, e.g. 15 for n = 49.
    EXPECT_EQ(lastCold, c.cold) << "the cold band is the lowest ranks";
    // The hot band is the top ranks, e.g. n = 49 and hot = 17 gives 49 - 17 + 1 = 33.
    EXPECT_EQ(firstHot, c.n - c.hot + 1);
}

// Each row gives n, whether there are two bands, and the expected cold, warm and hot sizes; with
// two bands, warm is always 0.
INSTANTIATE_TEST_SUITE_P(Table, BandSizes,
                         ::testing::Values(BandCase{5, false, 1, 3, 1}, BandCase{39, false, 12, 14, 13},
                                           BandCase{45, false, 14, 16, 15}, BandCase{49, false, 15, 17, 17},
                                           BandCase{59, false, 19, 21, 19}, BandCase{99, false, 32, 34, 33},
                                           BandCase{45, true, 21, 0, 24}, BandCase{49, true, 23, 0, 26},
                                           BandCase{59, true, 29, 0, 30}));

TEST(Ranking, FewerThanFiveRankedGetNoBands)
{
    // Four ranked numbers produce no bands at all, while five produce a band for each.
    EXPECT_TRUE(rankBands(straightRanking(4), false).empty());
    EXPECT_TRUE(rankBands(straightRanking(4), true).empty());
    EXPECT_EQ(rankBands(straightRanking(5), false).size(), 5u);
}

TEST(Ranking, ANeverDrawnNumberDoesNotEndTheRanking)
{
    ScanResult r;
    for (int n = 1; n <= 49; ++n)
        r.counts[static_cast<size_t>(n)] = n == 17 ? 0 : 100 + n;
    const Ranking ranking(r);
    EXPECT_EQ(ranking.size(), 49);
    EXPECT_EQ(ranking.rows().front(), (RankedNumber{17, 0}));
    EXPECT_EQ(ranking.rows().back(), (RankedNumber{49, 149}));
    std::map<int, Band> bands;
    for (const NumberBand &nb : rankBands(ranking, false))
        bands[nb.number] = nb.band;
    EXPECT_EQ(bands[17], Band::Cold);
    EXPECT_EQ(bands[49], Band::Hot);
}

TEST(Ranking, OrderIsByCountThenNumberAsText)
{
    // The four count-5 numbers tie and sort as text: 1, 10, 11, 2. Counts 999, 1000 and 1004 sort
    // by value, giving 4, 3, 5.
    const Ranking ranking(test::resultWith({{1, 5}, {2, 5}, {10, 5}, {11, 5}, {3, 1000}, {4, 999}, {5, 1004}}, 10));
    std::vector<int> order;
    for (const RankedNumber &r : ranking.rows())
        order.push_back(r.number);
    // Numbers 6 to 9 have no count and come first; counts of 1000 and more last.
    EXPECT_EQ(order, (std::vector<int>{6, 7, 8, 9, 1, 10, 11, 2, 4, 3, 5}));
    // A count past three digits appears whole in the key, not cut to three.
    EXPECT_EQ(ranking.keyRows().last(), QStringLiteral("1004 5"));
    EXPECT_EQ(ranking.scaleMaximum(), 1004);
    // Returns the highest counts first: 1004, 1000, 999.
    EXPECT_EQ(ranking.mostCommon(3), (std::vector<int>{5, 3, 4}));
}

TEST(Ranking, FrequencyKeyTexts)
{
    const struct {
        int count, number;
        const char *text;
    } cases[] = {{7, 3, "007 3"}, {45, 12, "045 12"}, {131, 8, "131 8"}, {0, 1, "000 1"}, {1004, 23, "1004 23"}};
    for (const auto &c : cases)
        EXPECT_EQ(frequencyKey(c.count, c.number), QString::fromLatin1(c.text));
}

TEST(Ranking, NothingCountedRanksNothing)
{
    // An empty ScanResult counts nothing, so nothing is ranked.
    const Ranking ranking{ScanResult{}};
    EXPECT_TRUE(ranking.empty());
    EXPECT_FALSE(ranking.scaleMaximum().has_value());
    // The label text stays even when no numbers follow it.
    EXPECT_EQ(ranking.sevenText(), QStringLiteral("The seven most common to date are  = \r\n"
                                                  "The seven least common to date are  = \r\n\r\n"));
}

TEST(Ranking, RescaleNeedsMoreThanTwoRanked)
{
    // Two ranked numbers give no scale maximum; with a third, it becomes the highest count, 9.
    EXPECT_FALSE(Ranking(test::resultWith({{1, 4}, {2, 9}}, 5)).scaleMaximum().has_value());
    EXPECT_EQ(Ranking(test::resultWith({{1, 4}, {2, 9}, {3, 2}}, 5)).scaleMaximum(), 9);
}

TEST(Ranking, GraphStyleTexts)
{
    EXPECT_EQ(graphStyleItems(), (QStringList{"Standard (Blue)", "Cold, Warm & Hot", "Cold and Hot"}));
}
