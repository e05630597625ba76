/*
 * Drives FrequencyScanner over draw databases that the fixtures write to disk. It checks the
 * per-number counts, the weekday and range filters, sliced and timed stepping, stop and continue,
 * the range-change question and failure on an out-of-range number. Each test builds a ModelOnDisk,
 * calls start with a ScanFilter, then calls step until it returns something other than Running. It
 * answers RangeChange with resume and Stopped with proceed. ScanTest resets the shared startup
 * value PromptOnRangeChange before and after each test, because resume(true) clears it and one
 * test turns it off; without the reset a later test would never see the range-change question.
 */
#include "FrequencyFixtures.h"

#include "frequency/FrequencyScanner.h"
#include "shell/StartupValues.h"

#include <gtest/gtest.h>

#include <map>

using namespace nm;
using Status = FrequencyScanner::Status;
using PressAction = FrequencyScanner::PressAction;

namespace {

// Collects every number from 0 to 99 that has a nonzero count into an ordered map. A whole result
// then compares in one EXPECT_EQ, and a failure prints only the numbers that were counted. Counts
// above 99 are not looked at.
std::map<int, int> nonZero(const ScanResult &r)
{
    std::map<int, int> out;
    for (int n = 0; n <= 99; ++n)
        if (r.count(n) != 0)
            out[n] = r.count(n);
    return out;
}

class ScanTest : public ::testing::Test {
protected:
    void SetUp() override { startupValues().PromptOnRangeChange = true; }
    void TearDown() override { startupValues().PromptOnRangeChange = true; }
};

// Draws 1..n where draws up to 198 use numbers to 49 and later ones may reach 59.
QVector<DrawRecord> rangeChangeDraws(int n, int firstHigh)
{
    // The vector is 0-based while draws are 1-based, hence k - 1. B6 becomes 50 plus k mod 10, so
    // with firstHigh 199, draw 199 gets 59 and draw 200 gets 50. Every draw from firstHigh on
    // carries a number above the 49 the earlier draws reached.
    QVector<DrawRecord> out = test::syntheticDraws(n, 49);
    for (int k = firstHigh; k <= n; ++k)
        out[k - 1].B6 = QStringLiteral("%1").arg(50 + (k % 10));
    return out;
}

} // namespace

// The same scanner runs twice. Before the second start, pressAction must report AskNewScan, and
// the second run must give identical counts and bounds. This proves start begins from zero rather
// than adding to the first run.
TEST_F(ScanTest, FiveDrawsAllDaysCountEveryNumberOnce)
{
    test::ModelOnDisk db(test::fiveDraws());
    // These counts add up to 35, seven numbers for each of the five draws.
    const std::map<int, int> expected{{1, 3},  {2, 3},  {3, 3},  {6, 3},  {10, 3}, {12, 3}, {4, 2},
                                      {5, 2},  {7, 1},  {8, 1},  {9, 1},  {11, 1}, {13, 1}, {14, 1},
                                      {15, 1}, {18, 1}, {20, 1}, {21, 1}, {30, 1}, {40, 1}, {49, 1}};
    FrequencyScanner scanner(db.model);
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        if (run == 2) {
            EXPECT_EQ(scanner.pressAction({}), PressAction::AskNewScan);
        }
        scanner.start({});
        // INT_MAX as the slice lets a single step read every draw.
        EXPECT_EQ(scanner.step(INT_MAX), Status::Finished);
        const ScanResult &r = scanner.result();
        EXPECT_EQ(nonZero(r), expected);
        EXPECT_EQ(r.drawsCounted, 5);
        EXPECT_EQ(r.firstDraw, 1);
        EXPECT_EQ(r.lastDraw, 5);
        EXPECT_EQ(r.firstDate, QStringLiteral("01/01/05"));
        EXPECT_EQ(r.lastDate, QStringLiteral("15/01/05"));
    }
}

// One weekday case: the filter's weekday (nullopt for all days), then the expected number of draws
// counted, last draw counted and count of number 1.
struct WeekdayCase {
    WeekdayChoice weekday;
    int draws;
    int lastDraw;
    int countOf1;
};

class WeekdayFilter : public ScanTest, public ::testing::WithParamInterface<WeekdayCase> {};

