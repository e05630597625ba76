/*
 * Exercises PositionScanner and the PositionStats it produces. The scanner counts each draw's six
 * numbers per ball position and ranks the numbers of each position into key rows "count number",
 * with the count zero-padded to three digits. Rows order by count, and equal counts order by the
 * number's text. High is the last row, low the first, and a grid strip lists numbers from rank 1
 * down, filling the remaining cells with 00. The scanner is driven by start(filter), then step(n)
 * until it leaves Running, and result() holds the last finished scan.
 */
#include "PositionFixtures.h"

#include "statistics/PositionScanner.h"
#include "statistics/PositionStats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace nm;
using Status = PositionScanner::Status;

namespace {

// Copies the first cells of a position's grid strip so a prefix can be compared in one assertion;
// cells must not exceed the strip's size.
QStringList strip(const PositionStats &stats, int position, int cells)
{
    const auto all = stats.gridStrip(position);
    QStringList out;
    for (int i = 0; i < cells; ++i)
        out << all[static_cast<size_t>(i)];
    return out;
}

} // namespace

TEST(PositionScan, FiveDrawsAllDays)
{
    test::ModelOnDisk db(test::fiveDraws());
    const PositionStats stats = test::scanPositions(db.model);
    ASSERT_TRUE(stats.scanned());
    EXPECT_EQ(stats.drawsScanned(), 5);
    // Number 1 is the 1st ball 3 times, and 2 and 3 once each; the tied 2 and 3 stand in text
    // order.
    EXPECT_EQ(stats.keyRows(0), (QStringList{"001 2", "001 3", "003 1"}));
    for (int n : {1, 2, 3, 6, 10, 12}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(stats.mainCount(n), 3);
    }
    EXPECT_EQ(stats.mainCount(4), 2);
    // mainCount sums a number over all six positions, so 1 to 3 each reach 3 across their
    // positions.
    EXPECT_EQ(stats.mainCount(7), 0) << "the bonus number takes no part";
    EXPECT_EQ(stats.mainCount(49), 0);
    EXPECT_EQ(stats.keyRows(5), (QStringList{"001 18", "001 40", "001 6", "002 12"}));
}

struct HighLowCase {
    int position;
    int high;
    int low;
};

class FiveDrawsHighLow : public ::testing::TestWithParam<HighLowCase> {};

// The high number heads the grid strip and always ranks 1, because ranks count from the last key
// row.
TEST_P(FiveDrawsHighLow, MostAndLeastFrequentOfEachPosition)
{
    const HighLowCase c = GetParam();
    test::ModelOnDisk db(test::fiveDraws());
    const PositionStats stats = test::scanPositions(db.model);
    EXPECT_EQ(stats.high(c.position), c.high);
    EXPECT_EQ(stats.low(c.position), c.low);
    EXPECT_EQ(stats.gridStrip(c.position)[0], QString::number(c.high));
    EXPECT_EQ(stats.rank(c.position, c.high), 1);
}

INSTANTIATE_TEST_SUITE_P(Positions, FiveDrawsHighLow,
                         ::testing::Values(HighLowCase{0, 1, 2}, HighLowCase{1, 2, 4}, HighLowCase{2, 3, 10},
                                           HighLowCase{3, 8, 10}, HighLowCase{4, 5, 10}, HighLowCase{5, 12, 18}));

TEST(PositionScan, TwoDrawsCountEachNumberInItsPosition)
{
    test::ModelOnDisk db({test::sixDraw({5, 12, 23, 31, 40, 44}), test::sixDraw({5, 17, 23, 33, 41, 49})});
    const PositionStats stats = test::scanPositions(db.model);
    // Both draws have 5 first and 23 third, so each count is 2 and each position has one row.
    EXPECT_EQ(stats.count(0, 5), 2);
    EXPECT_EQ(stats.count(2, 23), 2);
    EXPECT_EQ(stats.mainCount(5), 2);
    EXPECT_EQ(stats.mainCount(12), 1);
    EXPECT_EQ(stats.keyRows(0), QStringList{"002 5"});
    EXPECT_EQ(stats.keyRows(2), QStringList{"002 23"});
    EXPECT_EQ(stats.drawsScanned(), 2);
}

