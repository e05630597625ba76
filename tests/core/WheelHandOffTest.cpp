#include "FrequencyFixtures.h"

#include "wheelgen/WheelHandOff.h"

#include <gtest/gtest.h>

using namespace nm;

TEST(WheelHandOff, FrequencyRowsLeastCommonFirst)
{
    const ScanResult r = test::resultWith({{7, 23}, {45, 112}, {3, 5}, {12, 1004}, {9, 23}}, 2000);
    EXPECT_EQ(wheelFrequencyRows(r), (QStringList{"005 03", "023 07", "023 09", "112 45", "1004 12"}));
}

TEST(WheelHandOff, TopTagsAreBoundedByTheList)
{
    const QStringList rows{"005 03", "023 07", "112 45", "1004 12"};
    EXPECT_EQ(topNumberTags(rows), (QStringList{"12", "45", "07", "03"}));
    EXPECT_EQ(topNumberTags(rows, 2), (QStringList{"12", "45"}));
    EXPECT_EQ(topNumberTags({"003 7", "131 8"}), (QStringList{"08", "07"}));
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