TEST_P(WeekdayFilter, CountsOnlyDrawsOfThatDay)
{
    const WeekdayCase c = GetParam();
    test::ModelOnDisk db(test::fiveDraws());
    ScanFilter filter;
    filter.weekday = c.weekday;
    const ScanResult r = test::scanAll(db.model, filter);
    EXPECT_EQ(r.drawsCounted, c.draws);
    EXPECT_EQ(r.lastDraw, c.lastDraw);
    EXPECT_EQ(r.count(1), c.countOf1);
    EXPECT_EQ(r.weekday, filter.weekday);
}

// With no weekday all five draws count. Of the fixture's draws three pass Saturday, two Wednesday
// and none Sunday. When nothing passes, lastDraw stays 0.
INSTANTIATE_TEST_SUITE_P(Days, WeekdayFilter,
                         ::testing::Values(WeekdayCase{std::nullopt, 5, 5, 3}, WeekdayCase{0 /* Saturday */, 3, 5, 2},
                                           WeekdayCase{4 /* Wednesday */, 2, 4, 1},
                                           WeekdayCase{1 /* Sunday */, 0, 0, 0}));

// The scan compares the weekday the model decoded at open; whatever the
// stored day and for every entry of the weekday list, a draw passes exactly
// when the rule on the entry's text says so: "All Days" passes all, a weekday
// the days whose first two letters equal its name's.
TEST_F(ScanTest, DecodedWeekdayAgreesWithTheTextRule)
{
    // The day texts mix full names, shorter and longer forms, different case, an empty text and
    // accented texts. This tries the two-letter rule on texts that the weekday list itself need
    // not hold.
    const QStringList days{QStringLiteral("Sat"),      QStringLiteral("Sa"),       QStringLiteral("S"),
                           QString(),                  QStringLiteral("sat"),      QStringLiteral("S\u00e1b"),
                           QStringLiteral("\u00c9t\u00e9"), QStringLiteral("Saturday"), QStringLiteral("Sun"),
                           QStringLiteral("Mo"),       QStringLiteral("Tue"),      QStringLiteral("Wed"),
                           QStringLiteral("Thu"),      QStringLiteral("Fri"),      QStringLiteral("TH")};
    QVector<DrawRecord> draws;
    for (const QString &day : days)
        draws << test::makeDraw({1, 2, 3, 4, 5, 6}, 7, day, QStringLiteral("01/01/05"));
    test::ModelOnDisk db(draws);
    // Row 0 of the weekday list is the no-filter entry, so row r maps to weekday index r - 1 and
    // the loop covers kWeekdayCount + 1 rows.
    for (int row = 0; row <= kWeekdayCount; ++row) {
        ScanFilter filter;
        if (row > 0)
            filter.weekday = row - 1;
        const QString text = weekdayListTexts().at(row);
        int expected = 0;
        for (const QString &day : days) {
            // QString equality is case-sensitive, so a day that differs from the entry only in
            // case does not pass. A day shorter than two characters is compared whole, so "S" and
            // the empty text pass no weekday row.
            const bool passes = row == 0 || day.left(2) == text.left(2);
            EXPECT_EQ(filter.dayPasses(day), passes) << text.toStdString() << " " << day.toStdString();
            expected += passes ? 1 : 0;
        }
        // The scan must count exactly the draws that dayPasses accepts. This ties the weekday
        // decoded when the model opens to the text rule.
        EXPECT_EQ(test::scanAll(db.model, filter).drawsCounted, expected) << text.toStdString();
    }
}

TEST_F(ScanTest, SaturdayCountsOnlySaturdayNumbers)
{
    test::ModelOnDisk db(test::fiveDraws());
    ScanFilter filter;
    filter.weekday = 0; // Saturday
    const ScanResult r = test::scanAll(db.model, filter);
    // These counts add up to 21, seven numbers for each of the three Saturday draws.
    const std::map<int, int> expected{{1, 2},  {2, 1},  {3, 2},  {4, 1},  {5, 2},  {6, 2},  {7, 1},  {9, 1},
                                      {10, 1}, {12, 1}, {15, 1}, {18, 1}, {20, 1}, {21, 1}, {30, 1}, {40, 1},
                                      {49, 1}};
    EXPECT_EQ(nonZero(r), expected);
    // firstDate comes from the first draw that passes. It matches draw 1's date from the all-days
    // scan, so draw 1 is one of the Saturdays.
    EXPECT_EQ(r.firstDate, QStringLiteral("01/01/05"));
}