TEST(PositionScan, AbsentNumberIsCountedButNeverRanked)
{
    // Number 0 marks an absent ball. It is counted by count and mainCount but left out of the key
    // rows, so position 0 ranks only 5.
    test::ModelOnDisk db({test::sixDraw({0, 12, 23, 31, 40, 44}), test::sixDraw({5, 17, 23, 33, 41, 49})});
    const PositionStats stats = test::scanPositions(db.model);
    EXPECT_EQ(stats.count(0, 0), 1);
    EXPECT_EQ(stats.mainCount(0), 1);
    EXPECT_EQ(stats.keyRows(0), QStringList{"001 5"});
}

TEST(PositionScan, EqualCountsStandInTheTextOrderOfTheirNumbers)
{
    test::ModelOnDisk db(test::firstNumberDraws({{3, 1}, {30, 1}, {12, 1}, {9, 4}}));
    const PositionStats stats = test::scanPositions(db.model);
    // Text order puts 12 before 3 before 30. Ranks run from the last row, so 9 is rank 1, 30 rank
    // 2, 3 rank 3 and 12 rank 4, and 12 is the low.
    EXPECT_EQ(stats.keyRows(0), (QStringList{"001 12", "001 3", "001 30", "004 9"}));
    EXPECT_EQ(stats.low(0), 12);
    EXPECT_EQ(stats.rank(0, 30), 2);
    EXPECT_EQ(stats.rank(0, 12), 4);
}

TEST(PositionScan, CountsOfAThousandAndMoreOrderByValue)
{
    test::ModelOnDisk db(test::firstNumberDraws({{7, 1004}, {5, 100}, {2, 101}}));
    const PositionStats stats = test::scanPositions(db.model);
    // Compared as text, "1004 7" would fall before "101 2". The rows instead order by count value,
    // so 7 is last and is the high.
    EXPECT_EQ(stats.keyRows(0), (QStringList{"100 5", "101 2", "1004 7"}));
    EXPECT_EQ(stats.high(0), 7);
    EXPECT_EQ(stats.gridStrip(0)[0], QStringLiteral("7"));
    EXPECT_EQ(stats.rank(0, 7), 1);
}

TEST(PositionScan, AbsentNumbersCountPastSixteenBits)
{
    // Six absent numbers a draw: number 0 is in 36,000 places.
    QVector<DrawRecord> draws(6000, test::sixDraw({0, 0, 0, 0, 0, 0}));
    test::ModelOnDisk db(draws);
    const PositionStats stats = test::scanPositions(db.model);
    // 36,000 is above 32,767, the largest signed 16-bit value.
    EXPECT_EQ(stats.count(0, 0), 6000);
    EXPECT_EQ(stats.mainCount(0), 36000);
    // With only absent numbers, no row exists: the stats report insufficient and position 0 has no
    // high.
    EXPECT_TRUE(stats.insufficient());
    EXPECT_FALSE(stats.high(0).has_value());
}

TEST(PositionScan, HighLowAndGridFromTheRows)
{
    // The 1st-position rows are 001 3, 004 1, 009 2.
    test::ModelOnDisk db(test::firstNumberDraws({{3, 1}, {1, 4}, {2, 9}}));
    const PositionStats stats = test::scanPositions(db.model);
    EXPECT_EQ(stats.keyRows(0), (QStringList{"001 3", "004 1", "009 2"}));
    EXPECT_EQ(stats.high(0), 2);
    EXPECT_EQ(stats.low(0), 3);
    // The strip reverses the rows, so 2, 1 and 3 come first and the unused fourth cell reads 00.
    EXPECT_EQ(strip(stats, 0, 4), (QStringList{"2", "1", "3", "00"}));
    // A position with a single row: High and Low are that number.
    EXPECT_EQ(stats.high(1), 90);
    EXPECT_EQ(stats.low(1), 90);
}

