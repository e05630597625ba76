/*
 * Tests how a read wheel definition becomes rows of box numbers, along with the helpers for number
 * boxes, the quick-pick grid and the step-by-step guide. demoWheel reads section 1 of the fixture
 * file. GenerateWheel maps each line's places to the shown boxes by position and also returns the
 * lines as tab-led text sorted in ascending order. The remaining tests cover cell padding, box
 * sorting, quick-pick marks and positions, and the guide's step cycle.
 */
#include "WheelFixtures.h"

#include "wheelgen/QuickPick.h"
#include "wheelgen/WheelGeneration.h"
#include "wheelgen/WheelGuide.h"

#include <gtest/gtest.h>

using namespace nm;

namespace {

// A failed read fails the calling test through EXPECT, but the wheel is still returned.
WheelDefinition demoWheel()
{
    const WheelRead read = readWheel(WheelFile::fromBytes(test::demoWheelFile()), 1);
    EXPECT_TRUE(read.ok());
    return read.wheel;
}

// Joins a row's padded cells and trims the last blank, so a row compares as "03 07 11 ...".
QStringList rowTexts(const QList<QStringList> &rows)
{
    QStringList out;
    for (const QStringList &r : rows)
        out << r.join(QString()).trimmed();
    return out;
}

} // namespace

TEST(WheelGeneration, DemoWheelFromTheBoxes)
{
    const Generation g = GenerateWheel(demoWheel(), test::demoBoxes(), 8);
    ASSERT_TRUE(g.ok()) << g.message.toStdString();
    EXPECT_EQ(rowTexts(g.wheel.rows), (QStringList{"03 07 11 15 19 22", "03 07 11 22 28 33", "03 15 19 22 28 33",
                                                   "07 11 15 19 28 33"}));
    EXPECT_EQ(g.wheel.rows[0], (QStringList{"03 ", "07 ", "11 ", "15 ", "19 ", "22 "}));
    EXPECT_EQ(g.wheel.sortedLines.first(), QStringLiteral("\t03 \t07 \t11 \t15 \t19 \t22 "));
    EXPECT_EQ(g.wheel.sortedLines.size(), 4);
    EXPECT_EQ(g.wheel.userNumbers, test::demoBoxes());
    EXPECT_EQ(g.wheel.name, QStringLiteral("Demo ] 8 pool 4 lines"));
    EXPECT_EQ(g.wheel.pool, 8);
    EXPECT_EQ(g.wheel.tickets, 4);
}

TEST(WheelGeneration, SortedLinesStandInAscendingOrderWhateverTheKeyOrder)
{
    WheelDefinition w = demoWheel();
    // Reversing the lines puts 2,3,4,5,7,8 first. Rows follow the line order, but sortedLines is
    // sorted as text, so its last entry starts with 07.
    std::reverse(w.lines.begin(), w.lines.end());
    const Generation g = GenerateWheel(w, test::demoBoxes(), 8);
    EXPECT_EQ(rowTexts(g.wheel.rows).first(), QStringLiteral("07 11 15 19 28 33")); // rows keep key order
    QStringList sorted = g.wheel.sortedLines;
    sorted.sort();
    EXPECT_EQ(g.wheel.sortedLines, sorted);
    EXPECT_EQ(g.wheel.sortedLines.last(), QStringLiteral("\t07 \t11 \t15 \t19 \t28 \t33 "));
}

