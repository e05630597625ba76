/*
 * Checks the helpers that describe one number's frequency in text. cutFigure shortens a figure to
 * a character budget. hoverText, detailRow and the gap label functions build their text from a
 * ScanResult, which test::resultWith makes from per-number counts and a draw total. The average
 * gap in these texts is the draw total divided by the count, shortened by the same cut, so 150
 * draws and 23 hits show as 6.52.
 */
#include "FrequencyFixtures.h"

#include "shell/FigureText.h"
#include "frequency/NumberDetails.h"

#include <gtest/gtest.h>

using namespace nm;

// One row of the table: the figure, the most characters allowed, and the text expected.
struct CutCase {
    double value;
    int chars;
    const char *text;
};

class CutFigure : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutFigure, CutsDecimalsButNeverTheWholePart)
{
    const CutCase c = GetParam();
    EXPECT_EQ(cutFigure(c.value, c.chars), QString::fromLatin1(c.text));
}

// Digits past the budget are dropped, not rounded: 1234/150 is 8.2266.. and keeps 8.226 in 5
// characters. The whole part stays even when it is longer than the budget, so 21428.5 in 4 gives
// 21428, and 214.28.. in 4 keeps its trailing point as 214.
INSTANTIATE_TEST_SUITE_P(Table, CutFigure,
                         ::testing::Values(CutCase{150.0 / 23, 4, "6.52"}, CutCase{150.0 / 7, 4, "21.4"},
                                           CutCase{1500.0 / 7, 4, "214."}, CutCase{150.0 / 23, 3, "6.5"},
                                           CutCase{150.0 / 7, 3, "21."}, CutCase{1500.0 / 7, 3, "214"},
                                           CutCase{10, 3, "10"}, CutCase{1500, 3, "1500"},
                                           CutCase{1234.0 / 150, 5, "8.226"}, CutCase{21428.5, 4, "21428"},
                                           CutCase{32767, 4, "32767"}));

struct HoverCase {
    int count;
    int draws;
    bool useRange;
    const char *text;
};

class HoverText : public ::testing::TestWithParam<HoverCase> {};

TEST_P(HoverText, NamesTheCountAndTheAverageGap)
{
    const HoverCase c = GetParam();
    ScanResult r = test::resultWith({{7, c.count}}, c.draws);
    r.useRange = c.useRange;
    EXPECT_EQ(hoverText(7, r), QString::fromLatin1(c.text));
}

// 1234/131 is 9.4198.., cut to 9.419. A single hit gives no gap line, useRange switches the
// wording to name the draw total, and no hits gives empty text.
INSTANTIATE_TEST_SUITE_P(
    Table, HoverText,
    ::testing::Values(HoverCase{131, 1234, false,
                                "7 has been drawn 131 times since the lottery begain.\r\n"
                                "To date 7 has appeared every 9.419 draws\r\n"},
                      HoverCase{1, 1234, false, "7 has been drawn 1 times since the lottery begain.\r\n"},
                      HoverCase{25, 300, true,
                                "7 has been drawn 25 times in 300 draws\r\nTo date 7 has appeared every 12 draws\r\n"},
                      HoverCase{0, 300, false, ""}));

// resultWith gives numbers 23, 7, 60 and 5 the counts 23, 7, 150 and 0 over 150 draws. The gaps
// are therefore 150/23 = 6.52.., 150/7 = 21.4.. and 150/150 = 1. Number 5, never counted, has
// neither a row nor a gap label, and an empty ScanResult has no rows at all.
TEST(NumberDetails, DetailRowAndGapLabels)
{
    const ScanResult r = test::resultWith({{23, 23}, {7, 7}, {60, 150}, {5, 0}}, 150);
    const auto row = detailRow(23, r);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->number, QStringLiteral("23"));
    EXPECT_EQ(row->count, QStringLiteral("23"));
    EXPECT_EQ(row->gap, QStringLiteral("6.52 draws"));
    EXPECT_EQ(detailRow(7, r)->gap, QStringLiteral("21.4 draws"));
    EXPECT_FALSE(detailRow(5, r).has_value()) << "a number never counted has no detail";
    EXPECT_FALSE(detailRow(23, ScanResult{}).has_value());

    EXPECT_EQ(gapLabelText(23, r), QStringLiteral("6.52"));
    EXPECT_EQ(gapLabelText(60, r), QStringLiteral("1")) << "numbers 54 to 66 have gap labels too";
    EXPECT_EQ(gapLabelText(5, r), QString());
    EXPECT_EQ(bonusGapLabelText(23, r), QStringLiteral("7"));
    EXPECT_EQ(bonusGapLabelText(7, test::resultWith({{7, 1}}, 32767)), QStringLiteral("32767"));
}

TEST(NumberDetails, ToolTips)
{
    // The label tip keeps a trailing space after the word times.
    EXPECT_EQ(numberLabelTip(QStringLiteral("7"), QStringLiteral("131")), QStringLiteral("7 has appeared 131 times "));
    EXPECT_EQ(barTip(7), QStringLiteral("Number 7"));
}