TEST(PositionScan, GridCoversAllCellsDownToTheLeastFrequentNumber)
{
    QVector<DrawRecord> draws;
    for (int n = 1; n <= 40; ++n)
        draws += test::firstNumberDraws({{n, n}}); // number n is 1st ball n times
    test::ModelOnDisk db(draws);
    const PositionStats stats = test::scanPositions(db.model);
    const auto cells = stats.gridStrip(0);
    EXPECT_EQ(cells[0], QStringLiteral("40"));
    EXPECT_EQ(cells[35], QStringLiteral("5")) << "cell 35 holds rank 36";

    test::ModelOnDisk few(test::firstNumberDraws({{1, 2}, {2, 1}}));
    const PositionStats small = test::scanPositions(few.model);
    // Number 1 has count 2 and number 2 count 1, so the strip reads 1, 2, then 00.
    EXPECT_EQ(strip(small, 0, 3), (QStringList{"1", "2", "00"})) << "the least frequent number is shown too";
}

TEST(PositionScan, ASmallerScanLeavesNoNumberOfTheLargerOne)
{
    QVector<DrawRecord> draws = test::firstNumberDraws({{1, 3}, {2, 2}, {3, 1}});
    draws += test::firstNumberDraws({{4, 1}, {5, 1}, {6, 1}});
    // Draws 0 to 5 stay Saturdays and draws 6 to 8 become Wednesdays. The Wednesday scan ranks
    // only 4, 5 and 6.
    for (int i = 6; i < draws.size(); ++i)
        draws[i].DrawDay = QStringLiteral("Wed");
    test::ModelOnDisk db(draws);
    const PositionStats all = test::scanPositions(db.model);
    EXPECT_EQ(strip(all, 0, 6), (QStringList{"1", "2", "6", "5", "4", "3"}));
    const PositionStats wednesdays = test::scanPositions(db.model, QStringLiteral("Wednesday"));
    // The later, smaller scan refills every cell, so 1, 2 and 3 from the all-days strip do not
    // linger.
    EXPECT_EQ(strip(wednesdays, 0, 6), (QStringList{"6", "5", "4", "00", "00", "00"}));
}

TEST(PositionScan, ScanningTwiceGivesTheSameCounts)
{
    test::ModelOnDisk db(test::fiveDraws());
    PositionScanner scanner(db.model);
    scanner.start(QStringLiteral("All Days"));
    scanner.step(INT_MAX);
    const PositionStats first = scanner.result();
    // A second start on the same scanner resets the counts instead of adding to them, so five
    // draws are scanned, not ten.
    scanner.start(QStringLiteral("All Days"));
    scanner.step(INT_MAX);
    for (int p = 0; p < PositionStats::kPositions; ++p) {
        EXPECT_EQ(scanner.result().keyRows(p), first.keyRows(p));
        for (int n = 0; n < PositionStats::kNumbers; ++n)
            ASSERT_EQ(scanner.result().count(p, n), first.count(p, n));
    }
    EXPECT_EQ(scanner.result().drawsScanned(), 5);
}

TEST(PositionScan, SlicesGiveTheSameResultAsOneStep)
{
    test::ModelOnDisk db(test::syntheticDraws(500));
    const PositionStats whole = test::scanPositions(db.model, QStringLiteral("Saturday"));
    PositionScanner scanner(db.model);
    scanner.start(QStringLiteral("Saturday"));
    int slices = 0;
    // Slices of 7 draws return Running until the last one. More than 50 slices show the scan
    // really spread over many calls.
    while (scanner.step(7) == Status::Running)
        ++slices;
    EXPECT_GT(slices, 50);
    ASSERT_EQ(scanner.status(), Status::Finished);
    EXPECT_EQ(scanner.result().draws(), whole.draws());
    for (int p = 0; p < PositionStats::kPositions; ++p)
        EXPECT_EQ(scanner.result().keyRows(p), whole.keyRows(p));
}

