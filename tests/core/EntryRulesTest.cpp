/*
 * Checks the rules that decide, key by key, whether a typed key reaches an entry box, beeps, or
 * moves focus on to the next box. It also checks the helpers that order a pair of boxes, spot
 * duplicate balls and thin out lists. Each key test is a table of KeyCase rows. The KeyPress each
 * rule returns is compared field by field with the row. A dropped key shows as key code 0 together
 * with a beep.
 */
#include "shell/EntryRules.h"

#include <gtest/gtest.h>

using namespace nm;
using namespace nm::EntryRules;

namespace {

// Turns a UTF-8 literal into a QString, so the table rows can hold plain char strings.
QString q(const char *s)
{
    return QString::fromUtf8(s);
}

// One table row: a label printed on failure, the key pressed, the text already in the box, and the
// expected KeyPress fields.
struct KeyCase {
    const char *what;
    int key;
    // Only the rules whose answer depends on what the box already holds read this; the other tests
    // leave it empty.
    const char *boxText;
    int passed; // key code passed on, 0 = dropped
    bool beep;
    bool tab;
};

// All three fields are checked, and each failure is tagged with the row's label so the failing row
// can be found.
void expectKey(const KeyPress &got, const KeyCase &c)
{
    EXPECT_EQ(got.keyCode, c.passed) << c.what;
    EXPECT_EQ(got.beep, c.beep) << c.what;
    EXPECT_EQ(got.tab, c.tab) << c.what;
}

TEST(EntryKeys, FilterKeyComparesUpperCase)
{
    const KeyCase cases[] = {
        {"digit", '7', "", '7', false, false},
        {"slash refused by digits", '/', "", 0, true, false},
        {"backspace allowed", kBackspace, "", kBackspace, false, false},
        {"zero key refused", 0, "", 0, true, false},
    };
    for (const KeyCase &c : cases)
        expectKey(FilterKey(c.key, QStringLiteral("0123456789"), true), c);
    expectKey(FilterKey(kBackspace, QStringLiteral("0123456789"), false), {"backspace not allowed", 0, "", 0, true, false});
    // The key passes as typed, 'a' and not 'A', so case is ignored only for the lookup and in both
    // directions, as the 'Q' row shows.
    expectKey(FilterKey('a', QStringLiteral("ABC"), false), {"lower case of an allowed capital", 0, "", 'a', false, false});
    expectKey(FilterKey('Q', QStringLiteral("qwerty-"), false), {"capital of an allowed lower case", 0, "", 'Q', false, false});
    expectKey(FilterKey('-', QStringLiteral("qwerty-"), false), {"hyphen", 0, "", '-', false, false});
    expectKey(FilterKey('_', QStringLiteral("qwerty-"), false), {"underscore", 0, "", 0, true, false});
}

// Enter and Space are swallowed with a beep but still move on; the slash and digits pass, and
// letters are dropped.
TEST(EntryKeys, DateKeyPressMovesOnAndBeepsForEnterAndSpace)
{
    const KeyCase cases[] = {
        {"enter", kEnter, "", 0, true, true},   {"space", kSpace, "", 0, true, true},
        {"slash", '/', "", '/', false, false},  {"digit", '3', "", '3', false, false},
        {"letter", 'x', "", 0, true, false},    {"backspace", kBackspace, "", kBackspace, false, false},
    };
    for (const KeyCase &c : cases)
        expectKey(DateKeyPress(c.key), c);
}

// Move-on is set once the box already holds a character, even when the key itself is refused. For
// example, box "1" and key '7' give '7' passed and tab true; backspace never moves on.
TEST(EntryKeys, NumberBoxesMoveOnAtTheSecondCharacter)
{
    const KeyCase cases[] = {
        {"first digit", '1', "", '1', false, false},
        {"second digit", '7', "1", '7', false, true},
        {"letter in an empty box", 'a', "", 0, true, false},
        {"letter in a box holding a digit", 'a', "4", 0, true, true},
        {"slash is not a digit", '/', "", 0, true, false},
        {"backspace never moves on", kBackspace, "4", kBackspace, false, false},
        {"enter in an empty box", kEnter, "", 0, true, false},
        {"enter in a box holding a digit", kEnter, "4", 0, true, true},
        {"third digit", '5', "12", '5', false, true},
    };
    for (const KeyCase &c : cases)
        expectKey(BallFieldKeyPress(c.key, q(c.boxText)), c);
}

// Any key passes here; only the text already in the box decides whether focus moves on.
TEST(EntryKeys, DayBoxTakesAnyKeyAndMovesOnAtTheSecond)
{
    const KeyCase cases[] = {
        {"first letter", 't', "", 't', false, false},
        {"second letter", 'h', "t", 'h', false, true},
        {"backspace", kBackspace, "Thu", kBackspace, false, false},
        {"digit", '1', "", '1', false, false},
    };
    for (const KeyCase &c : cases)
        expectKey(AutoTabKeyPress(c.key, q(c.boxText)), c);
    // AutoTab on its own is false for an empty text and true once the text holds one character.
    EXPECT_FALSE(AutoTab(QString()));
    EXPECT_TRUE(AutoTab(QStringLiteral("1")));
}

// Each row gives the pair before the call, the texts written back, and whether a swap happened. An
// empty box or "00" never causes a swap, and neither do equal values.
TEST(EntryBoxes, SwapIfDescending)
{
    struct Case {
        const char *a, *b, *aAfter, *bAfter;
        bool swapped;
    };
    // When a swap happens, the texts come back rewritten, not just exchanged: "07" returns as "7",
    // "12.5" as "12", and "40000" as "32767".
    const Case cases[] = {
        {"12", "07", "7", "12", true},   {"12", "", "12", "", false},  {"12", "00", "12", "00", false},
        {"07", "12", "07", "12", false}, {"07", "07", "07", "07", false}, {"", "5", "", "5", false},
        {"12.5", "3", "3", "12", true},  {"14", "2.5", "2.5", "14", true}, {"40000", "1", "1", "32767", true},
    };
    for (const Case &c : cases) {
        // Fresh copies are made for each row, because SwapIfDescending writes through its
        // references.
        QString a = q(c.a), b = q(c.b);
        EXPECT_EQ(SwapIfDescending(a, b), c.swapped) << c.a << " " << c.b;
        EXPECT_EQ(a, q(c.aAfter)) << c.a << " " << c.b;
        EXPECT_EQ(b, q(c.bAfter)) << c.a << " " << c.b;
    }
}

// The texts are compared, not their values: "7" and "07" do not match, while a pair of "00" or a
// pair of empty texts never counts as a duplicate.
TEST(EntryBoxes, CheckDuplicateBallsComparesTheTexts)
{
    EXPECT_FALSE(CheckDuplicateBalls(QStringLiteral("7"), QStringLiteral("07")));
    EXPECT_TRUE(CheckDuplicateBalls(QStringLiteral("07"), QStringLiteral("07")));
    EXPECT_FALSE(CheckDuplicateBalls(QStringLiteral("00"), QStringLiteral("00")));
    EXPECT_FALSE(CheckDuplicateBalls(QString(), QString()));
    EXPECT_FALSE(CheckDuplicateBalls(QStringLiteral("12"), QStringLiteral("21")));
}

// The first of each item is kept in its original order. The comparison is case-sensitive, so "b"
// and "B" both stay, and an empty list stays empty.
TEST(EntryBoxes, RemoveDuplicateItemsKeepsTheFirstOfEach)
{
    QStringList items{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B"),
                      QStringLiteral("C"), QStringLiteral("D")};
    RemoveDuplicateItems(items);
    EXPECT_EQ(items, (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}));
    items = {QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("a")};
    RemoveDuplicateItems(items);
    EXPECT_EQ(items, (QStringList{QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("B")}));
    items.clear();
    RemoveDuplicateItems(items);
    EXPECT_TRUE(items.isEmpty());
}

} // namespace
