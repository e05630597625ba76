#include "PositionFixtures.h"

#include "statistics/PositionDetails.h"

#include <gtest/gtest.h>

using namespace nm;

namespace {

// Both the fixture database and the stats are function-local statics, so the fixture is written
// and scanned once on the first call. Every later caller gets the same read-only stats.
const PositionStats &fiveDrawStats()
{
    static test::ModelOnDisk db(test::fiveDraws());
    static const PositionStats stats = test::scanPositions(db.model);
    return stats;
}

// Sixty-four dashes, the rule line that the click text and the statistic report put under their
// title line.
const QString kRule64(64, u'-');

} // namespace

// One expected hover: the 0-based ball position, the hovered number, the full expected text and
// the draw line the detail should point at.
struct PositionHoverCase {
    int position;
    int number;
    const char *text;
    int line;
};

class PositionHover : public ::testing::TestWithParam<PositionHoverCase> {};

TEST_P(PositionHover, DetailTextOfEachPosition)
{
    const PositionHoverCase c = GetParam();
    // With no selected draw, the detail falls on the latest draw that holds the number in that
    // position.
    const auto detail = positionDetail(fiveDrawStats(), c.position, c.number, std::nullopt);
    ASSERT_TRUE(detail.has_value());
    EXPECT_EQ(detail->text, QString::fromLatin1(c.text));
    EXPECT_EQ(detail->line, c.line);
}

// The average gap is the draw count over the number's count, cut to five characters: 5 / 3 gives
// 1.666 for number 1 as 1st ball, and 5 / 2 gives 2.5 for number 3. The 5th position reads "as the
// 5th ball" in its first and last sentences but "a 5th ball" in the average line. The trailing
// spaces before each line end differ between cases and are part of the expected text.
INSTANTIATE_TEST_SUITE_P(
    FiveDraws, PositionHover,
    ::testing::Values(
        PositionHoverCase{0, 1,
                  "1 has appeared as a 1st ball 3 times\r\nPosition : 1 from a range of 3 numbers \r\n"
                  "Appears as a 1st ball on average every 1.666 draws \r\n1 last appeared as a 1st ball 3 draws ago on "
                  "08/01/05",
                  2},
        PositionHoverCase{1, 5,
                  "5 has appeared as a 2nd ball 1 times\r\nPosition : 3 from a range of 4\r\n"
                  "Appears as a 2nd ball on average every 5 draws \r\n5 last appeared as a 2nd ball 3 draws ago on "
                  "08/01/05",
                  2},
        PositionHoverCase{2, 3,
                  "3 has appeared as a 3rd ball 2 times\r\nPosition : 1 from a range of 4\r\n"
                  "Appears as a 3rd ball on average every 2.5 draws \r\n3 last appeared as a 3rd ball 4 draws ago on "
                  "05/01/05",
                  1},
        PositionHoverCase{3, 8,
                  "8 has appeared as a 4th ball 1 times\r\nPosition : 1 from a range of 5\r\n"
                  "Appears as a 4th ball on average every 5 draws\r\n8 last appeared as a 4th ball 2 draws ago on "
                  "12/01/05",
                  3},
        PositionHoverCase{4, 5,
                  "5 has appeared as the 5th ball 1 times\r\nPosition : 1 from a range of 5\r\n"
                  "Appears as a 5th ball on average every 5 draws \r\n5 last appeared as the 5th ball 5 draws ago on "
                  "01/01/05",
                  0},
        PositionHoverCase{5, 18,
                  "18 has appeared as a 6th ball 1 times\r\nPosition : 4 from a range of 4\r\n"
                  "Appears as a 6th ball on average every 5 draws\r\n18 last appeared as a 6th ball 1 draws ago on "
                  "15/01/05",
                  4}));

TEST(PositionHover, TheSelectedDrawIsKeptWhenItHoldsTheNumber)
{
    // Number 1 was the 1st ball of the first three draws; the latest is line 2.
    const auto browsed = positionDetail(fiveDrawStats(), 0, 1, 0);
    ASSERT_TRUE(browsed.has_value());
    EXPECT_EQ(browsed->line, 0);
    EXPECT_TRUE(browsed->text.endsWith(QStringLiteral("1 last appeared as a 1st ball 5 draws ago on 01/01/05")));
    const auto other = positionDetail(fiveDrawStats(), 0, 1, 4);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->line, 2) << "a draw without the number: the latest draw with it";
    EXPECT_EQ(other->row, 2);
}

TEST(PositionHover, NoDetailsWithoutACount)
{
    // Number 7 never stands in the 1st position and number 0 has no count there, so neither gets a
    // detail.
    EXPECT_FALSE(positionDetail(fiveDrawStats(), 0, 7, std::nullopt).has_value());
    EXPECT_FALSE(positionDetail(fiveDrawStats(), 0, 0, std::nullopt).has_value());
    // After the day filter changed, before a new scan: nothing is scanned.
    EXPECT_FALSE(positionDetail(PositionStats{}, 0, 1, std::nullopt).has_value());
}