TEST(PositionScan, ScannedDrawsAreTheDrawListOfTheFilter)
{
    test::ModelOnDisk db(test::fiveDraws());
    const PositionStats stats = test::scanPositions(db.model, QStringLiteral("Wednesday"));
    EXPECT_EQ(stats.draws(), StatsDrawList::build(db.model, QStringLiteral("Wednesday")));
    EXPECT_EQ(stats.draws().records(), (QVector<int>{2, 4}));
    EXPECT_EQ(stats.lastLine(0, 2), 1);
    EXPECT_EQ(stats.lastLine(0, 1), 0);
    EXPECT_FALSE(stats.lastLine(0, 3).has_value());
}

TEST(PositionScan, FewerThanTwoDrawsScanNothing)
{
    test::ModelOnDisk db(test::fiveDraws());
    PositionScanner scanner(db.model);
    scanner.start(QStringLiteral("All Days"));
    scanner.step(INT_MAX);
    const QStringList before = scanner.result().keyRows(0);

    // A scan that ends with TooFewDraws leaves the previous finished result in place.
    scanner.start(QStringLiteral("Friday")); // no Friday draws
    EXPECT_EQ(scanner.step(INT_MAX), Status::TooFewDraws);
    EXPECT_EQ(scanner.result().keyRows(0), before) << "the last finished scan stands";

    test::ModelOnDisk one({test::sixDraw({1, 2, 3, 4, 5, 6})});
    PositionScanner single(one.model);
    single.start(QStringLiteral("All Days"));
    // A single draw is also too few, and with no earlier scan nothing counts as scanned.
    EXPECT_EQ(single.step(INT_MAX), Status::TooFewDraws);
    EXPECT_FALSE(single.result().scanned());
}

TEST(PositionScan, ANumberOutsideTheGraphsStopsTheScan)
{
    QVector<DrawRecord> draws = test::fiveDraws();
    // Record index 2 gets a 6th number above 99. The error names it as draw 3, counting from 1.
    draws[2].B6 = QStringLiteral("123");
    test::ModelOnDisk db(draws);
    PositionScanner scanner(db.model);
    scanner.start(QStringLiteral("All Days"));
    EXPECT_EQ(scanner.step(INT_MAX), Status::Failed);
    EXPECT_EQ(scanner.errorText(),
              QStringLiteral("The scan stopped: draw 3 could not be read, its number 123 is outside 0 to 99."));
    EXPECT_FALSE(scanner.result().scanned());
}

TEST(PositionScan, StopAbandonsTheScan)
{
    test::ModelOnDisk db(test::syntheticDraws(300));
    PositionScanner scanner(db.model);
    scanner.start(QStringLiteral("All Days"));
    // One slice of 10 draws out of 300 leaves the scan Running. stop() returns it to Idle, and a
    // later step does nothing.
    EXPECT_EQ(scanner.step(10), Status::Running);
    scanner.stop();
    EXPECT_EQ(scanner.status(), Status::Idle);
    EXPECT_EQ(scanner.step(INT_MAX), Status::Idle);
    EXPECT_FALSE(scanner.result().scanned());
}

TEST(PositionScan, NotScannedHasNoRowsAndNoCounts)
{
    // A default PositionStats has no counts or rows, and its strip cells read 00.
    const PositionStats none;
    EXPECT_FALSE(none.scanned());
    EXPECT_FALSE(none.insufficient());
    EXPECT_EQ(none.count(0, 1), 0);
    EXPECT_TRUE(none.keyRows(0).isEmpty());
    EXPECT_EQ(none.gridStrip(0)[0], QStringLiteral("00"));
}