// Places 9 and 10 of a ten-box pool reach boxes 40 and 45. A line written in descending order
// keeps that order in both its row and its sorted text, so sorting acts on whole lines, not on
// cells.
TEST(WheelGeneration, PlacesOfATenPoolAndDescendingOrder)
{
    WheelDefinition w;
    w.name = QStringLiteral("Ten ] 10");
    w.pool = 10;
    w.tickets = 2;
    w.lines = {test::wheelLine({1, 3, 5, 7, 9, 10}), test::wheelLine({10, 9, 1})};
    const QStringList boxes{"03", "07", "11", "15", "19", "22", "28", "33", "40", "45"};
    const Generation g = GenerateWheel(w, boxes, 10);
    ASSERT_TRUE(g.ok());
    EXPECT_EQ(g.wheel.rows[0], (QStringList{"03 ", "11 ", "19 ", "28 ", "40 ", "45 "}));
    EXPECT_EQ(g.wheel.rows[1], (QStringList{"45 ", "40 ", "03 "}));
    EXPECT_TRUE(g.wheel.sortedLines.contains(QStringLiteral("\t03 \t11 \t19 \t28 \t40 \t45 ")));
    EXPECT_TRUE(g.wheel.sortedLines.contains(QStringLiteral("\t45 \t40 \t03 ")));
}

TEST(WheelGeneration, EmptyBoxesOneNumberLinesAndMissingKeys)
{
    WheelDefinition w;
    w.pool = 3;
    w.tickets = 3;
    w.lines = {test::wheelLine({1, 2, 3}), test::wheelLine({2}), test::wheelLine({})};
    const Generation g = GenerateWheel(w, {"5", "", "12"}, 3);
    ASSERT_TRUE(g.ok());
    // An empty box is an empty cell; a box of one character is zero-filled.
    EXPECT_EQ(g.wheel.rows, (QList<QStringList>{{"05 ", " ", "12 "}}));
    EXPECT_EQ(g.wheel.sortedLines, (QStringList{"", "", "\t05 \t \t12 "}));
}

TEST(WheelGeneration, NoTicketsGeneratesNothing)
{
    WheelDefinition w;
    w.pool = 8;
    // A default definition generates successfully with nothing in either list.
    const Generation g = GenerateWheel(w, test::demoBoxes(), 8);
    ASSERT_TRUE(g.ok());
    EXPECT_TRUE(g.wheel.rows.isEmpty());
    EXPECT_TRUE(g.wheel.sortedLines.isEmpty());
}

TEST(WheelGeneration, APoolThatDiffersFromTheShownBoxesIsRefused)
{
    // The wheel's pool of 8 must equal the number of boxes passed in, here 9, or nothing is built.
    const Generation g = GenerateWheel(demoWheel(), test::demoBoxes(), 9);
    EXPECT_FALSE(g.ok());
    EXPECT_EQ(g.message, QStringLiteral("The wheel \"Demo ] 8 pool 4 lines\" has a pool of 8 numbers, but 9 number boxes are shown."));
    EXPECT_TRUE(g.wheel.rows.isEmpty());
}

TEST(WheelGeneration, Cells)
{
    // A blank-led single digit is zero-filled and two digits are kept, each with a trailing blank.
    // Empty text becomes a lone blank.
    EXPECT_EQ(AddToLenght(QStringLiteral(" 7")), QStringLiteral("07 "));
    EXPECT_EQ(AddToLenght(QStringLiteral("12")), QStringLiteral("12 "));
    EXPECT_EQ(AddToLenght(QString()), QStringLiteral(" "));
}

TEST(SortNumbers, AnEmptyBoxSplitsTheSort)
{
    QStringList boxes{"12", "05", "", "30", "02", "99"};
    // With a count of 5, the empty box splits the sort. 12 and 05 before it become 05,12, and 30
    // and 02 after it become 02,30. 99, the sixth box, stays where it was.
    SortNumberBoxes(boxes, 5);
    EXPECT_EQ(boxes, (QStringList{"05", "12", "", "02", "30", "99"}));
    QStringList full{"40", "03", "22", "7", "19"};
    SortNumberBoxes(full, 5);
    // A one-digit "7" is zero-filled to "07" before it takes its place.
    EXPECT_EQ(full, (QStringList{"03", "07", "19", "22", "40"}));
}

TEST(QuickPick, MarksTheNumbersOfTheBoxesAndSkipsTheRest)
{
    // Only 05, 17 and 60 are marked, at indexes 4, 16 and 59. Empty text, 00, 61, 99 and "ab" mark
    // nothing, so only numbers from 1 to 60 count.
    const auto marks = ChangeColors({"05", "17", "", "00", "61", "99", "ab", "60"});
    for (int i = 0; i < kQuickPickCount; ++i)
        EXPECT_EQ(marks[static_cast<size_t>(i)], i == 4 || i == 16 || i == 59) << i;
}