TEST(MainBall, HoverAndClickTexts)
{
    // For number 5, counted 2 times in 5 draws, the hover is one sentence plus a click hint. The
    // click text adds a title, the 64-dash rule and the count sentence in another word order.
    EXPECT_EQ(mainBallHoverText(5, 2, 5),
              QStringLiteral("5 has appeared as a main ball 2 times in 5 draws\r\nClick for more details"));
    EXPECT_EQ(mainBallClickText(5, 2, 5), QStringLiteral("Statistics for ball 5\r\n") + kRule64
                                              + QStringLiteral("\r\n5 has appeared 2 times in 5 draws as a main ball\r\n"));
}

TEST(NumberStatisticReport, NumberFiveOfFiveDraws)
{
    // The report is the title, the rule and four blocks separated by blank lines: counts, ranks
    // prefixed by the 1-based position, average gaps and last appearances. Only positions in which
    // the number occurs get a line. Each last-appearance line here has two spaces after
    // "appeared".
    const QString expected = QStringLiteral("Numerast Statistic report for number 5 from 5 draws\r\n") + kRule64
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
    EXPECT_EQ(numberStatisticReport(fiveDrawStats(), 5, 5), expected);
}

TEST(NumberStatisticReport, FirstBallLineHasOneBlankAndTheLatestDrawIsOneAgo)
{
    // Number 3 is the 1st ball of the newest draw, so that line reads 1 draw ago and has a single
    // space after "appeared". The 3rd-ball line keeps two spaces.
    const QString report = numberStatisticReport(fiveDrawStats(), 3, 5);
    EXPECT_TRUE(report.contains(QStringLiteral("\r\nAppeared as a 1st ball 1 times\r\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("\r\n1 :Position : 2 from a range of 3\r\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("\r\nLast appeared as a 1st ball 1 draws ago on 15/01/05\r\n")));
    EXPECT_TRUE(report.contains(QStringLiteral("\r\nLast appeared  as a 3rd ball 4 draws ago on 05/01/05\r\n")));
}

TEST(NumberStatisticReport, ANumberNeverDrawnGivesTitleRuleAndEmptyBlocks)
{
    // With every block empty, only the rule's line end and the four blank separators remain: five
    // line ends after the rule.
    EXPECT_EQ(numberStatisticReport(fiveDrawStats(), 7, 5),
              QStringLiteral("Numerast Statistic report for number 7 from 5 draws\r\n") + kRule64
                  + QStringLiteral("\r\n\r\n\r\n\r\n\r\n"));
}

TEST(NumberGrid, DesignColours)
{
    // The checked cells sit on both sides of the colour changes the test expects between cells 11
    // and 12 and between 34 and 35.
    EXPECT_EQ(gridDesignColour(0), 0x0080FFu);
    EXPECT_EQ(gridDesignColour(11), 0x8080FFu);
    EXPECT_EQ(gridDesignColour(12), 0xC0FFC0u);
    EXPECT_EQ(gridDesignColour(34), 0xFFC0C0u);
    EXPECT_EQ(gridDesignColour(35), 0xFF8080u);
}

TEST(NumberGrid, TheShownDrawsNumbersAreYellow)
{
    const PositionStats &stats = fiveDrawStats();
    // One strip of cell texts per position, read from the scan, is the input gridHighlightColours
    // compares against.
    std::array<std::array<QString, PositionStats::kGridCells>, PositionStats::kPositions> strips;
    for (int p = 0; p < PositionStats::kPositions; ++p)
        strips[static_cast<size_t>(p)] = stats.gridStrip(p);
    // The draw of 12/01/05: 02 04 06 08 10 12. The 1st strip reads 1 3 2 00 ...
    const GridColours colours = gridHighlightColours(strips, stats.draws().numbers(3));
    // Cells 0 and 3 read 1 and 00, not the draw's 1st number 2, so they keep the design colour of
    // cells 0 to 11.
    EXPECT_EQ(colours[0][0], 0x8080FFu);
    EXPECT_EQ(colours[0][2], kGridYellow);
    EXPECT_EQ(colours[0][3], 0x8080FFu);
    EXPECT_EQ(colours[0][12], 0xC0FFC0u);
    EXPECT_EQ(colours[0][35], 0xFFC0C0u);
    EXPECT_EQ(colours[5][0], kGridYellow) << "12 is the most frequent 6th ball";

    // A draw with an absent number lights every cell of its strip that reads 00.
    const GridColours absent = gridHighlightColours(strips, SixNumbers{0, 2, 3, 4, 5, 6});
    EXPECT_EQ(absent[0][3], kGridYellow);
    EXPECT_EQ(absent[0][35], kGridYellow);
    EXPECT_EQ(absent[0][0], 0x8080FFu);
}
