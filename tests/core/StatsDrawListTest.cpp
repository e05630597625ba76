/*
 * Checks how the statistics draw list turns stored draws into text lines, filters them by weekday
 * and moves a selection through them. The tests build the list from a five-draw model written to
 * disk. In that model three draws fall on Saturday and two on Wednesday. The list keeps record
 * numbers and reads each line back from the model, so it must still answer once a record is
 * removed or the model is closed.
 */
#include "PositionFixtures.h"

#include "statistics/StatsDrawList.h"

#include <gtest/gtest.h>

using namespace nm;

TEST(StatsDrawLine, NumbersZeroFilledDateAndDayAsStored)
{
    // The bonus 13 never shows in the line: only the six numbers, then the date and the day, each
    // separated by one blank.
    DrawRecord r = test::makeDraw({1, 2, 3, 10, 11, 12}, 13, QStringLiteral("Wed"), QStringLiteral("05/01/05"));
    EXPECT_EQ(StatsDrawLine(r), QStringLiteral("01 02 03 10 11 12 05/01/05 Wed"));

    // A one-digit number gains a leading zero and an emptied number shows as "00", so every number
    // keeps its two-character field.
    r.B1 = QStringLiteral("7");
    r.B2.clear();
    r.DrawDay = QStringLiteral("Wednesday");
    const QString line = StatsDrawLine(r);
    EXPECT_TRUE(line.startsWith(QStringLiteral("07 00 03"))) << line.toStdString();
    // Six two-digit fields with a blank after each take 18 characters, so the date starts at 18
    // and, after its blank, the day starts at 27, taken whole however long it is.
    EXPECT_EQ(line.mid(18, 8), QStringLiteral("05/01/05"));
    EXPECT_EQ(line.mid(27), QStringLiteral("Wednesday"));
}

// One weekday filter as the combo box names it, and the lines the list must then hold.
struct DayFilterCase {
    const char *filter;
    QStringList lines;
};

class DayFilter : public ::testing::TestWithParam<DayFilterCase> {};

TEST_P(DayFilter, ListsTheDrawsOfTheDayInFileOrder)
{
    const DayFilterCase c = GetParam();
    test::ModelOnDisk db(test::fiveDraws());
    const StatsDrawList list = StatsDrawList::build(db.model, QString::fromLatin1(c.filter));
    // Lines come in the order of the file, not sorted by number or date; a day with no draw, such
    // as Friday, gives an empty list.
    EXPECT_EQ(list.lines(), c.lines);
    EXPECT_EQ(list.size(), c.lines.size());
}

INSTANTIATE_TEST_SUITE_P(
    Days, DayFilter,
    ::testing::Values(DayFilterCase{"Wednesday", {"01 02 03 10 11 12 05/01/05 Wed", "02 04 06 08 10 12 12/01/05 Wed"}},
                      DayFilterCase{"All Days",
                                 {"01 02 03 04 05 06 01/01/05 Sat", "01 02 03 10 11 12 05/01/05 Wed",
                                  "01 05 10 20 30 40 08/01/05 Sat", "02 04 06 08 10 12 12/01/05 Wed",
                                  "03 06 09 12 15 18 15/01/05 Sat"}},
                      DayFilterCase{"Saturday",
                                 {"01 02 03 04 05 06 01/01/05 Sat", "01 05 10 20 30 40 08/01/05 Sat",
                                  "03 06 09 12 15 18 15/01/05 Sat"}},
                      DayFilterCase{"Friday", {}}));

struct DaySpelling {
    const char *stored;
    bool saturday;
};

class DaySpellings : public ::testing::TestWithParam<DaySpelling> {};

// The entry form stores "Sa", the import "Sat"; a day in capitals is no weekday of the list.
TEST_P(DaySpellings, SaturdayKeepsTheSpellingsTheProgramWrites)
{
    const DaySpelling c = GetParam();
    // The match is case-sensitive and an empty stored day passes no single weekday, yet "All Days"
    // lets every stored day through.
    EXPECT_EQ(dayFilterPasses(QStringLiteral("Saturday"), QString::fromLatin1(c.stored)), c.saturday);
    EXPECT_TRUE(dayFilterPasses(QStringLiteral("All Days"), QString::fromLatin1(c.stored)));
}

INSTANTIATE_TEST_SUITE_P(Spellings, DaySpellings,
                         ::testing::Values(DaySpelling{"Sa", true}, DaySpelling{"Sat", true},
                                           DaySpelling{"Saturday", true}, DaySpelling{"SAT", false},
                                           DaySpelling{"Su", false}, DaySpelling{"", false}));

TEST(StatsDrawList, FilterItems)
{
    // "All Days" comes first, then the week starts from Saturday.
    EXPECT_EQ(dayFilterItems(), (QStringList{"All Days", "Saturday", "Sunday", "Monday", "Tuesday", "Wednesday",
                                             "Thursday", "Friday"}));
}

TEST(StatsDrawList, KeepsNumbersRecordsAndDates)
{
    test::ModelOnDisk db(test::fiveDraws());
    const StatsDrawList list = StatsDrawList::build(db.model, QStringLiteral("Wednesday"));
    // Record numbers count from 1 in file order: the Wednesday draws are the second and fourth of
    // the five.
    EXPECT_EQ(list.records(), (QVector<int>{2, 4}));
    // numbers() and date() take a line index within the filtered list, not a record number.
    EXPECT_EQ(list.numbers(1), (SixNumbers{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(list.date(0), QStringLiteral("05/01/05"));
    EXPECT_EQ(list.filterText(), QStringLiteral("Wednesday"));
}

struct BrowseCase {
    std::optional<int> selected;
    int lines;
    std::optional<int> next;
    std::optional<int> back;
};

class Browsing : public ::testing::TestWithParam<BrowseCase> {};

TEST_P(Browsing, NextAndBack)
{
    const BrowseCase c = GetParam();
    EXPECT_EQ(nextDrawLine(c.selected, c.lines), c.next);
    EXPECT_EQ(previousDrawLine(c.selected, c.lines), c.back);
}

INSTANTIATE_TEST_SUITE_P(Lines, Browsing,
                         ::testing::Values(BrowseCase{std::nullopt, 5, 0, std::nullopt}, // nothing selected
                                           BrowseCase{4, 5, std::nullopt, 3},            // the last line
                                           BrowseCase{0, 5, 1, std::nullopt},            // the first line
                                           BrowseCase{2, 5, 3, 1},
                                           BrowseCase{std::nullopt, 0, std::nullopt, std::nullopt}));

TEST(StatsDrawList, DrawNumberTextCountsLinesFromZero)
{
    EXPECT_EQ(drawNumberText(3, 5, QStringLiteral("02 04 06 08 10 12 12/01/05 Wed")),
              QStringLiteral("Draw number: 3 out of 4\r\n02 04 06 08 10 12 12/01/05 Wed"));
    EXPECT_TRUE(drawNumberText(0, 120, QString()).startsWith(QStringLiteral("Draw number: 0 out of 119\r\n")));
}

TEST(StatsDrawList, ADrawRemovedSinceTheListWasBuiltHasNoText)
{
    test::ModelOnDisk db(test::fiveDraws());
    const StatsDrawList list = StatsDrawList::build(db.model, QStringLiteral("All Days"));
    db.model.remove(5);
    EXPECT_EQ(list.line(4), QString());
    EXPECT_EQ(list.date(4), QString());
    EXPECT_EQ(list.line(0), QStringLiteral("01 02 03 04 05 06 01/01/05 Sat"));
    db.model.close();
    EXPECT_EQ(list.line(0), QString());
}