TEST(PositionScan, RealHistoryFirstPositionCounts)
{
    if (const QString missing = test::sharedDataMissing(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    const QVector<DrawRecord> history = test::ukLottoHistory();
    ASSERT_GT(history.size(), 3000);
    test::ModelOnDisk db(history);
    const PositionStats stats = test::scanPositions(db.model);
    ASSERT_TRUE(stats.scanned());
    EXPECT_EQ(stats.drawsScanned(), history.size());

    // Counted here from the draws themselves: the lowest of the six numbers.
    std::map<int, int> lowest;
    for (const DrawRecord &r : history) {
        // 100 is above any number from 0 to 99, so the first number always replaces it.
        int low = 100;
        for (int n : r.mainNumbers())
            low = std::min(low, n);
        ++lowest[low];
    }
    int total = 0;
    for (int n = 0; n < PositionStats::kNumbers; ++n) {
        SCOPED_TRACE(n);
        const int expected = lowest.count(n) ? lowest[n] : 0;
        EXPECT_EQ(stats.count(0, n), expected);
        total += stats.count(0, n);
    }
    // Each draw adds exactly one number to the 1st position, so the counts sum to the draw count.
    EXPECT_EQ(total, history.size());
    // The greatest count wins, and ties go to the greater text, matching the last key row that
    // high reads.
    EXPECT_EQ(stats.high(0), std::max_element(lowest.begin(), lowest.end(), [](auto a, auto b) {
                                 return a.second != b.second ? a.second < b.second
                                                             : QString::number(a.first) < QString::number(b.first);
                             })->first);
}

TEST(PositionHandOff, StrongestPositionRows)
{
    QVector<DrawRecord> draws;
    // Number 7 is the 1st ball 9 times and the 2nd ball 9 times; 8 is the 3rd ball 12 times; 64 is
    // the 6th ball in all 30 draws.
    for (int i = 0; i < 9; ++i)
        draws << test::sixDraw({7, 60, 61, 62, 63, 64});
    for (int i = 0; i < 9; ++i)
        draws << test::sixDraw({1, 7, 61, 62, 63, 64});
    for (int i = 0; i < 12; ++i)
        draws << test::sixDraw({1, 2, 8, 62, 63, 64});
    test::ModelOnDisk db(draws);
    const PositionStats stats = test::scanPositions(db.model);
    const QStringList rows = strongestPositionRows(stats);
    // These rows pad the number to two digits, unlike the key rows.
    EXPECT_FALSE(rows.contains(QStringLiteral("009 07"))) << "7 is as strong in two positions";
    EXPECT_TRUE(rows.contains(QStringLiteral("012 08")));
    EXPECT_EQ(rows.first(), QStringLiteral("009 60"));
    EXPECT_EQ(rows.last(), QStringLiteral("030 64"));
}

TEST(PositionHandOff, MainBallRowsAndGridTopNumbers)
{
    test::ModelOnDisk db({test::sixDraw({0, 12, 23, 31, 40, 44}), test::sixDraw({5, 17, 23, 33, 41, 49})});
    const PositionStats stats = test::scanPositions(db.model);
    // Distinct numbers of the two draws: 12 numbers with 23 twice give 11 rows, 0 among them.
    const QStringList rows = mainBallRows(stats);
    EXPECT_EQ(rows.first(), QStringLiteral("001 00")) << "the absent number takes part";
    EXPECT_EQ(rows.last(), QStringLiteral("002 23"));
    EXPECT_EQ(rows.size(), 11);
    // The list begins with the first six cells of strip 0 (5 then five 00) and of strip 1 (17, 12,
    // then 00), and then 23 heads strip 2.
    EXPECT_EQ(gridTopNumbers(stats),
              (QStringList{"5", "00", "00", "00", "00", "00", "17", "12", "00", "00", "00", "00", "23", "00", "00"}));
}