// useRange, start and end are fed to the filter; firstDraw and lastDraw are the inclusive bounds
// the scan should report.
struct RangeCase {
    bool useRange;
    int start;
    int end;
    int firstDraw;
    int lastDraw;
};

class ScanRange : public ScanTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ScanRange, CountsFromStartToEndInclusive)
{
    const RangeCase c = GetParam();
    test::ModelOnDisk db(test::syntheticDraws(100));
    ScanFilter filter;
    filter.useRange = c.useRange;
    filter.rangeStart = c.start;
    filter.rangeEnd = c.end;
    const ScanResult r = test::scanAll(db.model, filter);
    EXPECT_EQ(r.firstDraw, c.firstDraw);
    EXPECT_EQ(r.lastDraw, c.lastDraw);
    // Bounds are inclusive, so 50 to 60 counts 11 draws.
    EXPECT_EQ(r.drawsCounted, c.lastDraw - c.firstDraw + 1);
    int total = 0;
    for (int n = 1; n <= 99; ++n)
        total += r.count(n);
    // Each synthetic draw adds seven numbers within 1 to 99, so the counts sum to seven times the
    // draws counted.
    EXPECT_EQ(total, 7 * r.drawsCounted);
}

// A start of 0 means draw 1 and an end of 0 means the last draw. An end of 500 is cut to the 100
// draws that exist, and start equal to end counts that one draw. With useRange false the bounds
// are ignored.
INSTANTIATE_TEST_SUITE_P(Ranges, ScanRange,
                         ::testing::Values(RangeCase{true, 50, 60, 50, 60}, RangeCase{true, 0, 0, 1, 100},
                                           RangeCase{true, 95, 0, 95, 100}, RangeCase{true, 0, 10, 1, 10},
                                           RangeCase{true, 7, 7, 7, 7}, RangeCase{true, 90, 500, 90, 100},
                                           RangeCase{false, 50, 60, 1, 100}));

// A start past the last of 10 draws leaves an empty result rather than failing.
TEST_F(ScanTest, RangeBeyondTheDrawsCountsNothing)
{
    test::ModelOnDisk db(test::syntheticDraws(10));
    ScanFilter filter;
    filter.useRange = true;
    filter.rangeStart = 11;
    const ScanResult r = test::scanAll(db.model, filter);
    EXPECT_EQ(r.drawsCounted, 0);
    EXPECT_TRUE(r.empty());
}

// Slices of 1, 7 and 256 draws, and a 2 ms deadline per step, must all end with the counts of one
// whole step. The position kept between steps must neither skip nor repeat a draw.
TEST_F(ScanTest, SlicesAddUpToOneWholeScan)
{
    test::ModelOnDisk db(test::syntheticDraws(1000));
    const ScanResult whole = test::scanAll(db.model);
    for (int slice : {1, 7, 256}) {
        FrequencyScanner scanner(db.model);
        scanner.start({});
        int slices = 0;
        while (scanner.step(slice) == Status::Running)
            ++slices;
        EXPECT_EQ(scanner.status(), Status::Finished);
        EXPECT_EQ(scanner.result().counts, whole.counts);
        EXPECT_EQ(scanner.result().drawsCounted, 1000);
        // This counts the steps that returned Running. For slice 7 over 1000 draws that is at
        // least 141, showing no step read more than its slice.
        EXPECT_GE(slices, 1000 / slice - 1);
    }
    FrequencyScanner timed(db.model);
    timed.start({});
    while (timed.step(QDeadlineTimer(2)) == Status::Running) {
    }
    EXPECT_EQ(timed.result().counts, whole.counts);
}

