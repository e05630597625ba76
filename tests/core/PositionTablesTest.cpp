/*
 * Checks the text tables built from a position scan: a counts table and a gaps table with the same
 * header and one row per number, in the same order. It also checks matchingTableRow, which finds a
 * pressed row's number in the other table, and the ball placement report, which sets both tables
 * side by side. averageGapText formats each gap cell.
 */
#include "PositionFixtures.h"

#include "statistics/PositionTables.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace nm;

namespace {

const QString kHeader = QStringLiteral("Ball\t1st\t2nd\t3rd\t4th\t5th\t6th\tSum");

// The database is static, so the fixture is written once, but each call runs a fresh scan and
// returns its own copy.
PositionStats fiveDrawStats()
{
    static test::ModelOnDisk db(test::fiveDraws());
    return test::scanPositions(db.model);
}

} // namespace

struct GapCase {
    int draws;
    int count;
    const char *text;
};

class AverageGap : public ::testing::TestWithParam<GapCase> {};

TEST_P(AverageGap, CutNotRoundedToFiveCharacters)
{
    const GapCase c = GetParam();
    EXPECT_EQ(averageGapText(c.draws, c.count), QString::fromLatin1(c.text));
}

INSTANTIATE_TEST_SUITE_P(Gaps, AverageGap,
                         ::testing::Values(GapCase{1200, 35, "34.28"}, GapCase{1200, 7, "171.4"},
                                           GapCase{1200, 2, "600"}, GapCase{12000, 7, "1714."},
                                           GapCase{5, 3, "1.666"}, GapCase{5, 2, "2.5"}, GapCase{5, 0, "0"},
                                           GapCase{32767, 1, "32767"}));

TEST(PositionTables, FiveDrawsCounts)
{
    // A title, a blank, the header and a blank come first. Then each number that occurs in any
    // position gets its six counts and their sum; 7, 13 and other numbers never drawn get no row.
    const QStringList table = positionCountsTable(fiveDrawStats());
    const QStringList expected{
        "Shows how many times each ball appeared 0 = no show",
        "",
        kHeader,
        "",
        "1: =\t3\t0\t0\t0\t0\t0\t3",
        "2: =\t1\t2\t0\t0\t0\t0\t3",
        "3: =\t1\t0\t2\t0\t0\t0\t3",
        "4: =\t0\t1\t0\t1\t0\t0\t2",
        "5: =\t0\t1\t0\t0\t1\t0\t2",
        "6: =\t0\t1\t1\t0\t0\t1\t3",
        "8: =\t0\t0\t0\t1\t0\t0\t1",
        "9: =\t0\t0\t1\t0\t0\t0\t1",
        "10: =\t0\t0\t1\t1\t1\t0\t3",
        "11: =\t0\t0\t0\t0\t1\t0\t1",
        "12: =\t0\t0\t0\t1\t0\t2\t3",
        "15: =\t0\t0\t0\t0\t1\t0\t1",
        "18: =\t0\t0\t0\t0\t0\t1\t1",
        "20: =\t0\t0\t0\t1\t0\t0\t1",
        "30: =\t0\t0\t0\t0\t1\t0\t1",
        "40: =\t0\t0\t0\t0\t0\t1\t1",
    };
    EXPECT_EQ(table, expected);
}

TEST(PositionTables, FiveDrawsGaps)
{
    // Each cell is the average gap for that position, or 0 without a count, and Sum rounds the six
    // gaps' total. For number 6 that is 5 + 5 + 5 = 15; for 12, 5 + 2.5 = 7.5 gives 8.
    const QStringList table = positionGapsTable(fiveDrawStats());
    ASSERT_EQ(table.size(), 20);
    EXPECT_EQ(table[0], QStringLiteral("Shows how many draws past between each ball apperance 0 = no show"));
    EXPECT_EQ(table[2], kHeader);
    EXPECT_EQ(table[4], QStringLiteral("1: =\t1.666\t0\t0\t0\t0\t0\t2"));
    EXPECT_EQ(table[5], QStringLiteral("2: =\t5\t2.5\t0\t0\t0\t0\t8")) << "7.5 rounds to the even 8";
    EXPECT_EQ(table[9], QStringLiteral("6: =\t0\t5\t5\t0\t0\t5\t15"));
    EXPECT_EQ(table[14], QStringLiteral("12: =\t0\t0\t0\t5\t0\t2.5\t8"));
    EXPECT_EQ(table[19], QStringLiteral("40: =\t0\t0\t0\t0\t0\t5\t5"));
}

TEST(PositionTables, TwelveHundredDraws)
{
    // Number 5: 35 times the 1st ball, 7 times the 6th, in 1200 draws.
    QVector<DrawRecord> draws;
    for (int i = 0; i < 35; ++i)
        draws << test::sixDraw({5, 20, 21, 22, 23, 24});
    for (int i = 0; i < 7; ++i)
        draws << test::sixDraw({1, 20, 21, 22, 23, 5});
    while (draws.size() < 1200)
        draws << test::sixDraw({1, 20, 21, 22, 23, 24});
    test::ModelOnDisk db(draws);
    const PositionStats stats = test::scanPositions(db.model);
    const QStringList counts = positionCountsTable(stats);
    const QStringList gaps = positionGapsTable(stats);
    ASSERT_EQ(counts.size(), gaps.size());
    const qsizetype row = counts.indexOf(QStringLiteral("5: =\t35\t0\t0\t0\t0\t7\t42"));
    ASSERT_GE(row, 4);
    // 34.2857 + 171.43 is about 205.7, so the sum reads 206.
    EXPECT_EQ(gaps[row], QStringLiteral("5: =\t34.28\t0\t0\t0\t0\t171.4\t206"));
}

