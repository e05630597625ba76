/*
 * Unit tests for the rows the import wizard edits. `SplitThemUp` breaks text lines into fixed
 * columns: the date, the weekday it computes, six main numbers, BB, then further columns.
 * `moveBonusColumn`, `SortData` and `SortLenghts` move, sort and zero-fill the numbers.
 * `checkImportRows` sorts every row and returns one code, and `invertImportRows` reverses the
 * list. The last test covers `ImportRow` itself: its size, its per-cell access and its `digits`
 * reading.
 */
#include "import/ImportRows.h"

#include <gtest/gtest.h>

using namespace nm;

namespace {

QString q(const char *s)
{
    return QString::fromLatin1(s);
}

// A row from its first cells.
ImportRow row(const std::vector<const char *> &cells)
{
    // Fills cells from column 0 in order and leaves every later column empty.
    ImportRow r;
    int column = 0;
    for (const char *c : cells)
        r[column++] = q(c);
    return r;
}

QStringList cells(const ImportRow &r, int from, int to)
{
    // Both ends of the range are included, so `cells(0, 8)` returns nine texts.
    return r.cells(from, to);
}

QStringList list(std::initializer_list<const char *> items)
{
    QStringList out;
    for (const char *i : items)
        out << q(i);
    return out;
}

TEST(SplitThemUp, DateDayNumbersAndBonus)
{
    // A four-digit year is stored as two digits and the weekday is computed from the date. The
    // trailing space adds no piece, so column 9 stays empty.
    const auto rows = SplitThemUp({q("01/02/2004 05 12 23 34 41 45 07 ")}, DateOrder::DayFirst);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(cells(rows[0], 0, 8), list({"01/02/04", "Sun", "05", "12", "23", "34", "41", "45", "07"}));
    EXPECT_EQ(rows[0].at(9), QString());
}

TEST(SplitThemUp, UnpaddedDatesInEitherOrder)
{
    const QStringList line{q("1/2/2025 01 13 25 30 32 35 02 ")};
    // The text is the same either way, but day-first reads 1 February 2025 (a Saturday), while
    // month-first reads 2 January 2025 (a Thursday).
    EXPECT_EQ(cells(SplitThemUp(line, DateOrder::DayFirst)[0], 0, 1), list({"01/02/25", "Sat"}));
    EXPECT_EQ(cells(SplitThemUp(line, DateOrder::MonthFirst)[0], 0, 1), list({"01/02/25", "Thu"}));
    // Two-digit years: 00..29 are this century, 30..99 the last.
    EXPECT_EQ(cells(SplitThemUp({q("19/11/94 01")}, DateOrder::DayFirst)[0], 0, 1), list({"19/11/94", "Sat"}));
    // Year 29 is taken as 2029, on which 1 February is a Thursday.
    EXPECT_EQ(cells(SplitThemUp({q("01/02/29 01")}, DateOrder::DayFirst)[0], 0, 1), list({"01/02/29", "Thu"}));
}

TEST(SplitThemUp, LineWithoutDateStillFillsColumns)
{
    // With no date found, the date and day cells stay empty and the numbers still start at column
    // 2.
    const auto rows = SplitThemUp({q("xx 05 12 ")}, DateOrder::DayFirst);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(cells(rows[0], 0, 4), list({"", "", "05", "12", ""}));
}

TEST(SplitThemUp, SecondDateStartsARowAtItsPosition)
{
    // Each piece keeps the column of its position in the line, at piece index + 1. The second date
    // is piece 3, so its "07" and "08" (pieces 4 and 5) land in columns 5 and 6, and columns 2 to
    // 4 stay empty.
    const auto rows = SplitThemUp({q("03/01/04 05 12 10/01/04 07 08 ")}, DateOrder::DayFirst);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(cells(rows[0], 0, 5), list({"03/01/04", "Sat", "05", "12", "", ""}));
    EXPECT_EQ(cells(rows[1], 0, 6), list({"10/01/04", "Sat", "", "", "", "07", "08"}));
}

TEST(SplitThemUp, EmptyLineGivesNoRow)
{
    // The empty line gives no row, so only the second line counts.
    EXPECT_EQ(SplitThemUp({q(""), q("03/01/04 01 ")}, DateOrder::DayFirst).size(), 1);
}

TEST(SplitThemUp, PiecesPastTheLastColumnAreDropped)
{
    QString line = q("03/01/04");
    for (int i = 1; i <= 40; ++i)
        line += u' ' + QString::number(i);
    const auto rows = SplitThemUp({line}, DateOrder::DayFirst);
    ASSERT_EQ(rows.size(), 1);
    // Piece i lands in column i + 1, so column 29 holds "28", and numbers beyond the last column
    // are dropped.
    EXPECT_EQ(rows[0].at(2), q("1"));
    EXPECT_EQ(rows[0].at(29), q("28"));
    EXPECT_EQ(importColumnCaptions().size(), ImportColumn::Count);
    // Column 9's caption is "10", one more than its index, like the number captions before BB.
    EXPECT_EQ(importColumnCaptions().mid(0, 10), list({"Date", "Day", "1", "2", "3", "4", "5", "6", "BB", "10"}));
}

struct BonusCase {
    const char *name;
    int index;
    std::vector<const char *> before;
    std::vector<const char *> after;
};

class MoveBonusColumn : public testing::TestWithParam<BonusCase> {};

TEST_P(MoveBonusColumn, MovesTheChosenColumnIntoBB)
{
    const BonusCase &c = GetParam();
    QVector<ImportRow> rows{row(c.before)};
    moveBonusColumn(rows, c.index);
    EXPECT_EQ(rows[0], row(c.after));
}

// The index counts number columns from 0, so index 2 is column 4. The chosen value moves into BB
// and every empty main cell, its own old cell included, becomes "00". Index 6 names BB itself, and
// then the row is left as it was, with empty cells kept empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, MoveBonusColumn,
    testing::Values(BonusCase{"Third", 2, {"d", "D", "05", "12", "23", "34", "41", "", ""},
                              {"d", "D", "05", "12", "00", "34", "41", "00", "23"}},
                    BonusCase{"First", 0, {"d", "D", "05", "", "23", "", "41", "45", ""},
                              {"d", "D", "00", "00", "23", "00", "41", "45", "05"}},
                    BonusCase{"AlreadyInBB", 6, {"d", "D", "05", "", "", "", "", "", "07"},
                              {"d", "D", "05", "", "", "", "", "", "07"}}),
    [](const testing::TestParamInfo<BonusCase> &info) { return std::string(info.param.name); });