// step(123) reads exactly draws 1 to 123. stop keeps that partial result, and a stopped scanner
// reads nothing on step.
TEST_F(ScanTest, StopThenContinueCountsEachDrawOnce)
{
    test::ModelOnDisk db(test::syntheticDraws(500));
    const ScanResult whole = test::scanAll(db.model);
    FrequencyScanner scanner(db.model);
    const ScanFilter filter;
    EXPECT_EQ(scanner.pressAction(filter), PressAction::StartNew);
    scanner.start(filter);
    scanner.step(123);
    scanner.stop();
    EXPECT_EQ(scanner.status(), Status::Stopped);
    EXPECT_EQ(scanner.result().drawsCounted, 123);
    EXPECT_EQ(scanner.result().lastDraw, 123);
    EXPECT_EQ(scanner.step(10), Status::Stopped) << "a stopped scan reads nothing";

    // pressAction offers Continue only for the filter the stopped scan started with; a Saturday
    // filter gets StartNew instead.
    EXPECT_EQ(scanner.pressAction(filter), PressAction::Continue);
    ScanFilter saturday;
    saturday.weekday = 0;
    EXPECT_EQ(scanner.pressAction(saturday), PressAction::StartNew);

    // proceed carries on from draw 124, so the final counts equal one uninterrupted scan of 500
    // draws.
    scanner.proceed();
    EXPECT_EQ(scanner.step(INT_MAX), Status::Finished);
    EXPECT_EQ(scanner.result().counts, whole.counts);
    EXPECT_EQ(scanner.result().drawsCounted, 500);
}

// Draws 1 to 198 stay within 49 and draw 199 brings a higher number. The scan halts there with
// RangeChange, having learned 49 and counted 198 draws.
TEST_F(ScanTest, RangeChangeIsAskedOnceAndYesCountsFromThatDraw)
{
    test::ModelOnDisk db(rangeChangeDraws(300, 199));
    FrequencyScanner scanner(db.model);
    scanner.start({});
    EXPECT_EQ(scanner.step(INT_MAX), Status::RangeChange);
    EXPECT_EQ(scanner.learnedMaximum(), 49);
    EXPECT_EQ(scanner.rangeChangeDraw(), 199);
    EXPECT_EQ(scanner.result().drawsCounted, 198);

    // resume(true) zeroes the counts and counts draw 199 itself. It switches the filter to a range
    // from 199 with no end (rangeEnd 0) and turns the startup prompt off, so the question is not
    // asked again.
    scanner.resume(true);
    EXPECT_FALSE(startupValues().PromptOnRangeChange);
    EXPECT_EQ(scanner.result().drawsCounted, 1) << "the draw that raised the question opens the new range";
    EXPECT_EQ(scanner.step(INT_MAX), Status::Finished) << "no second question";

    const ScanResult &r = scanner.result();
    // Draws 199 to 300 make 102.
    EXPECT_EQ(r.drawsCounted, 102);
    EXPECT_EQ(r.firstDraw, 199);
    EXPECT_EQ(r.zeroedAt, 199);
    EXPECT_TRUE(r.useRange);
    EXPECT_EQ(r.rangeStart, 199);
    EXPECT_TRUE(scanner.filter().useRange);
    EXPECT_EQ(scanner.filter().rangeStart, 199);
    EXPECT_EQ(scanner.filter().rangeEnd, 0);

    ScanFilter same;
    same.useRange = true;
    same.rangeStart = 199;
    // With the prompt back on, a fresh scan of the range from 199 must give the same counts as the
    // resumed scan.
    startupValues().PromptOnRangeChange = true;
    const ScanResult again = test::scanAll(db.model, same);
    EXPECT_EQ(again.counts, r.counts) << "a scan of the new range counts the same";
}

// resume(false) keeps counting across the change, so all 300 draws count and the filter gets no
// range. Only one question comes, and a later start on the same scanner is not asked again either.
TEST_F(ScanTest, RangeChangeNoKeepsCountingAndIsNotAskedAgain)
{
    test::ModelOnDisk db(rangeChangeDraws(300, 199));
    FrequencyScanner scanner(db.model);
    scanner.start({});
    int questions = 0;
    while (scanner.step(INT_MAX) == Status::RangeChange) {
        ++questions;
        scanner.resume(false);
    }
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(scanner.result().drawsCounted, 300);
    EXPECT_FALSE(scanner.filter().useRange);

    scanner.start({});
    EXPECT_EQ(scanner.step(INT_MAX), Status::Finished) << "once per program run";
}

