/*
 * Tests how scan counts are turned into the frequency lists handed to the wheel screen. These are
 * text rows of count and number, typed counts in the same order, the top number tags, and the
 * fixed list of ten number-set modes. Each ScanResult is built by test::resultWith from number and
 * count pairs.
 */
#include "FrequencyFixtures.h"

#include "wheelgen/WheelHandOff.h"

#include <gtest/gtest.h>

using namespace nm;

TEST(WheelHandOff, FrequencyRowsLeastCommonFirst)
{
    const ScanResult r = test::resultWith({{7, 23}, {45, 112}, {3, 5}, {12, 1004}, {9, 23}}, 2000);
    // Rows are sorted by count, smallest first, with ties taken in number order. The count is
    // padded to three digits and the number to two: a count of 5 for number 3 gives "005 03", and
    // 1004 keeps all four digits.
    EXPECT_EQ(wheelFrequencyRows(r), (QStringList{"005 03", "023 07", "023 09", "112 45", "1004 12"}));
}

TEST(WheelHandOff, CountsAreTypedAndListedAsFrequencyKeys)
{
    const ScanResult r = test::resultWith({{7, 23}, {45, 112}, {3, 5}, {12, 1004}, {9, 23}}, 2000);
    const QList<RankedNumber> counts = wheelFrequencyCounts(r);
    EXPECT_EQ(counts, (QList<RankedNumber>{{3, 5}, {7, 23}, {9, 23}, {45, 112}, {12, 1004}}));
    // frequencyKeyRows on the typed counts must rebuild exactly the rows made from the result.
    EXPECT_EQ(frequencyKeyRows(counts), wheelFrequencyRows(r));
}

TEST(WheelHandOff, TopTagsAreBoundedByTheListAndNumbersBelowTenGetAThirdDigit)
{
    const QList<RankedNumber> counts{{3, 5}, {7, 23}, {45, 112}, {12, 1004}};
    // "0" and the two-digit number: 07 becomes "007".
    EXPECT_EQ(topNumberTags(counts), (QStringList{"12", "45", "007", "003"}));
    // The optional count keeps only the first two tags.
    EXPECT_EQ(topNumberTags(counts, 2), (QStringList{"12", "45"}));
    // Highest count first whatever order they come in; equal counts: the higher number first.
    EXPECT_EQ(topNumberTags({{8, 131}, {7, 3}, {10, 3}}), (QStringList{"008", "10", "007"}));
    EXPECT_TRUE(topNumberTags({}).isEmpty());
}

TEST(WheelHandOff, TenModes)
{
    const QStringList modes = numberSetModes();
    ASSERT_EQ(modes.size(), 10);
    EXPECT_EQ(modes.first(), QStringLiteral("1: Use numbers : Hot 100%"));
    EXPECT_EQ(modes[6], QStringLiteral("7: Use combination of numbers : Cold(H) & Warm(H) & Hot(H):33.3% mixed"));
    EXPECT_EQ(modes.last(), QStringLiteral("10: Use numbers : Blank"));
}
