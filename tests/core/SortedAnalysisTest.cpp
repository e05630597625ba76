/*
 * Tests the sorted-draw analysis. Draw records are written to a model on disk and filtered by
 * year, month, day and weekday texts. The analysis returns the selection, one formatted line per
 * draw, those lines sorted as text, per-number counts and the worded summaries built from those
 * counts. Counts take the six main numbers and the bonus, skip 0 and texts such as a decimal or an
 * overlong number, and rank equal counts with the higher number as more common. The helpers below
 * default every filter to off, and later cases check the filter lists, ordinal suffixes and that
 * picked and typed filter entries choose the same draws.
 */
#include "FrequencyFixtures.h"

#include "reporting/SortedAnalysis.h"

#include <QDate>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace nm;

namespace {

// "All" turns off the year, month and day filters; kAllDays turns off the weekday filter, which
// the filter cases below show also accepts "All".
const QString kAll = QStringLiteral("All");
const QString kAllDays = QStringLiteral("All Days");

// Three draws where 11 and 27 recur and 11 is also a bonus, while the third draw has bonus 0 and
// falls in April; most expected counts below are worked from these.
QVector<DrawRecord> threeDraws()
{
    return {
        test::makeDraw({3, 11, 19, 27, 35, 47}, 8, QStringLiteral("Sat"), QStringLiteral("12/03/05")),
        test::makeDraw({5, 11, 20, 27, 36, 48}, 11, QStringLiteral("Wed"), QStringLiteral("15/03/05")),
        test::makeDraw({1, 2, 3, 4, 5, 6}, 0, QStringLiteral("Sat"), QStringLiteral("19/04/05")),
    };
}

// Defaults to every filter off and day-first dates, so each test passes only the filters it
// changes.
SortedAnalysis analyse(const DrawModel &model, const QString &year = kAll, const QString &month = kAll,
                       const QString &day = kAll, const QString &weekday = kAllDays,
                       DateOrder order = DateOrder::DayFirst)
{
    return analyseSorted(model, year, month, day, weekday, order);
}

// Builds expected texts from plain ASCII literals.
QString qs(const char *text)
{
    return QString::fromLatin1(text);
}

} // namespace

TEST(SortedAnalysis, ThreeDrawsAllFiltersOff)
{
    test::ModelOnDisk db(threeDraws());
    const SortedAnalysis a = analyse(db.model);

    EXPECT_EQ(a.drawCount(), 3);
    // Lines keep file order and show each number as two digits, the bonus after "BB=", then the
    // date and the weekday in brackets.
    EXPECT_EQ(a.lines(), QStringList({qs("03 11 19 27 35 47  BB=08 (12/03/05)  (Sat)"),
                                      qs("05 11 20 27 36 48  BB=11 (15/03/05)  (Wed)"),
                                      qs("01 02 03 04 05 06  BB=00 (19/04/05)  (Sat)")}));
    // Sorting compares whole lines as text, so the draw that begins "01" moves to the front.
    EXPECT_EQ(a.sortedLines(), QStringList({qs("01 02 03 04 05 06  BB=00 (19/04/05)  (Sat)"),
                                            qs("03 11 19 27 35 47  BB=08 (12/03/05)  (Sat)"),
                                            qs("05 11 20 27 36 48  BB=11 (15/03/05)  (Wed)")}));
    EXPECT_EQ(a.drawCountText(), qs("There are 3 draws in the current selection"));
    // Ranking is by count, then the higher number first: 11 has 3 (twice main, once bonus), 27, 05
    // and 03 have 2, and the ones follow from 48 downward. The least common six are read from the
    // start of frequencyRows.
    EXPECT_EQ(a.summaryText(), qs("The 6 most common balls to be drawn are ( 11  27  05  03  48  47)\r\n\r\n"
                                  "Followed by ( 36  35  20  19  08  06)\r\n\r\n"
                                  "The 6 least common balls to be drawn are ( 01  02  04  06  08  19)"));
    // Rows are "count number", ascending by count and then by number. Fifteen distinct numbers
    // appear, and the third draw's bonus 0 gives no row.
    EXPECT_EQ(a.frequencyRows(),
              QStringList({qs("001 01"), qs("001 02"), qs("001 04"), qs("001 06"), qs("001 08"), qs("001 19"),
                           qs("001 20"), qs("001 35"), qs("001 36"), qs("001 47"), qs("001 48"), qs("002 03"),
                           qs("002 05"), qs("002 27"), qs("003 11")}));
    // mostToLeast is frequencyRows read backwards, with only the numbers kept.
    EXPECT_EQ(a.mostToLeast().mid(0, 4), QStringList({qs("11"), qs("27"), qs("05"), qs("03")}));
    EXPECT_EQ(a.mostToLeast().size(), 15);
    // The appearances text lists numbers in ascending order without padding, with each count
    // padded to three digits.
    EXPECT_TRUE(a.appearancesText().startsWith(qs("1 Has appeared 001 Times\r\n2 Has appeared 001 Times\r\n"
                                                   "3 Has appeared 002 Times\r\n")));
    EXPECT_TRUE(a.appearancesText().contains(qs("\r\n11 Has appeared 003 Times\r\n")));
    EXPECT_TRUE(a.appearancesText().endsWith(qs("48 Has appeared 001 Times\r\n")));
    EXPECT_EQ(a.countText(11), qs("003"));
    // A number that never appeared has no count text at all, not "000".
    EXPECT_EQ(a.countText(9), QString());
}