TEST(SortLenghts, ZeroFillsToTwo)
{
    // Texts shorter than two characters are padded with a leading zero, so empty gives "0". Longer
    // texts are kept as they are. The argument is changed in place and also returned.
    const std::pair<const char *, const char *> cases[] = {{"", "0"}, {"5", "05"}, {"12", "12"}, {"123", "123"}};
    for (const auto &[in, out] : cases) {
        QString text = q(in);
        EXPECT_EQ(SortLenghts(text), q(out));
        EXPECT_EQ(text, q(out));
    }
}

struct SortCase {
    const char *name;
    std::vector<const char *> before;
    std::vector<const char *> after;
};

class SortDataRows : public testing::TestWithParam<SortCase> {};

TEST_P(SortDataRows, SortsAndZeroFills)
{
    const SortCase &c = GetParam();
    ImportRow r = row(c.before);
    SortData(r);
    EXPECT_EQ(r, row(c.after));
}

// The main numbers are sorted by value and zero-filled to two digits, and the bonus is padded too.
// In `FiveNumbers` the empty sixth number and the empty bonus both become "0". Absent values (""
// or "00") end up after every present number, so the result is never padded with a repeat.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortDataRows,
    testing::Values(SortCase{"SixNumbers", {"d", "D", "45", "12", "5", "34", "23", "41", "7"},
                             {"d", "D", "05", "12", "23", "34", "41", "45", "07"}},
                    SortCase{"FiveNumbers", {"d", "D", "45", "12", "5", "34", "23", "", ""},
                             {"d", "D", "05", "12", "23", "34", "45", "0", "0"}},
                    // Absent numbers before present ones: the sorted numbers, then no repeat.
                    SortCase{"AbsentBeforePresent", {"d", "D", "05", "", "12", "00", "23", "34", "7"},
                             {"d", "D", "05", "12", "23", "34", "0", "00", "07"}},
                    SortCase{"AbsentFirstAfterBonusMove", {"d", "D", "00", "00", "23", "00", "41", "45", "05"},
                             {"d", "D", "23", "41", "45", "0", "00", "00", "05"}}),
    [](const testing::TestParamInfo<SortCase> &info) { return std::string(info.param.name); });

TEST(SortData, DayAfterTheTwelfth)
{
    ImportRow r = row({"13/01/04", "Tue", "01"});
    // `SortData` returns true only for the first date, whose day 13 is above twelve. Day 12 and a
    // missing date both give false.
    EXPECT_TRUE(SortData(r));
    r = row({"12/01/04", "Mon", "01"});
    EXPECT_FALSE(SortData(r));
    r = row({"", "", "01"});
    EXPECT_FALSE(SortData(r));
}

// Every row gets the day "Sat" and the numbers 1 to 7, so only the dates differ between rows.
QVector<ImportRow> dated(std::initializer_list<const char *> dates)
{
    QVector<ImportRow> rows;
    for (const char *d : dates)
        rows << row({d, "Sat", "1", "2", "3", "4", "5", "6", "7"});
    return rows;
}