TEST(PositionTables, NotScannedGivesNoTables)
{
    // Without a scan, every table and the report come back empty.
    EXPECT_TRUE(positionCountsTable(PositionStats{}).isEmpty());
    EXPECT_TRUE(positionGapsTable(PositionStats{}).isEmpty());
    EXPECT_TRUE(ballPlacementReport(PositionStats{}, QDate(2025, 2, 1)).isEmpty());
}

TEST(PositionTables, AScanWithoutNumberOneAsLowestStillHasTables)
{
    // Only the draws from the 12th and the 15th: number 1 is never the lowest.
    test::ModelOnDisk db(test::fiveDraws().mid(3));
    const PositionStats stats = test::scanPositions(db.model);
    ASSERT_TRUE(stats.scanned());
    ASSERT_EQ(stats.count(0, 1), 0);
    // The two draws leave ten numbers, so the table is the four head lines plus ten rows.
    EXPECT_EQ(positionCountsTable(stats).size(), 4 + 10);
    EXPECT_FALSE(ballPlacementReport(stats, QDate(2025, 2, 1)).isEmpty());
}

struct SyncCase {
    const char *pressed;
    int other;
};

class TableSync : public ::testing::TestWithParam<SyncCase> {};

TEST_P(TableSync, SelectsTheSameNumbersRowInTheOtherTable)
{
    const SyncCase c = GetParam();
    const QStringList gaps = positionGapsTable(fiveDrawStats());
    // The pressed counts row differs from the gaps row after the first tab, yet it still finds row
    // 4. Number 77 has no row, so the result is nullopt.
    EXPECT_EQ(matchingTableRow(QString::fromLatin1(c.pressed), gaps), c.other < 0 ? std::nullopt : std::optional(c.other));
}

INSTANTIATE_TEST_SUITE_P(Rows, TableSync,
                         ::testing::Values(SyncCase{"1: =\t3\t0\t0\t0\t0\t0\t3", 4}, SyncCase{"12: =\t0", 14},
                                           SyncCase{"", 1}, // an empty row selects the first empty row
                                           SyncCase{"Ball\t1st", 2}, SyncCase{"77: =\t1", -1}));

TEST(BallPlacementReport, FiveDraws)
{
    const QDate day(2025, 2, 1);
    // The report prints the date in the system locale's short format, so the expected text builds
    // it the same way.
    const QString date = QLocale::system().toString(day, QLocale::ShortFormat);
    const QString rule(131, u'_');
    const QString report = ballPlacementReport(fiveDrawStats(), day);
    const QStringList lines = report.split(QStringLiteral("\r\n"));
    // The report splits into 34 parts on CRLF, and the last is empty because the report ends with
    // CRLF.
    ASSERT_EQ(lines.size(), 34);
    EXPECT_EQ(lines[0], QStringLiteral("Numerast: Ball Placement Report: Printed on ") + date);
    EXPECT_EQ(lines[1], QString());
    EXPECT_EQ(lines[2], rule);
    EXPECT_EQ(lines[3], kHeader + QStringLiteral("\t|\t") + kHeader);
    // Each body line joins a counts row and the gaps row of the same number with a tab, a bar and
    // a tab.
    EXPECT_EQ(lines[4], QStringLiteral("1: =\t3\t0\t0\t0\t0\t0\t3\t|\t1: =\t1.666\t0\t0\t0\t0\t0\t2"));
    EXPECT_EQ(lines[19], QStringLiteral("40: =\t0\t0\t0\t0\t0\t1\t1\t|\t40: =\t0\t0\t0\t0\t0\t5\t5"));
    EXPECT_EQ(lines[20], rule) << "sixteen numbers, sixteen rows";
    const QStringList tail = lines.mid(21);
    const QStringList expectedTail{
        "",
        "The left list shows the number of times a ball appeared as a 1st, 2nd, 3rd ball etc. Sum shows the total of "
        "all 6 fields",
        "The right list shows the average number of draws that past between each appearance. Sum shows the total of "
        "all 6 fields",
        "",
        rule,
        "",
        "When numbers are drawn they are placed in ascending numerical  order \"lowest to highest\"",
        "The above stats show the amount of times each ball appeared as a first ball second ball third ball and so on.",
        "Note: This is not the order they where drawn in, each draws numbers have been sorted from lowest to highest "
        "pri to creating this report.",
        "For example (on the left list, top left) Ball1 (Down) and 1st (across) = 3 this means number 1 has appeared 3 "
        "times as a lowest ball.",
        "",
        QStringLiteral("Printed by Numerast ") + date,
        "",
    };
    EXPECT_EQ(tail, expectedTail);
    EXPECT_TRUE(report.endsWith(QStringLiteral("\r\n")));
}