// With PromptOnRangeChange off, the higher numbers from draw 199 are counted with no question.
TEST_F(ScanTest, RangeChangeNotAskedWhenThePromptIsOff)
{
    startupValues().PromptOnRangeChange = false;
    test::ModelOnDisk db(rangeChangeDraws(300, 199));
    FrequencyScanner scanner(db.model);
    scanner.start({});
    EXPECT_EQ(scanner.step(INT_MAX), Status::Finished);
}

// Stopping after draw 220 and proceeding keeps the maximum learned from draws 1 to 220, so the
// jump at draw 250 is still caught.
TEST_F(ScanTest, ContinuedWalkKeepsTheLearnedMaximum)
{
    test::ModelOnDisk db(rangeChangeDraws(300, 250));
    FrequencyScanner scanner(db.model);
    scanner.start({});
    scanner.step(220);
    scanner.stop();
    scanner.proceed();
    EXPECT_EQ(scanner.step(INT_MAX), Status::RangeChange);
    EXPECT_EQ(scanner.rangeChangeDraw(), 250);
}

// A range starting at 220 learns its maximum from draws 220 to 249. It stops at 250 having counted
// those 30 draws.
TEST_F(ScanTest, RangeScanPastTheFirstDrawsLearnsFromThem)
{
    test::ModelOnDisk db(rangeChangeDraws(300, 250));
    ScanFilter filter;
    filter.useRange = true;
    filter.rangeStart = 220;
    FrequencyScanner scanner(db.model);
    scanner.start(filter);
    EXPECT_EQ(scanner.step(INT_MAX), Status::RangeChange);
    EXPECT_EQ(scanner.rangeChangeDraw(), 250);
    EXPECT_EQ(scanner.result().drawsCounted, 30);
}

// Draw 12 (index 11) gets 123, above the 99 the scan accepts. The scan fails there with the 11
// earlier draws kept, and the message names both the draw and the number. The next press asks for
// a new scan.
TEST_F(ScanTest, NumberOutsideTheGraphStopsAndNamesTheDraw)
{
    QVector<DrawRecord> draws = test::syntheticDraws(20);
    draws[11].B3 = QStringLiteral("123");
    test::ModelOnDisk db(draws);
    FrequencyScanner scanner(db.model);
    scanner.start({});
    EXPECT_EQ(scanner.step(INT_MAX), Status::Failed);
    EXPECT_EQ(scanner.errorText(),
              QStringLiteral("The scan stopped: draw 12 could not be read, its number 123 is outside 1 to 99."));
    EXPECT_EQ(scanner.result().drawsCounted, 11);
    EXPECT_EQ(scanner.pressAction({}), PressAction::AskNewScan);
}

// Databases of 0, 1 and 2 draws each finish in one step. Starting again recounts from zero instead
// of adding.
TEST_F(ScanTest, SmallDatabasesFinishAndStartAgain)
{
    for (int n : {0, 1, 2}) {
        test::ModelOnDisk db(test::syntheticDraws(n));
        FrequencyScanner scanner(db.model);
        scanner.start({});
        EXPECT_EQ(scanner.step(INT_MAX), Status::Finished);
        EXPECT_EQ(scanner.result().drawsCounted, n);
        EXPECT_EQ(scanner.pressAction({}), PressAction::AskNewScan);
        scanner.start({});
        EXPECT_EQ(scanner.step(INT_MAX), Status::Finished);
        EXPECT_EQ(scanner.result().drawsCounted, n) << "a new scan never counts a draw twice";
    }
}

// reset returns the scanner to Idle with an empty result, so the next press starts new instead of
// asking.
TEST_F(ScanTest, ResetForgetsTheScan)
{
    test::ModelOnDisk db(test::fiveDraws());
    FrequencyScanner scanner(db.model);
    scanner.start({});
    scanner.step(INT_MAX);
    scanner.reset();
    EXPECT_EQ(scanner.status(), Status::Idle);
    EXPECT_TRUE(scanner.result().empty());
    EXPECT_EQ(scanner.pressAction({}), PressAction::StartNew);
}