TEST(CheckImportRows, AscendingDatesPass)
{
    auto rows = dated({"03/01/04", "10/01/04", "17/01/04"});
    const ImportCheckResult r = checkImportRows(rows, DateOrder::DayFirst);
    EXPECT_EQ(r.code, ImportCheck::Verified);
    EXPECT_TRUE(r.unitedKingdom);
    // A passing check also leaves the numbers zero-filled, for example "1" becomes "01".
    EXPECT_EQ(cells(rows[0], 2, 8), list({"01", "02", "03", "04", "05", "06", "07"}));
    EXPECT_EQ(importCheckMessage(r.code), q("Database verified, you may now move to the next step"));
}

TEST(CheckImportRows, DescendingDatesAskForTheInversion)
{
    auto rows = dated({"17/01/04", "10/01/04", "03/01/04"});
    EXPECT_EQ(checkImportRows(rows, DateOrder::DayFirst).code, ImportCheck::Descending);
    invertImportRows(rows);
    EXPECT_EQ(checkImportRows(rows, DateOrder::DayFirst).code, ImportCheck::Verified);
    EXPECT_EQ(rows.first().at(0), q("03/01/04"));
    EXPECT_EQ(rows.last().at(0), q("17/01/04"));
}

TEST(CheckImportRows, MonthFirstNeverSetsTheRegion)
{
    // These dates only ascend when read month first ("12/17/04" has a seventeenth month
    // otherwise), and passing them this way leaves the region flag false.
    auto rows = dated({"01/03/04", "01/10/04", "12/17/04"});
    const ImportCheckResult r = checkImportRows(rows, DateOrder::MonthFirst);
    EXPECT_EQ(r.code, ImportCheck::Verified);
    EXPECT_FALSE(r.unitedKingdom);
}

TEST(CheckImportRows, OneDrawPasses)
{
    auto rows = dated({"03/01/04"});
    EXPECT_EQ(checkImportRows(rows, DateOrder::DayFirst).code, ImportCheck::Verified);
}

struct CodeCase {
    const char *name;
    std::vector<const char *> cells;
    ImportCheck code;
};

class CheckCodes : public testing::TestWithParam<CodeCase> {};

// A doubtful row sits between two good ones, so only its cells decide the code. Where several
// checks fail, the last one decides: an empty date and day gives `NoDay`, and an empty first
// number as well gives `BadNumber`.
TEST_P(CheckCodes, LastFailingCheckDecides)
{
    const CodeCase &c = GetParam();
    QVector<ImportRow> rows = dated({"03/01/04"});
    rows << row(c.cells);
    rows << dated({"17/01/04"});
    EXPECT_EQ(checkImportRows(rows, DateOrder::DayFirst).code, c.code);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckCodes,
    testing::Values(CodeCase{"Good", {"10/01/04", "Sat", "1", "2", "3", "4", "5", "6", "0"}, ImportCheck::Verified},
                    CodeCase{"DateButNoDay", {"10/01/04", "", "1", "2", "3", "4", "5", "6", "7"}, ImportCheck::NoDay},
                    CodeCase{"NotADate", {"10/01", "Sat", "1", "2", "3", "4", "5", "6", "7"}, ImportCheck::NoDate},
                    CodeCase{"NoDateNoDay", {"", "", "1", "2", "3", "4", "5", "6", "7"}, ImportCheck::NoDay},
                    CodeCase{"NoFirstNumber", {"", "", "", "2", "3", "4", "5", "6", "7"}, ImportCheck::BadNumber},
                    CodeCase{"Above99", {"10/01/04", "Sat", "1", "2", "3", "4", "5", "100", "7"}, ImportCheck::BadNumber},
                    CodeCase{"BonusAbove99", {"10/01/04", "Sat", "1", "2", "3", "4", "5", "6", "123"}, ImportCheck::BadNumber},
                    CodeCase{"NotANumber", {"10/01/04", "Sat", "1", "2.5", "3", "4", "5", "6", "7"}, ImportCheck::BadNumber},
                    CodeCase{"NoMainNumberAtAll", {"10/01/04", "Sat", "00", "00", "0", "", "", "", "7"}, ImportCheck::BadNumber},
                    CodeCase{"AbsentNumbersAreFine", {"10/01/04", "Sat", "1", "00", "0", "", "", "", ""}, ImportCheck::Verified}),
    [](const testing::TestParamInfo<CodeCase> &info) { return std::string(info.param.name); });