TEST(QuickPick, GridTargetAndDrops)
{
    // Captions are the index plus one, zero-filled to two digits.
    EXPECT_EQ(quickPickCaption(0), QStringLiteral("01"));
    EXPECT_EQ(quickPickCaption(59), QStringLiteral("60"));
    EXPECT_EQ(quickPickCell(0).row, 0);
    EXPECT_EQ(quickPickCell(59).row, 5);
    EXPECT_EQ(quickPickCell(59).column, 9);
    // Ten cells to a row: index 10 starts a new row at column 0, and index 59 sits at row 5,
    // column 9.
    EXPECT_EQ(quickPickCell(10).column, 0);
    EXPECT_EQ(quickPickTarget(QString()), 0);
    EXPECT_EQ(quickPickTarget(QStringLiteral("7")), 7);
    // quickPickTarget gives 0 for empty text and for 25, but accepts 7.
    EXPECT_EQ(quickPickTarget(QStringLiteral("25")), 0);
    // droppedNumber keeps the number after the blank in a frequency row, whatever the length of
    // the count before it.
    EXPECT_EQ(droppedNumber(QStringLiteral("012 07")), QStringLiteral("07"));
    EXPECT_EQ(droppedNumber(QStringLiteral("1004 12")), QStringLiteral("12"));
    QStringList boxes{"7", "07", "", "123"};
    // Only one-character boxes are zero-filled. Empty and three-digit boxes stay as they are.
    AddOto1LengthNumbers(boxes);
    EXPECT_EQ(boxes, (QStringList{"07", "07", "", "123"}));
}

TEST(WheelGuide, FifteenNextsComeRoundToStepOne)
{
    // Starting from the welcome text, fifteen calls to next show steps 1 to 14 and then step 1
    // again. At that point the marker is 0 and Previous is enabled.
    WheelGuide g;
    EXPECT_EQ(g.text(), WheelGuide::welcomeText());
    EXPECT_FALSE(g.previousEnabled());
    EXPECT_EQ(g.marker(), WheelGuide::kNoMarker);
    QStringList seen;
    for (int i = 0; i < 15; ++i) {
        g.next();
        seen << g.text();
    }
    for (int s = 1; s <= 14; ++s)
        EXPECT_EQ(seen[s - 1], WheelGuide::stepText(s));
    EXPECT_EQ(seen.last(), WheelGuide::stepText(1));
    EXPECT_EQ(g.marker(), 0);
    EXPECT_TRUE(g.previousEnabled());
}

TEST(WheelGuide, PreviousFromStepOneShowsTheWelcomeAndDisablesItself)
{
    // Going back from step 1 shows stepText(0), which contains a run of 24 blanks, and disables
    // Previous again.
    WheelGuide g;
    g.next();
    g.previous();
    EXPECT_EQ(g.text(), WheelGuide::stepText(0));
    EXPECT_TRUE(g.text().contains(QStringLiteral("simple.") + QString(24, u' ') + QStringLiteral("Use the two <Previous")));
    EXPECT_FALSE(g.previousEnabled());
}

TEST(WheelGuide, MarkerJumpsToTheSectionHeading)
{
    // jumpTo shows a section heading and sets the marker without changing the Previous state.
    // Marker 2 is Section 3, so markers count from 0.
    WheelGuide g;
    g.jumpTo(2);
    EXPECT_EQ(g.text(), QStringLiteral("Section 3. Selecting numbers from Numerast's findings or use your own"));
    EXPECT_EQ(g.marker(), 2);
    EXPECT_FALSE(g.previousEnabled()); // left as it was
    g.jumpTo(1);
    EXPECT_TRUE(g.text().endsWith(QString(48, u' ') + QStringLiteral("Remember the number of lines is equal to the cost")));
}
