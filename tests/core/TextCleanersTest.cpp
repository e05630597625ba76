#include "drawdb/DrawListLine.h"
#include "import/TextCleaners.h"

#include <gtest/gtest.h>

using namespace nm;

namespace {

struct TextCase {
    const char *name;
    QString input;
    QString expected;
};

void PrintTo(const TextCase &c, std::ostream *os) { *os << c.name; }

class PadTwoTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(PadTwoTest, ZeroFillsInPlaceAndReturnsTheText)
{
    QString text = GetParam().input;
    const QString returned = PadTwo(text);
    EXPECT_EQ(returned, GetParam().expected);
    EXPECT_EQ(text, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, PadTwoTest,
                         ::testing::Values(TextCase{"empty", QString(), QStringLiteral("00")},
                                           TextCase{"digit", QStringLiteral("7"), QStringLiteral("07")},
                                           TextCase{"letter", QStringLiteral("x"), QStringLiteral("0x")},
                                           TextCase{"two", QStringLiteral("12"), QStringLiteral("12")},
                                           TextCase{"three", QStringLiteral("123"), QStringLiteral("123")}));

class CleanLettersTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(CleanLettersTest, Cleans) { EXPECT_EQ(CleanLetters(GetParam().input), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(
    Texts, CleanLettersTest,
    ::testing::Values(
        TextCase{"weekday and date", QStringLiteral("Saturday 05/03/2005, 1, 12, 23, 34, 41, 45, 7"),
                 QStringLiteral("05/03/2005, 1, 12, 23, 34, 41, 45, 7")},
        TextCase{"capitals go too", QStringLiteral("ABC 1 DEF 2"), QStringLiteral("1 2")},
        TextCase{"ten blanks", QStringLiteral("1") + QString(10, u' ') + QStringLiteral("2"), QStringLiteral("1 2")},
        TextCase{"eleven blanks", QStringLiteral("1") + QString(11, u' ') + QStringLiteral("2"), QStringLiteral("1  2")},
        TextCase{"tabs stay", QStringLiteral("1\t2"), QStringLiteral("1\t2")}));

class CleanSymbolsTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(CleanSymbolsTest, Cleans) { EXPECT_EQ(CleanSymbols(GetParam().input), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(
    Texts, CleanSymbolsTest,
    ::testing::Values(
        TextCase{"commas", QStringLiteral("05/03/2005, 1, 12, 23, 34, 41, 45, 7"),
                 QStringLiteral("05/03/2005 1 12 23 34 41 45 7")},
        TextCase{"symbols", QStringLiteral("[1]{2}\u00a33$4!5%6^7&8*9(10)11+12-13=14"),
                 QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14")},
        TextCase{"slash dot colon stay", QStringLiteral("1/2.3:4"), QStringLiteral("1/2.3:4")},
        TextCase{"control three blank two", QStringLiteral("1\x03 \x02") + QStringLiteral("2"), QStringLiteral("1 2")},
        TextCase{"control two becomes comma then blank", QStringLiteral("1\x02") + QStringLiteral("2"),
                 QStringLiteral("1 2")},
        TextCase{"control three", QStringLiteral("1\x03") + QStringLiteral("2"), QStringLiteral("1 2")},
        TextCase{"lower-cased", QStringLiteral("AB"), QStringLiteral("ab")}));

class NormaliseBreaksTest : public ::testing::TestWithParam<TextCase> {};
TEST_P(NormaliseBreaksTest, Cleans) { EXPECT_EQ(NormaliseBreaks(GetParam().input), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(
    Texts, NormaliseBreaksTest,
    ::testing::Values(
        TextCase{"crlf stays", QStringLiteral("1 2\r\n3 4\r\n"), QStringLiteral("1 2\r\n3 4\r\n")},
        TextCase{"tab between digits", QStringLiteral("1\t2"), QStringLiteral("1 2")},
        TextCase{"lone lf", QStringLiteral("1\n2"), QStringLiteral("1\r\n2")},
        TextCase{"backspace", QStringLiteral("1\b2"), QStringLiteral("1\r\n2")},
        TextCase{"vertical tab and form feed", QStringLiteral("1\v2\f3"), QStringLiteral("1\r\n2\r\n3")},
        TextCase{"lone cr stays", QStringLiteral("1\r2"), QStringLiteral("1\r2")},
        TextCase{"eleven blanks", QStringLiteral(" 1") + QString(11, u' ') + QStringLiteral("2 "), QStringLiteral("1  2")},
        TextCase{"case", QStringLiteral("MON 1"), QStringLiteral("mon 1")}));

struct DayCase {
    const char *name;
    QString date;
    DateOrder order;
    QString expected;
};
void PrintTo(const DayCase &c, std::ostream *os) { *os << c.name; }

class DayNameTest : public ::testing::TestWithParam<DayCase> {};
TEST_P(DayNameTest, EnglishWeekday) { EXPECT_EQ(DayName(GetParam().date, GetParam().order), GetParam().expected); }
INSTANTIATE_TEST_SUITE_P(
    Dates, DayNameTest,
    ::testing::Values(
        DayCase{"day first", QStringLiteral("05/03/05"), DateOrder::DayFirst, QStringLiteral("Saturday")},
        DayCase{"month first", QStringLiteral("03/05/05"), DateOrder::MonthFirst, QStringLiteral("Saturday")},
        DayCase{"four-digit year unpadded", QStringLiteral("1/2/2025"), DateOrder::DayFirst, QStringLiteral("Saturday")},
        DayCase{"year first", QStringLiteral("2025-01-29"), DateOrder::DayFirst, QStringLiteral("Wednesday")},
        DayCase{"dots", QStringLiteral("29.01.25"), DateOrder::DayFirst, QStringLiteral("Wednesday")},
        DayCase{"last century", QStringLiteral("19/11/94"), DateOrder::DayFirst, QStringLiteral("Saturday")},
        DayCase{"no date", QStringLiteral("hello"), DateOrder::DayFirst, QStringLiteral("hello")},
        DayCase{"impossible date", QStringLiteral("31/02/05"), DateOrder::DayFirst, QStringLiteral("31/02/05")},
        DayCase{"empty", QString(), DateOrder::DayFirst, QString()}));

TEST(ReverseListView, ReversesRowsKeepingTenColumns)
{
    QVector<QStringList> none;
    ReverseListView(none);
    EXPECT_TRUE(none.isEmpty());

    QStringList wide;
    for (int c = 0; c < 12; ++c)
        wide << QStringLiteral("c%1").arg(c);
    QVector<QStringList> rows{{QStringLiteral("A"), QStringLiteral("a1")}, {QStringLiteral("B")}, wide};
    ReverseListView(rows);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].mid(0, 10), wide.mid(0, 10));
    EXPECT_EQ(rows[0].at(10), QString());
    EXPECT_EQ(rows[0].at(11), QString());
    EXPECT_EQ(rows[1], QStringList{QStringLiteral("B")});
    EXPECT_EQ(rows[2], (QStringList{QStringLiteral("A"), QStringLiteral("a1")}));
}

TEST(DrawListLine, ExampleRecordAndFixedColumns)
{
    DrawRecord r;
    r.B1 = QStringLiteral("05");
    r.B2 = QStringLiteral("12");
    r.B3 = QStringLiteral("23");
    r.B4 = QStringLiteral("34");
    r.B5 = QStringLiteral("41");
    r.B6 = QStringLiteral("47");
    r.BB = QStringLiteral("09");
    r.DrawDay = QStringLiteral("Sat");
    r.DrawDate = QStringLiteral("05/03/05");
    const QString line = DrawListLine(r);
    EXPECT_EQ(line, QStringLiteral("05 12 23 34 41 47 09 05/03/05 0 Sat"));
    EXPECT_EQ(line.mid(18, 2), QStringLiteral("09"));
    EXPECT_EQ(line.mid(21, 8), QStringLiteral("05/03/05"));
    EXPECT_EQ(line.mid(30, 1), QStringLiteral("0"));
    EXPECT_EQ(line.mid(32), QStringLiteral("Sat"));
    EXPECT_EQ(drawRowCells(r), (QStringList{QStringLiteral("05"), QStringLiteral("12"), QStringLiteral("23"),
                                            QStringLiteral("34"), QStringLiteral("41"), QStringLiteral("47"),
                                            QStringLiteral("09"), QStringLiteral("05/03/05"), QStringLiteral("Sat")}));

    r.B4.clear();
    r.BB = QStringLiteral("7");
    EXPECT_EQ(DrawListLine(r), QStringLiteral("05 12 23 00 41 47 07 05/03/05 0 Sat"));
    EXPECT_EQ(drawRowCell(r, 3), QStringLiteral("00"));
}

TEST(DatabaseName, ShortNameAndDateOrder)
{
    EXPECT_EQ(shortDatabaseName(QStringLiteral("UK-National-Lottery.dat")), QStringLiteral("UK-National-Lottery"));
    EXPECT_EQ(shortDatabaseName(QStringLiteral("US-Power.Ball.dat")), QStringLiteral("US-Power"));
    EXPECT_EQ(shortDatabaseName(QStringLiteral("NoDot")), QStringLiteral("NoDot"));
    EXPECT_TRUE(isDayFirstDatabase(QStringLiteral("UK-National-Lottery.dat")));
    EXPECT_FALSE(isDayFirstDatabase(QStringLiteral("US-Powerball.dat")));
    EXPECT_FALSE(isDayFirstDatabase(QStringLiteral("uk-lower.dat")));
}

TEST(WholeBallNumber, AcceptsWholeNumbersUpTo255)
{
    int n = -1;
    EXPECT_TRUE(wholeBallNumber(QStringLiteral("05"), &n));
    EXPECT_EQ(n, 5);
    EXPECT_TRUE(wholeBallNumber(QStringLiteral("00"), &n));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(wholeBallNumber(QStringLiteral("255"), &n));
    EXPECT_FALSE(wholeBallNumber(QString(), &n));
    EXPECT_FALSE(wholeBallNumber(QStringLiteral("256"), &n));
    EXPECT_FALSE(wholeBallNumber(QStringLiteral("x7"), &n));
}

} // namespace
