/*
 * Checks the text helpers used when draws are typed in or imported. CleanLetters, CleanSymbols and
 * NormaliseBreaks strip or change characters. PadTwo zero-fills a field in place. DayName names
 * weekdays in English. The date reader and writer follow a DD/MM/YY or MM/DD/YY order. Each case
 * pairs an input with the exact text or date it must give.
 */
#include "shell/TextCleaners.h"
#include "shell/TextValue.h"
#include "shell/DateText.h"

#include <gtest/gtest.h>

using namespace nm;

namespace {

// Reads a UTF-8 literal, so the accented cases hold real non-ASCII letters.
QString q(const char *s)
{
    return QString::fromUtf8(s);
}

TEST(TextCleaners, CleanLetters)
{
    // Letters go, digits and the other symbols stay, and the result is trimmed at both ends.
    const std::pair<const char *, const char *> cases[] = {
        {"Sat 12/05/04 Five", "12/05/04"},
        {"  A1b2  ", "12"},
        {"1           2", "1  2"}, // eleven blanks end as two
        {"1          2", "1 2"},   // ten end as one
        {"x", ""},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9\xc3\xa9"}, // only a..z go
    };
    for (const auto &[in, out] : cases)
        EXPECT_EQ(CleanLetters(q(in)), q(out)) << in;
}

TEST(TextCleaners, CleanSymbols)
{
    const QString c2(QChar(2));
    const QString c3(QChar(3));
    // Symbols other than '/' and '.' become blanks, and each run of blanks then shrinks to one.
    EXPECT_EQ(CleanSymbols(QStringLiteral("12/05/04, 5,12,[23]{34}\u00a345$41!48%^&*()+-=9")),
              QStringLiteral("12/05/04 5 12 23 34 45 41 48 9"));
    // Control characters 2 and 3 count as separators too, so they never glue two numbers together.
    EXPECT_EQ(CleanSymbols(QStringLiteral("1") + c3 + QStringLiteral(" ") + c2 + QStringLiteral("2")),
              QStringLiteral("1 2"));
    EXPECT_EQ(CleanSymbols(QStringLiteral("1") + c2 + QStringLiteral("2") + c3 + QStringLiteral("3")),
              QStringLiteral("1 2 3"));
    // Letters are kept but lower-cased; the decimal point survives.
    EXPECT_EQ(CleanSymbols(QStringLiteral("ABC 1.5")), QStringLiteral("abc 1.5"));
}

TEST(TextCleaners, NormaliseBreaks)
{
    EXPECT_EQ(NormaliseBreaks(QStringLiteral("1\r\n2")), QStringLiteral("1\r\n2"));
    EXPECT_EQ(NormaliseBreaks(QStringLiteral("1\t2")), QStringLiteral("1 2"));
    // Line feed, vertical tab, form feed and backspace each become CRLF. A lone CR and an existing
    // CRLF are left as they are.
    EXPECT_EQ(NormaliseBreaks(QStringLiteral("1\n2\x0b" "3\x0c" "4\b5")),
              QStringLiteral("1\r\n2\r\n3\r\n4\r\n5"));
    EXPECT_EQ(NormaliseBreaks(QStringLiteral("1\r2")), QStringLiteral("1\r2"));
    // Tabs become blanks; the text is then lower-cased, trimmed and its blank runs shrunk.
    EXPECT_EQ(NormaliseBreaks(QStringLiteral(" A \t\t B ")), QStringLiteral("a b"));
    EXPECT_EQ(NormaliseBreaks(QStringLiteral("1           2")), QStringLiteral("1  2"));
}

TEST(TextCleaners, PadTwoChangesTheVariable)
{
    // PadTwo puts one '0' before any text shorter than two characters, digit or not, and leaves
    // longer text as it is.
    const std::pair<const char *, const char *> cases[] = {{"", "00"}, {"7", "07"}, {"12", "12"}, {"123", "123"}, {"x", "0x"}};
    for (const auto &[in, out] : cases) {
        QString text = q(in);
        EXPECT_EQ(PadTwo(text), q(out)) << in;
        // The argument itself is changed, not just the returned copy.
        EXPECT_EQ(text, q(out)) << in;
    }
}

TEST(TextCleaners, DayNameIsEnglish)
{
    EXPECT_EQ(DayName(QStringLiteral("05/03/05"), DateOrder::DayFirst), QStringLiteral("Saturday"));
    // The order matters only for two-digit years: "2005/03/05" is read year first under either
    // order.
    EXPECT_EQ(DayName(QStringLiteral("03/05/05"), DateOrder::MonthFirst), QStringLiteral("Saturday"));
    EXPECT_EQ(DayName(QStringLiteral("2005/03/05"), DateOrder::MonthFirst), QStringLiteral("Saturday"));
    EXPECT_EQ(DayName(QStringLiteral("not a date"), DateOrder::DayFirst), QString());
}

TEST(DateText, ReadsInTheOrderOfTheFormat)
{
    struct Case {
        const char *text;
        const char *format;
        QDate date; // invalid = no date
    };
    const Case cases[] = {
        {"12/05/04", "DD/MM/YY", QDate(2004, 5, 12)},   {"12/05/04", "MM/DD/YY", QDate(2004, 12, 5)},
        {"12/05/2004", "DD/MM/YY", QDate(2004, 5, 12)}, {"1/2/05", "DD/MM/YY", QDate(2005, 2, 1)},
        {"12.05.04", "DD/MM/YY", QDate(2004, 5, 12)},   {"12-05-04", "DD/MM/YY", QDate(2004, 5, 12)},
        {"2004/05/12", "DD/MM/YY", QDate(2004, 5, 12)}, {" 12/05/04 ", "DD/MM/YY", QDate(2004, 5, 12)},
        {"01/01/29", "DD/MM/YY", QDate(2029, 1, 1)},    {"01/01/30", "DD/MM/YY", QDate(1930, 1, 1)},
        {"31/02/04", "DD/MM/YY", QDate()},              {"25/12/04", "MM/DD/YY", QDate()},
        {"12/05", "DD/MM/YY", QDate()},                 {"12/05/004", "DD/MM/YY", QDate()},
        {"12/05.04", "DD/MM/YY", QDate()},              {"1a/05/04", "DD/MM/YY", QDate()},
        {"", "DD/MM/YY", QDate()},                      {"123/05/04", "DD/MM/YY", QDate()},
        {"1/2/3/4", "DD/MM/YY", QDate()},               {"12/05/04.", "DD/MM/YY", QDate()},
        {"12/0a/04", "DD/MM/YY", QDate()},              {"12.05/04", "DD/MM/YY", QDate()},
        {"19/11/1994", "DD/MM/YY", QDate(1994, 11, 19)}, {"\t1/2/2025\t", "MM/DD/YY", QDate(2025, 1, 2)},
    };
    for (const Case &c : cases) {
        const auto got = readDateText(q(c.text), dateOrderFromText(q(c.format)));
        EXPECT_EQ(got.value_or(QDate()), c.date) << c.text << " " << c.format;
    }
}

TEST(DateText, WritesEightCharactersOrLeavesTheText)
{
    // "1/2/2005" is read and written in the same order, so both orders give "01/02/05"; only a
    // year-first date swaps its fields.
    EXPECT_EQ(formatDateText(QStringLiteral("1/2/2005"), DateOrder::DayFirst), QStringLiteral("01/02/05"));
    EXPECT_EQ(formatDateText(QStringLiteral("1/2/2005"), DateOrder::MonthFirst), QStringLiteral("01/02/05"));
    EXPECT_EQ(formatDateText(QStringLiteral("2005/2/1"), DateOrder::MonthFirst), QStringLiteral("02/01/05"));
    // Text that is no date comes back unchanged, while formatDate gives empty text for an invalid
    // QDate.
    EXPECT_EQ(formatDateText(QStringLiteral("05"), DateOrder::DayFirst), QStringLiteral("05"));
    EXPECT_EQ(formatDate(QDate(1994, 11, 19), DateOrder::DayFirst), QStringLiteral("19/11/94"));
    EXPECT_EQ(formatDate(QDate(1994, 11, 19), DateOrder::MonthFirst), QStringLiteral("11/19/94"));
    EXPECT_EQ(formatDate(QDate(), DateOrder::DayFirst), QString());
    EXPECT_EQ(englishDayName(QDate(2004, 5, 12)), QStringLiteral("Wednesday"));
}

} // namespace
