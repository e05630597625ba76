/*
 * Checks that drawStatistics summarises per-number draw counts, using only numbers whose count is
 * nonzero. It also checks that drawStatisticsText renders the figures as CRLF-separated lines
 * headed by the given draw number. The expected deviations are sample standard deviations, which
 * divide by one less than the number of counted numbers.
 */
#include "FrequencyFixtures.h"

#include "frequency/DrawStatistics.h"

#include <gtest/gtest.h>

using namespace nm;

TEST(DrawStatistics, CountsTenTwelveFourteen)
{
    // Counts 10, 12 and 14 give a mean of 12. The squared deviations 4+0+4 over 2 give 4, so the
    // deviation is 2. Deviation minus mean is -10, the total is 36, and the range is 14-10 = 4.
    const auto stats = drawStatistics(test::resultWith({{1, 10}, {2, 12}, {3, 14}}, 20));
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(drawStatisticsText(1234, *stats), QStringLiteral("Statistics from lottery as of draw number 1234\r\n"
                                                               "\r\n"
                                                               "Standard Deviation 2\r\n"
                                                               "Mean 12\r\n"
                                                               "Diffrence Of Standard Deviation and Mean -10\r\n"
                                                               "\r\n"
                                                               "Total value of all draws 36\r\n"
                                                               "\r\n"
                                                               "Range of numbers 3\r\n"
                                                               "Highest from range 14\r\n"
                                                               "Lowest from range 10\r\n"
                                                               "Diffrence Of range 4"));
}

TEST(DrawStatistics, OnlyCountedNumbersTakePart)
{
    ScanResult r;
    for (int n = 1; n <= 50; ++n)
        r.counts[static_cast<size_t>(n)] = n == 49 ? 0 : (n == 50 ? 160 : 111 + n);
    const auto stats = drawStatistics(r);
    ASSERT_TRUE(stats.has_value());
    EXPECT_EQ(stats->numbers, 49);
    EXPECT_EQ(stats->lowest, 112) << "the never-drawn 49 is not the lowest";
    EXPECT_EQ(stats->highest, 160);
}

TEST(DrawStatistics, RoundsHalvesToEven)
{
    // Counts 1, 2: mean 1.5, deviation 0.7071...
    const auto stats = drawStatistics(test::resultWith({{4, 1}, {9, 2}}, 3));
    ASSERT_TRUE(stats.has_value());
    const QString text = drawStatisticsText(3, *stats);
    EXPECT_TRUE(text.contains(QStringLiteral("Standard Deviation 0.71\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("Mean 1.5\r\n")));
    // 0.7071 - 1.5 = -0.7929, which prints to two places as -0.79.
    EXPECT_TRUE(text.contains(QStringLiteral("Diffrence Of Standard Deviation and Mean -0.79\r\n")));
}

TEST(DrawStatistics, FewerThanTwoCountedNumbersGiveNoFigures)
{
    // With no counted numbers, or only one, the sample deviation would divide by zero, so no
    // statistics are returned.
    EXPECT_FALSE(drawStatistics(ScanResult{}).has_value());
    EXPECT_FALSE(drawStatistics(test::resultWith({{5, 3}}, 3)).has_value());
}
