/*
 * Checks the combination checker against small databases on disk. checkCombination counts, for
 * each draw from a start draw on, how many chosen numbers match. The counts are tallied by match
 * count, with a separate count of those where the draw's bonus was among the matches, and
 * checkerText turns that tally into the report text. The box helpers sortCheckerBoxes and
 * checkerInputError are tested on raw box texts. A zero among the seven chosen numbers matches
 * nothing.
 */
#include "FrequencyFixtures.h"

#include "frequency/CombinationChecker.h"

#include <gtest/gtest.h>

using namespace nm;

namespace {
DrawRecord draw(std::initializer_list<int> mains, int bonus)
{
    return test::makeDraw(mains, bonus, QStringLiteral("Sat"), QStringLiteral("01/01/05"));
}
QString sixLine(const CheckerTally &t)
{
    return checkerText(t).split(QStringLiteral("\r\n"))[1];
}
} // namespace

// Choosing 1 to 7 over the five draws gives one six-match on the mains, so the whole report has a
// jackpot over draws 1 to 5.
TEST(CombinationChecker, FiveDrawsWholeText)
{
    test::ModelOnDisk db(test::fiveDraws());
    const CheckerTally t = checkCombination(db.model, std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}, 0);
    EXPECT_EQ(checkerText(t),
              QStringLiteral("Number combination results\r\n"
                             "6 ball matchs = 1 of which 0 contained XB & 1 main\r\n"
                             "5 ball matchs = 0 of which 0 contained XB & 0 main\r\n"
                             "4 ball matchs = 0 of which 0 contained XB & 0 main\r\n"
                             "3 ball matchs = 2 of which 0 contained XB & 2 main\r\n"
                             "2 ball matchs = 2 of which 0 contained XB & 2 main\r\n"
                             "1 ball matchs = 0 of which 0 contained XB & 0 main\r\n"
                             "\r\n"
                             "One 6 number match will not be counted as two 3 number or as three 2 number matchs etc, "
                             "combinations are only counted once as a complete combination. "));
    EXPECT_TRUE(t.jackpot());
    EXPECT_EQ(t.firstDraw, 1);
    EXPECT_EQ(t.lastDraw, 5);
}

// One table row: the seven chosen numbers (0 for an empty box), the draws to check, and the
// expected six-match line and jackpot.
struct CheckCase {
    const char *name;
    std::array<int, 7> chosen;
    std::vector<std::pair<std::vector<int>, int>> draws; // six mains and a bonus
    const char *sixLine;
    bool jackpot;
};

class CheckerCases : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckerCases, SixMatchLineAndJackpot)
{
    const CheckCase &c = GetParam();
    QVector<DrawRecord> draws;
    for (const auto &[mains, bonus] : c.draws) {
        // The mains are filled in after the draw is made, as two-digit text in the table's order;
        // 7 becomes "07".
        DrawRecord r = draw({}, bonus);
        for (size_t i = 0; i < mains.size(); ++i)
            r.ball(static_cast<int>(i)) = QStringLiteral("%1").arg(mains[i], 2, 10, QLatin1Char('0'));
        draws << r;
    }
    test::ModelOnDisk db(draws);
    const CheckerTally t = checkCombination(db.model, c.chosen, 0);
    EXPECT_EQ(sixLine(t), QString::fromLatin1(c.sixLine)) << c.name;
    EXPECT_EQ(t.jackpot(), c.jackpot) << c.name;
}

// A six-match that uses the draw's bonus counts under XB and is no jackpot. Six mains in any order
// are a jackpot only when a single draw has them; two such draws give none. A bonus of 0 never
// matches the 0 of an empty box, which leaves five matches.
INSTANTIATE_TEST_SUITE_P(
    Table, CheckerCases,
    ::testing::Values(
        CheckCase{"five and the bonus", {1, 2, 3, 4, 5, 6, 0}, {{{1, 2, 3, 4, 5, 7}, 6}},
                  "6 ball matchs = 1 of which 1 contained XB & 0 main", false},
        CheckCase{"five and the bonus, XB 7", {1, 2, 3, 4, 5, 6, 7}, {{{1, 2, 3, 4, 5, 7}, 6}},
                  "6 ball matchs = 1 of which 1 contained XB & 0 main", false},
        CheckCase{"six main", {1, 2, 3, 4, 5, 6, 0}, {{{1, 2, 3, 4, 5, 6}, 7}},
                  "6 ball matchs = 1 of which 0 contained XB & 1 main", true},
        CheckCase{"six main and the bonus", {1, 2, 3, 4, 5, 6, 7}, {{{1, 2, 3, 4, 5, 6}, 7}},
                  "6 ball matchs = 1 of which 0 contained XB & 1 main", true},
        CheckCase{"twice six main", {1, 2, 3, 4, 5, 6, 0}, {{{1, 2, 3, 4, 5, 6}, 7}, {{6, 5, 4, 3, 2, 1}, 9}},
                  "6 ball matchs = 2 of which 0 contained XB & 2 main", false},
        CheckCase{"no bonus drawn", {1, 2, 3, 4, 5, 9, 0}, {{{1, 2, 3, 4, 5, 6}, 0}},
                  "6 ball matchs = 0 of which 0 contained XB & 0 main", false}));