TEST(CheckImportRows, MessagesOfTheFailures)
{
    EXPECT_EQ(importCheckMessage(ImportCheck::NoDate), q("Failed, Field 1 is not a date!"));
    EXPECT_EQ(importCheckMessage(ImportCheck::NoDay),
              q("Failed, Field 2 contains records with empty data or contains an invalid number!"));
    EXPECT_EQ(importCheckMessage(ImportCheck::BadNumber),
              q("Failed, Field 3 contains records with empty data or contains an invalid number"));
    EXPECT_EQ(importCheckMessage(ImportCheck::Descending),
              q("Failed, Numerast requires draws in accending order, You need to invert the list!, do you wish to "
                "Numerast to invert the list for you?"));
}

TEST(CheckImportRows, FailingRowsAreSortedAnyway)
{
    // Even though the row fails with `NoDay`, its numbers are sorted and zero-filled, and the
    // bonus "7" becomes "07".
    QVector<ImportRow> rows{row({"", "", "45", "12", "5", "", "", "", "7"})};
    EXPECT_EQ(checkImportRows(rows, DateOrder::DayFirst).code, ImportCheck::NoDay);
    EXPECT_EQ(cells(rows[0], 2, 8), list({"05", "12", "45", "0", "00", "00", "07"}));
}

TEST(CheckImportRows, EmptyAndOverlongListsAreRefusedUntouched)
{
    QVector<ImportRow> none;
    EXPECT_EQ(checkImportRows(none, DateOrder::DayFirst).code, ImportCheck::NoRows);

    // 32768 rows, one past the limit, give `TooManyRows` without any sorting: column 2 still reads
    // "5" rather than "05". Removing one row makes the list pass.
    QVector<ImportRow> many(32768, row({"03/01/04", "Sat", "5", "1"}));
    EXPECT_EQ(checkImportRows(many, DateOrder::DayFirst).code, ImportCheck::TooManyRows);
    EXPECT_EQ(many[0].at(2), q("5"));
    EXPECT_EQ(importCheckMessage(ImportCheck::TooManyRows),
              q("Failed, a database can hold at most 32767 draws, please remove lines from the list!"));

    many.removeLast();
    EXPECT_EQ(checkImportRows(many, DateOrder::DayFirst).code, ImportCheck::Verified);
}

TEST(InvertImportRows, ReversesAndCarriesTenColumns)
{
    QVector<ImportRow> rows;
    for (const char *name : {"A", "B", "C"}) {
        // Each row has eleven cells. After inversion, columns 0 to 9 travel with their row and
        // column 10 comes back empty.
        ImportRow r = row({name, "Sat", "1", "2", "3", "4", "5", "6", "7", "x", "eleventh"});
        rows << r;
    }
    invertImportRows(rows);
    EXPECT_EQ(rows[0].at(0), q("C"));
    EXPECT_EQ(rows[2].at(0), q("A"));
    EXPECT_EQ(rows[0].at(9), q("x"));
    EXPECT_EQ(rows[0].at(10), QString());
    QVector<ImportRow> none;
    // Inverting an empty list is allowed and leaves it empty.
    invertImportRows(none);
    EXPECT_TRUE(none.isEmpty());
}

} // namespace

TEST(ImportRow, IsCompactAndKeepsAnyText)
{
    // A row of values: 64 bytes, where nine texts and a list took 240.
    EXPECT_LE(sizeof(ImportRow), 64u);
    // Ten cells are given. `cells(0, 10)` returns eleven, the last being the unset column 10.
    ImportRow row{q("17/01/04"), q("Sat"), q("5"), q("05"), q("00"), q("0"), q(""), q("123"), q("1:2"), q("x")};
    EXPECT_EQ(row.cells(0, 10), list({"17/01/04", "Sat", "5", "05", "00", "0", "", "123", "1:2", "x", ""}));
    // `FirstBall` is column 2, so "5" reads as 5. Column 7 holds "123", which gives -1.
    EXPECT_EQ(row.digits(ImportColumn::FirstBall), 5);
    EXPECT_EQ(row.digits(ImportColumn::FirstBall + 5), -1);
    // `FirstBall + 5` is column 7 and `Bonus` is column 8. The writes replace those cells and
    // leave column 9's "x" in place.
    row[ImportColumn::FirstBall + 5] = q("42");
    row[ImportColumn::Bonus] = q("");
    EXPECT_EQ(row.cells(7, 9), list({"42", "", "x"}));
    // `clearFrom` empties column 9 and every column after it.
    row.clearFrom(9);
    EXPECT_EQ(row.at(9), QString());
    const QVector<ImportRow> split = SplitThemUp({q("01/02/2004 05 12 23 34 41 45 07 ")}, DateOrder::DayFirst);
    EXPECT_EQ(split[0].cells(0, 8), list({"01/02/04", "Sun", "05", "12", "23", "34", "41", "45", "07"}));
    // `line` records the index of the source line a row came from, 0 for the only line.
    EXPECT_EQ(split[0].line, 0);
}
