/*
 * Checks how the bytes of a results file become draw lines and a suggested database name.
 * Loadlistb reads the sponsor and game tags and the items into a ResultsFileResult,
 * applyResultsFile moves that result into an ImportSession, and suggestName joins the session's
 * region and hint.
 */
#include "import/ImportSession.h"
#include "import/ResultsFile.h"

#include <gtest/gtest.h>

using namespace nm;

namespace {

QString q(const char *s)
{
    return QString::fromLatin1(s);
}

TEST(ResultsFile, TagsSuggestRegionSponsorAndGame)
{
    // The blank leaves the sponsor and the underscore in the game name becomes a hyphen, so
    // "United Kingdom" and "Lotto_Draw" give the hint UnitedKingdom-Lotto-Draw.
    const QByteArray file = "[GameSponser=United Kingdom]\r\n[GameName=Lotto_Draw]\r\n01/02/2004 5 12 23 34 41 45 7\r\n";
    const ResultsFileResult r = Loadlistb(file, QString());
    EXPECT_TRUE(r.unitedKingdom);
    EXPECT_EQ(r.nameHint, q("UnitedKingdom-Lotto-Draw"));
    EXPECT_EQ(r.entries, QStringList{q("01/02/2004 5 12 23 34 41 45 7")});

    ImportSession session;
    applyResultsFile(r, session);
    EXPECT_EQ(session.ImportRegion, q("UK"));
    EXPECT_EQ(session.suggestName(), q("UK-UnitedKingdom-Lotto-Draw"));
}

TEST(ResultsFile, GameTagBeforeSponsorIsLost)
{
    // Only the sponsor tag that comes after counts here: the game name read before it never
    // reaches the result, and the sponsor text ends up in pdbName.
    const ResultsFileResult r = Loadlistb("[GameName=Lotto]\r\n[GameSponser=Ireland]\r\n", q("Old"));
    EXPECT_FALSE(r.unitedKingdom);
    EXPECT_EQ(r.pdbName, q("Ireland"));
}

TEST(ResultsFile, NameCarriesOverToAFileWithoutTags)
{
    const ResultsFileResult r = Loadlistb("01/02/2004 5 12 23 34 41 45 7\r\n", q("Spain-Primitiva"));
    EXPECT_EQ(r.nameHint, q("Spain-Primitiva"));
    // A file with no bytes at all gives no hint, even though a previous name is passed in.
    EXPECT_TRUE(Loadlistb(QByteArray(), q("Spain")).nameHint == std::nullopt);
}

struct ItemCase {
    const char *name;
    const char *file;
    std::vector<const char *> entries;
};

class ResultsFileItems : public testing::TestWithParam<ItemCase> {};

TEST_P(ResultsFileItems, KeepsCleanedItemsOfElevenCharacters)
{
    const ItemCase &c = GetParam();
    QStringList expected;
    for (const char *e : c.entries)
        expected << q(e);
    EXPECT_EQ(Loadlistb(QByteArray(c.file), QString()).entries, expected);
}

// Items split at commas that are outside quotes; letters, dots, commas and brackets go; an item
// stays only at eleven characters or more. "1/2/04 1 23" has eleven and stays, "1/2/04 1 2" has
// ten and goes, and no piece of the comma-separated draw reaches eleven. Two tabs come out as two
// blanks, not one.
INSTANTIATE_TEST_SUITE_P(
    Cases, ResultsFileItems,
    testing::Values(ItemCase{"WeekdayLettersGo", "01/02/2004 5 12 23 34 41 45 7 Wed\n", {"01/02/2004 5 12 23 34 41 45 7"}},
                    ItemCase{"CommaSeparatedDrawGivesNothing", "01/02/2004,5,12,23,34,41,45,7\n", {}},
                    ItemCase{"DotsLeaveEightDigits", "12.05.2004 1 2 3 4 5 6\n", {"12052004 1 2 3 4 5 6"}},
                    ItemCase{"TenCharactersTooShort", "1/2/04 1 2\n", {}},
                    ItemCase{"ElevenCharactersKept", "1/2/04 1 23\n", {"1/2/04 1 23"}},
                    ItemCase{"QuotedItemHoldsCommas", "\"01/02/2004 5, 12 (23)\",x\n", {"01/02/2004 5 12 23"}},
                    ItemCase{"TabsAfterBlankRuns", "01/02/2004\t\t5 12 23\n", {"01/02/2004  5 12 23"}}),
    [](const testing::TestParamInfo<ItemCase> &info) { return std::string(info.param.name); });

TEST(ImportSession, SuggestionJoinsRegionAndHint)
{
    ImportSession session;
    session.ImportDbNameHint = q("National Lottery");
    session.ImportRegion = q("UK");
    EXPECT_EQ(session.suggestName(), q("UK-National-Lottery"));
    // suggestName also rewrites the stored hint, turning its blank into a hyphen.
    EXPECT_EQ(session.ImportDbNameHint, q("National-Lottery"));
    session.ImportRegion.clear();
    // An empty region still leaves the joining hyphen in front of the hint.
    EXPECT_EQ(session.suggestName(), q("-National-Lottery"));
    session.ImportDbNameHint.clear();
    EXPECT_EQ(session.suggestName(), QString());
}

TEST(ImportSession, OffersEightyNineNames)
{
    // The list is checked by its size and by its two ends only.
    ASSERT_EQ(importNameSuggestions().size(), 89);
    EXPECT_EQ(importNameSuggestions().first(), q("AU-SA-Saturday-Lotto"));
    EXPECT_EQ(importNameSuggestions().last(), q("ZI-Zimbabwe-National-Lottery"));
}

} // namespace