// One month and day combination, with the expected draw count, count sentence and summary.
struct SummaryCase {
    const char *month;
    const char *day;
    int draws;
    const char *countText;
    const char *summary;
};

class SortedSummary : public ::testing::TestWithParam<SummaryCase> {};

// The summary names its filter with ordinal suffixes. Its layout differs between month-only,
// day-only and month-and-day selections: the text before "Followed by" or "Next 6 most common"
// changes, and so do the trailing line breaks.
TEST_P(SortedSummary, WordedByTheDateFilters)
{
    const SummaryCase &c = GetParam();
    test::ModelOnDisk db(threeDraws());
    const SortedAnalysis a = analyse(db.model, kAll, qs(c.month), qs(c.day));
    EXPECT_EQ(a.drawCount(), c.draws);
    EXPECT_EQ(a.drawCountText(), qs(c.countText));
    EXPECT_EQ(a.summaryText(), qs(c.summary));
}

// In month 03 only the two March draws count: 11 has 3, 27 has 2 and the rest have 1, so the
// second group holds just five numbers. A group with no numbers shows as "(     )". A single draw
// switches the count sentence to "Only one draw...".
INSTANTIATE_TEST_SUITE_P(
    Filters, SortedSummary,
    ::testing::Values(
        SummaryCase{"03", "All", 2, "There are 2 draws in the current selection",
                    "Highest drawn numbers for the 03rd month are ( 11  27  48  47  36  35)\r\n\r\n"
                    "Followed by ( 20  19  08  05  03 )\r\n\r\n"
                    "Lowest drawn numbers for the 03rd month are ( 03  05  08  19  20  35)\r\n"},
        SummaryCase{"All", "12", 1, "Only one draw has occurred in the current date selection",
                    "Highest drawn numbers for the 12th day of the month are ( 47  35  27  19  11  08)\r\n\r\n"
                    " Followed by ( 03     )\r\n\r\n"
                    "Lowest drawn numbers for the 12th day of the month are ( 03  08  11  19  27  35)\r\n"},
        SummaryCase{"03", "12", 1, "Only one draw has occurred in the current date selection",
                    "Highest drawn numbers for the 12th day of the 03rd month are ( 47  35  27  19  11  08)\r\n"
                    "Next 6 most common ( 03     )\r\n\r\n"
                    "Lowest drawn numbers for the 12th day of the 03rd month are ( 03  08  11  19  27  35)\r\n\r\n"},
        SummaryCase{"07", "All", 0, "There are 0 draws in the current selection",
                    "Highest drawn numbers for the 07th month are (     )\r\n\r\n"
                    "Followed by (     )\r\n\r\n"
                    "Lowest drawn numbers for the 07th month are (     )\r\n"},
        SummaryCase{"All", "21", 0, "There are 0 draws in the current selection",
                    "Highest drawn numbers for the 21st day of the month are (     )\r\n\r\n"
                    " Followed by (     )\r\n\r\n"
                    "Lowest drawn numbers for the 21st day of the month are (     )\r\n"},
        SummaryCase{"11", "All", 0, "There are 0 draws in the current selection",
                    "Highest drawn numbers for the 11th month are (     )\r\n\r\n"
                    "Followed by (     )\r\n\r\n"
                    "Lowest drawn numbers for the 11th month are (     )\r\n"}));