TEST(CombinationChecker, BonusMatchesCountUnderXB)
{
    // Choosing 1, 2, 3 and 4, draw 1 matches 1, 2, 3 and its bonus 4. That is a four-match with
    // the bonus, even though 4 sits in an ordinary box. Draw 2 matches only 1 and 2.
    test::ModelOnDisk db({draw({1, 2, 3, 20, 21, 22}, 4), draw({1, 2, 30, 31, 32, 33}, 0)});
    const CheckerTally t = checkCombination(db.model, std::array<int, 7>{1, 2, 3, 4, 0, 0, 0}, 0);
    EXPECT_EQ(t.draws[4], 1);
    EXPECT_EQ(t.withBonus[4], 1);
    EXPECT_EQ(t.draws[2], 1);
    EXPECT_EQ(t.withBonus[2], 0);
}

TEST(CombinationChecker, StartDrawIsTheFirstChecked)
{
    QVector<DrawRecord> draws;
    for (int k = 1; k <= 20; ++k)
        draws << draw({k, 40, 41, 42, 43, 44}, 45);
    test::ModelOnDisk db(draws);
    const struct {
        int start, first, oneMatches;
    } cases[] = {{0, 1, 20}, {10, 10, 11}, {20, 20, 1}, {21, 1, 20}, {-4, 1, 20}};
    for (const auto &c : cases) {
        const CheckerTally t = checkCombination(db.model, std::array<int, 7>{40, 0, 0, 0, 0, 0, 0}, c.start);
        EXPECT_EQ(t.firstDraw, c.first) << c.start;
        EXPECT_EQ(t.draws[1], c.oneMatches) << c.start;
    }
}

TEST(CombinationChecker, EmptyDatabaseChecksNothing)
{
    test::ModelOnDisk db({});
    const CheckerTally t = checkCombination(db.model, std::array<int, 7>{1, 2, 3, 4, 5, 6, 7}, 0);
    EXPECT_EQ(t.firstDraw, 0);
    EXPECT_FALSE(t.jackpot());
}

TEST(CombinationChecker, BoxesSortAscending)
{
    const struct {
        // Only the filled boxes among the first six are sorted, numerically and without leading
        // zeros ("05" becomes "5"). Empty boxes keep their places, and the seventh box is left as
        // it is.
        QStringList in, out;
    } cases[] = {
        {{"12", "05", "3", "", "", "", "9"}, {"3", "5", "12", "", "", "", "9"}},
        {{"", "5", "3", "", "", "", ""}, {"", "3", "5", "", "", "", ""}},
        {{"1", "2", "3", "4", "5", "6", "1"}, {"1", "2", "3", "4", "5", "6", "1"}},
        {{"49", "48", "47", "46", "45", "44", ""}, {"44", "45", "46", "47", "48", "49", ""}},
    };
    for (const auto &c : cases) {
        QStringList boxes = c.in;
        sortCheckerBoxes(boxes);
        EXPECT_EQ(boxes, c.out) << c.in.join(u',').toStdString();
    }
}

TEST(CombinationChecker, BadBoxTextIsNamed)
{
    // Empty boxes and leading zeros pass. Anything other than a whole number from 1 to 99 fails,
    // and the message names the box by its place, B2 for the second.
    EXPECT_EQ(checkerInputError({"1", "", "07", "99", "", "", ""}), QString());
    EXPECT_EQ(checkerInputError({"1", "x", "", "", "", "", ""}),
              QStringLiteral("Box B2 holds \"x\": please type a whole number from 1 to 99."));
    EXPECT_FALSE(checkerInputError({"", "", "", "", "", "", "-3"}).isEmpty());
    EXPECT_FALSE(checkerInputError({"2.5", "", "", "", "", "", ""}).isEmpty());
    EXPECT_FALSE(checkerInputError({"100", "", "", "", "", "", ""}).isEmpty());
}

TEST(CombinationChecker, BoxTextsAreRead)
{
    test::ModelOnDisk db(test::fiveDraws());
    // Box texts with leading zeros, such as "01", are read as their numbers and give the same
    // jackpot as the array form.
    const CheckerTally t = checkCombination(db.model, QStringList{"01", "2", "3", "4", "5", "6", "7"}, 0);
    EXPECT_TRUE(t.jackpot());
}

TEST(CombinationChecker, ANumberTypedTwiceCountsBoxByBox)
{
    test::ModelOnDisk db(QVector<DrawRecord>{draw({1, 2, 3, 4, 5, 6}, 7)});
    // Seven matches from a number typed twice: counted nowhere, no jackpot.
    CheckerTally t = checkCombination(db.model, std::array<int, 7>{1, 2, 3, 4, 5, 5, 6}, 0);
    EXPECT_EQ(t.draws, (std::array<int, 7>{}));
    EXPECT_FALSE(t.jackpot());
    // The bonus typed twice is two matches but not a bonus hit.
    t = checkCombination(db.model, std::array<int, 7>{7, 7, 1, 2, 0, 0, 0}, 0);
    EXPECT_EQ(t.draws[4], 1);
    EXPECT_EQ(t.withBonus[4], 0);
}