TEST(SortedAnalysis, EmptyDatabaseHasNoDraws)
{
    // An empty model still opens. Every list is then empty, and the summary keeps its unfiltered
    // wording with empty groups.
    test::ModelOnDisk db({});
    ASSERT_TRUE(db.model.isOpen());
    const SortedAnalysis a = analyse(db.model);
    EXPECT_EQ(a.drawCount(), 0);
    EXPECT_TRUE(a.lines().isEmpty());
    EXPECT_TRUE(a.sortedLines().isEmpty());
    EXPECT_TRUE(a.frequencyRows().isEmpty());
    EXPECT_TRUE(a.mostToLeast().isEmpty());
    EXPECT_TRUE(a.appearancesText().isEmpty());
    EXPECT_EQ(a.mostCommonEntry(1), QString());
    EXPECT_EQ(a.drawCountText(), qs("There are 0 draws in the current selection"));
    EXPECT_EQ(a.summaryText(), qs("The 6 most common balls to be drawn are (     )\r\n\r\n"
                                  "Followed by (     )\r\n\r\n"
                                  "The 6 least common balls to be drawn are (     )"));
}

// One set of filter texts, and the 1-based positions in file order of the draws it should select.
struct SortedFilterCase {
    const char *year;
    const char *month;
    const char *day;
    const char *weekday;
    QVector<int> draws; // expected selection, file order
};

class SortedFilters : public ::testing::TestWithParam<SortedFilterCase> {};

TEST_P(SortedFilters, SelectExactly)
{
    const SortedFilterCase &c = GetParam();
    QVector<DrawRecord> draws = threeDraws();
    // Adds three 2006 draws whose weekdays read "Sa", "Saturday" and "SAT", to test how weekday
    // texts match.
    draws << test::makeDraw({7, 8, 9, 10, 11, 12}, 13, QStringLiteral("Sa"), QStringLiteral("05/05/06"));
    draws << test::makeDraw({7, 8, 9, 10, 11, 12}, 13, QStringLiteral("Saturday"), QStringLiteral("06/05/06"));
    draws << test::makeDraw({7, 8, 9, 10, 11, 12}, 13, QStringLiteral("SAT"), QStringLiteral("07/05/06"));
    test::ModelOnDisk db(draws);
    const SortedAnalysis a = analyse(db.model, qs(c.year), qs(c.month), qs(c.day), qs(c.weekday));
    EXPECT_EQ(a.selection(), c.draws);
}

// Filter texts are compared as given: "6", "5" and "3" are not padded to two digits, and "all" is
// not read as "All". Weekday "Saturday" takes "Sat", "Sa" and "Saturday" but not "SAT", and
// weekday "All" behaves like "All Days".
INSTANTIATE_TEST_SUITE_P(
    Texts, SortedFilters,
    ::testing::Values(SortedFilterCase{"All", "All", "All", "All Days", {1, 2, 3, 4, 5, 6}},
                      SortedFilterCase{"05", "All", "All", "All Days", {1, 2, 3}},
                      SortedFilterCase{"06", "All", "All", "All Days", {4, 5, 6}},
                      SortedFilterCase{"6", "All", "All", "All Days", {}},     // typed, compared as typed
                      SortedFilterCase{"All", "All", "5", "All Days", {}},     // days are "05"
                      SortedFilterCase{"All", "All", "05", "All Days", {4}},   //
                      SortedFilterCase{"All", "All", "05th", "All Days", {4}}, // the day's first two characters
                      SortedFilterCase{"All", "3", "All", "All Days", {}},     //
                      SortedFilterCase{"All", "03", "All", "Saturday", {1}},
                      SortedFilterCase{"All", "All", "All", "Saturday", {1, 3, 4, 5}}, // Sat, Sa, Saturday; not SAT
                      SortedFilterCase{"All", "All", "All", "Wednesday", {2}},
                      SortedFilterCase{"All", "All", "All", "All", {1, 2, 3, 4, 5, 6}},
                      SortedFilterCase{"all", "All", "All", "All Days", {}}, // "all" is not "All"
                      SortedFilterCase{"05", "04", "19", "Saturday", {3}}));

TEST(SortedAnalysis, MonthFirstDatesAreShownDayFirst)
{
    // With month-first order, "12/31/04" is the 31st of December 2004.
    test::ModelOnDisk db({test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Fri"), QStringLiteral("12/31/04")),
                          test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sat"), QStringLiteral("01/01/05"))});
    const SortedAnalysis a = analyse(db.model, kAll, qs("12"), qs("31"), kAllDays, DateOrder::MonthFirst);
    ASSERT_EQ(a.selection(), QVector<int>({1}));
    // The line shows the date day first, whatever order it was stored in.
    EXPECT_EQ(a.line(0), qs("01 02 03 04 05 06  BB=07 (31/12/04)  (Fri)"));
    // Read day first, the same filters find no draw in month 12 on day 31.
    EXPECT_EQ(analyse(db.model, kAll, qs("12"), qs("31")).drawCount(), 0);
    // Month-first order still reads the year from the third date field.
    EXPECT_EQ(analyse(db.model, qs("04"), kAll, kAll, kAllDays, DateOrder::MonthFirst).drawCount(), 1);
}

TEST(SortedAnalysis, CountsBonusTwiceAndSkipsAbsentNumbers)
{
    // Here 12 is both a main number and the bonus, and B2 is 0.
    DrawRecord odd = test::makeDraw({12, 0, 30, 31, 32, 33}, 12, QStringLiteral("Sat"), QStringLiteral("01/01/05"));
    DrawRecord noBonus = test::makeDraw({12, 20, 30, 31, 32, 33}, 0, QStringLiteral("Sat"), QStringLiteral("08/01/05"));
    test::ModelOnDisk db({odd, noBonus});
    const SortedAnalysis a = analyse(db.model);
    // The 0 still shows in the line as "00", though it is never counted.
    EXPECT_EQ(a.line(0), qs("12 00 30 31 32 33  BB=12 (01/01/05)  (Sat)"));
    // 12 counts 3: twice in the first draw, once in the second.
    EXPECT_EQ(a.countText(12), qs("003"));
    EXPECT_EQ(a.count(0), 0);
    EXPECT_EQ(a.frequencyRows(), QStringList({qs("001 20"), qs("002 30"), qs("002 31"), qs("002 32"), qs("002 33"),
                                              qs("003 12")}));
}

TEST(SortedAnalysis, NumberFieldsAreDigitsFrom0To99AsInEveryReader)
{
    // "4294967301" once read as 5 through a 32-bit conversion; "7.6" as 8.
    DrawRecord odd = test::makeDraw({12, 20, 30, 31, 32, 33}, 12, QStringLiteral("Sat"), QStringLiteral("01/01/05"));
    // B1 and B2 replace the record's 12 and 20, so neither of those numbers is counted. Only the
    // bonus " 9 " is counted, spaces and all, while the overlong and decimal texts add nothing.
    odd.B1 = qs("4294967301");
    odd.B2 = qs("7.6");
    odd.BB = qs(" 9 ");
    test::ModelOnDisk db({odd});
    const SortedAnalysis a = analyse(db.model);
    EXPECT_EQ(a.count(5), 0);
    EXPECT_EQ(a.count(8), 0);
    EXPECT_EQ(a.count(7), 0);
    EXPECT_EQ(a.countText(9), qs("001"));
    EXPECT_EQ(a.frequencyRows(),
              QStringList({qs("001 09"), qs("001 30"), qs("001 31"), qs("001 32"), qs("001 33")}));
}

TEST(SortedAnalysis, EqualCountsRankHigherNumbersFirst)
{
    QVector<DrawRecord> draws;
    // Five identical draws give 12 and 40 five counts each, and the four zeros are skipped.
    for (int k = 0; k < 5; ++k)
        draws << test::makeDraw({12, 40, 0, 0, 0, 0}, 0, QStringLiteral("Sat"), QStringLiteral("01/01/05"));
    test::ModelOnDisk db(draws);
    const SortedAnalysis a = analyse(db.model);
    EXPECT_EQ(a.frequencyRows(), QStringList({qs("005 12"), qs("005 40")}));
    // Entries are 1-based and start with a space. On equal counts the higher number ranks as most
    // common and the lower as least common.
    EXPECT_EQ(a.mostCommonEntry(1), qs(" 40"));
    EXPECT_EQ(a.leastCommonEntry(1), qs(" 12"));
    EXPECT_EQ(a.mostToLeast(), QStringList({qs("40"), qs("12")}));
    // Asking past the numbers that were counted gives an empty string.
    EXPECT_EQ(a.mostCommonEntry(3), QString());
}

TEST(SortedAnalysis, CountsOfAThousandOrMoreOrderByValue)
{
    QVector<DrawRecord> draws;
    // 7 is in all 1000 draws, 1 in the first 101 and 99 in the first 100, so counts reach four
    // digits.
    for (int k = 1; k <= 1000; ++k)
        draws << test::makeDraw({k <= 101 ? 1 : 0, 7, k <= 100 ? 99 : 0, 0, 0, 0}, 0, QStringLiteral("Sat"),
                                QStringLiteral("01/01/05"));
    test::ModelOnDisk db(draws);
    const SortedAnalysis a = analyse(db.model);
    // Rows order by count value; sorted as text, "1000 07" would come before "101 01".
    EXPECT_EQ(a.frequencyRows(), QStringList({qs("100 99"), qs("101 01"), qs("1000 07")}));
    // Counts are padded to at least three digits and are not cut at four.
    EXPECT_EQ(a.countText(7), qs("1000"));
    EXPECT_EQ(a.mostCommonEntry(1), qs(" 07"));
    EXPECT_EQ(a.mostToLeast(), QStringList({qs("07"), qs("01"), qs("99")}));
    EXPECT_TRUE(a.appearancesText().contains(qs("7 Has appeared 1000 Times\r\n")));
}

TEST(SortedAnalysis, SortedLinesFollowTheirText)
{
    QVector<DrawRecord> draws = test::syntheticDraws(3000);
    // Repeated numbers, short and long number texts and an empty bonus compare by the whole line.
    draws[10] = draws[20];
    draws[10].DrawDay = QStringLiteral("Sun");
    draws[30].B1 = QStringLiteral("7");
    draws[31].B2 = QStringLiteral("123");
    draws[32].BB = QString();
    // A non-numeric B1 is shown in the line exactly as written.
    draws[33].B1 = QStringLiteral("xy");
    test::ModelOnDisk db(draws);
    const SortedAnalysis a = analyse(db.model);
    QStringList expected = a.lines();
    // The expected order is a stable text sort of the unsorted lines, so equal lines keep file
    // order.
    std::stable_sort(expected.begin(), expected.end());
    EXPECT_EQ(a.sortedLines(), expected);
    EXPECT_EQ(a.line(33).left(3), qs("xy "));
}

TEST(SortedAnalysis, DrawsOfOneRecord)
{
    test::ModelOnDisk db({threeDraws().first()});
    const SortedAnalysis a = analyse(db.model);
    EXPECT_EQ(a.drawCountText(), qs("Only one draw has occurred in the current date selection"));
    // One draw gives seven rows: the six main numbers and the bonus 8.
    EXPECT_EQ(a.frequencyRows().size(), 7);
    EXPECT_EQ(a.mostCommonEntry(1), qs(" 47"));
    // All seven counts are 1, so entries rank from 47 down to 03, and entry 8 is empty.
    EXPECT_EQ(a.mostCommonEntry(6), qs(" 08"));
    EXPECT_EQ(a.mostCommonEntry(7), qs(" 03"));
    EXPECT_EQ(a.mostCommonEntry(8), QString());
}

TEST(SortedAnalysis, KeepsItsDrawsWhenTheModelChanges)
{
    test::ModelOnDisk db(threeDraws());
    const SortedAnalysis a = analyse(db.model);
    // The analysis keeps its own lines, so removing records from the model afterwards changes
    // nothing it returns.
    db.model.remove(1);
    db.model.remove(1);
    EXPECT_EQ(a.line(0), qs("03 11 19 27 35 47  BB=08 (12/03/05)  (Sat)"));
    EXPECT_EQ(a.sortedLine(2), qs("05 11 20 27 36 48  BB=11 (15/03/05)  (Wed)"));
}

struct SuffixCase {
    const char *text;
    const char *day;
    const char *month;
};

class OrdinalSuffix : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(OrdinalSuffix, FollowsTheNumber)
{
    // daySuffix gives "st", "nd" and "rd" to 21, 22, 23 and 31 as well, while monthSuffix gives
    // them only to 01, 02 and 03. Both give "th" to "All".
    EXPECT_EQ(daySuffix(qs(GetParam().text)), qs(GetParam().day));
    EXPECT_EQ(monthSuffix(qs(GetParam().text)), qs(GetParam().month));
}

INSTANTIATE_TEST_SUITE_P(Values, OrdinalSuffix,
                         ::testing::Values(SuffixCase{"01", "st", "st"}, SuffixCase{"02", "nd", "nd"},
                                           SuffixCase{"03", "rd", "rd"}, SuffixCase{"04", "th", "th"},
                                           SuffixCase{"11", "th", "th"}, SuffixCase{"12", "th", "th"},
                                           SuffixCase{"21", "st", "th"}, SuffixCase{"22", "nd", "th"},
                                           SuffixCase{"23", "rd", "th"}, SuffixCase{"31", "st", "th"},
                                           SuffixCase{"All", "th", "th"}));

TEST(SortedAnalysis, FilterLists)
{
    // Months run "01" to "12" and then "All"; days run "01" to "31" and then "All".
    EXPECT_EQ(sortedMonthItems().size(), 13);
    EXPECT_EQ(sortedMonthItems().first(), qs("01"));
    EXPECT_EQ(sortedMonthItems().last(), kAll);
    EXPECT_EQ(sortedDayItems().size(), 32);
    EXPECT_EQ(sortedDayItems().at(30), qs("31"));
    EXPECT_EQ(sortedDayItems().last(), kAll);

    // Year lists start with "All", then hold 40 two-digit years from the given date's year,
    // wrapping from 99 to 00: 94 plus 39 years ends at 33.
    const QStringList from94 = sortedYearItems(qs("19/11/94"));
    ASSERT_EQ(from94.size(), 41);
    EXPECT_EQ(from94.mid(0, 8),
              QStringList({kAll, qs("94"), qs("95"), qs("96"), qs("97"), qs("98"), qs("99"), qs("00")}));
    EXPECT_EQ(from94.last(), qs("33"));
    const QStringList from05 = sortedYearItems(qs("12/03/05"));
    EXPECT_EQ(from05.at(1), qs("05"));
    EXPECT_EQ(from05.at(2), qs("06"));
    EXPECT_EQ(from05.last(), qs("44"));
    // A date without a year part, or an empty one, leaves only "All".
    EXPECT_EQ(sortedYearItems(qs("12")), QStringList({kAll}));
    EXPECT_EQ(sortedYearItems(QString()), QStringList({kAll}));
}

TEST(SortedAnalysis, RealHistoryDrawsPerYear)
{
    // Skips the test when the shared history data is not available.
    if (const QString missing = test::sharedDataMissing(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    const QVector<DrawRecord> history = test::ukLottoHistory();
    ASSERT_EQ(history.size(), 3038);
    std::map<int, int> perYear;
    for (const DrawRecord &r : history)
        ++perYear[QDate::fromString(r.DrawDate, QStringLiteral("dd/MM/yy")).year() % 100];
    test::ModelOnDisk db(history);
    // The year list starts from the first record's date, here in 1994.
    const QStringList years = sortedYearItems(db.model.draw(1).DrawDate);
    ASSERT_EQ(years.at(1), qs("94"));
    int total = 0;
    for (const QString &year : years.mid(1)) {
        // A listed year with no draws expects zero. The total then checks that every draw falls
        // into some listed year.
        const int expected = perYear.count(year.toInt()) ? perYear[year.toInt()] : 0;
        EXPECT_EQ(analyse(db.model, year).drawCount(), expected) << year.toStdString();
        total += expected;
    }
    EXPECT_EQ(total, 3038);
    EXPECT_EQ(analyse(db.model).drawCount(), 3038);
}

// A picked entry carries its choice as a value; typing the entry's text into
// the box instead chooses the same draws and gives the same texts.
struct EntryListCase {
    // Names the instantiated test.
    const char *name;
    FilterField field;
    // Returns the entries to try, each with its shown text and its choice.
    FilterEntries (*entries)();
};

class FilterEntryChoices : public ::testing::TestWithParam<EntryListCase> {};

TEST_P(FilterEntryChoices, PickedAsTyped)
{
    const EntryListCase &c = GetParam();
    // Adds a weekday "Sa" and an unpadded date "1/2/05", so the lists and typed texts meet odd
    // record forms.
    QVector<DrawRecord> draws = test::syntheticDraws(600);
    draws << test::makeDraw({7, 8, 9, 10, 11, 12}, 13, qs("Sa"), qs("05/05/06"));
    draws << test::makeDraw({7, 8, 9, 10, 11, 12}, 13, qs("SAT"), qs("1/2/05"));
    test::ModelOnDisk db(draws);
    // The sorted draws are built once, and each analysis below filters them again.
    const SortedDraws sorted(db.model, DateOrder::DayFirst);
    // Sets only the field under test through one conditional lvalue; the other fields keep the
    // filter's defaults.
    auto withChoice = [&](const FilterChoice &choice) {
        SortedFilter f;
        (c.field == FilterField::Year      ? f.year
         : c.field == FilterField::Month   ? f.month
         : c.field == FilterField::Day     ? f.day
                                           : f.weekday) = choice;
        return analyseSorted(sorted, f);
    };
    int chosenAtAll = 0;
    for (const FilterEntry &entry : c.entries()) {
        // Each entry's choice turns back into exactly the entry's text.
        EXPECT_EQ(filterText(c.field, entry.choice), entry.text);
        const SortedAnalysis picked = withChoice(entry.choice);
        const SortedAnalysis typed = withChoice(typedFilter(c.field, entry.text));
        EXPECT_EQ(picked.selection(), typed.selection()) << entry.text.toStdString();
        EXPECT_EQ(picked.summaryText(), typed.summaryText()) << entry.text.toStdString();
        // An "every" choice must select all draws, and any other choice must select fewer.
        EXPECT_EQ(entry.choice.isEvery(), picked.drawCount() == sorted.count()) << entry.text.toStdString();
        chosenAtAll += picked.drawCount() > 0 && !entry.choice.isEvery() ? 1 : 0;
    }
    // At least one entry that is not "every" must select some draws, so the comparisons cannot
    // pass on empty selections alone.
    EXPECT_GT(chosenAtAll, 0);
}

// The last case builds the year list from an unpadded first date; the lambda names each test after
// its case.
INSTANTIATE_TEST_SUITE_P(
    Lists, FilterEntryChoices,
    ::testing::Values(EntryListCase{"Month", FilterField::Month, &sortedMonthEntries},
                      EntryListCase{"Day", FilterField::Day, &sortedDayEntries},
                      EntryListCase{"Weekday", FilterField::Weekday, &weekdayEntries},
                      EntryListCase{"SortedYear", FilterField::Year, [] { return sortedYearEntries(qs("12/03/05")); }},
                      EntryListCase{"ReportYear", FilterField::Year, [] { return reportYearEntries(qs("12/03/08")); }},
                      EntryListCase{"OddFirstDate", FilterField::Year, [] { return sortedYearEntries(qs("1/2/05")); }}),
    [](const ::testing::TestParamInfo<EntryListCase> &info) { return std::string(info.param.name); });
