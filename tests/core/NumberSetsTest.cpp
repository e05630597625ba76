/*
 * Checks how ranked counts become a temperature table and how that table fills a row of number
 * boxes. DoColorTemp sorts the numbers by count and writes count and number as padded text. It
 * then splits the sorted items into cold, warm and hot bands, with warm beginning at warmStart.
 * MostCommonLocal takes a mode, that table and the number of shown boxes, and returns a text and a
 * shade per box. Boxes past the shown count may still get text but keep BoxShade::Unchanged.
 */
#include "wheelgen/WheelHandOff.h"
#include "wheelgen/NumberSets.h"

#include <gtest/gtest.h>

using namespace nm;

namespace {

// The numbers 1..n, number k counted k times.
QList<RankedNumber> ascendingCounts(int n)
{
    QList<RankedNumber> counts;
    for (int k = 1; k <= n; ++k)
        counts << RankedNumber{k, k};
    return counts;
}

// Texts of the first count boxes, the ones a test treats as shown.
QStringList shown(const BoxFill &fill, int count)
{
    QStringList out;
    for (int b = 0; b < count; ++b)
        out << fill.texts[static_cast<size_t>(b)];
    return out;
}

// Two digits with a leading zero, so 7 becomes 07, the form in which the table gives numbers.
QString nn(int k)
{
    return QStringLiteral("%1").arg(k, 2, 10, QLatin1Char('0'));
}

// Numbers 10, 20, .. 60 counted once, twice, .. six times.
const QList<RankedNumber> kSixCounts{{10, 1}, {20, 2}, {30, 3}, {40, 4}, {50, 5}, {60, 6}};

} // namespace

// With n items ranked 1..n the bands follow the cases below. For 49 items warmStart is 16, so
// items 0 to 15 are cold, 16 to 31 warm and 32 to 48 hot, and 50 items move warmStart to 17. A
// single item is hot, and an empty list gives warmStart 0.
TEST(Temperatures, BandsByThirds)
{
    using T = Temperature;
    const std::vector<std::vector<T>> expected = {
        {T::Hot}, {T::Cold, T::Warm}, {T::Cold, T::Warm, T::Hot}, {T::Cold, T::Warm, T::Hot, T::Hot},
        {T::Cold, T::Cold, T::Warm, T::Warm, T::Hot}};
    for (int n = 1; n <= 5; ++n) {
        const TemperatureTable table = DoColorTemp(ascendingCounts(n));
        std::vector<T> got;
        for (const TemperatureItem &it : table.items)
            got.push_back(it.temperature);
        EXPECT_EQ(got, expected[static_cast<size_t>(n - 1)]) << n << " entries";
    }
    const TemperatureTable t49 = DoColorTemp(ascendingCounts(49));
    EXPECT_EQ(t49.warmStart, 16);
    EXPECT_EQ(t49.items[15].temperature, T::Cold);
    EXPECT_EQ(t49.items[16].temperature, T::Warm);
    EXPECT_EQ(t49.items[31].temperature, T::Warm);
    EXPECT_EQ(t49.items[32].temperature, T::Hot);
    EXPECT_EQ(DoColorTemp(ascendingCounts(50)).warmStart, 17);
    EXPECT_EQ(DoColorTemp(QList<RankedNumber>{}).warmStart, 0);
}

// Items run from lowest to highest count, and the tie at 12 puts 05 before 07. Counts are kept as
// three-digit text.
TEST(Temperatures, ItemsKeepCountAndTwoDigitNumber)
{
    const TemperatureTable t = DoColorTemp({{7, 12}, {45, 3}, {5, 12}});
    ASSERT_EQ(t.items.size(), 3);
    EXPECT_EQ(t.items[0], (TemperatureItem{"003", "45", Temperature::Cold}));
    EXPECT_EQ(t.items[1], (TemperatureItem{"012", "05", Temperature::Warm}));
    EXPECT_EQ(t.items[2], (TemperatureItem{"012", "07", Temperature::Hot}));
    EXPECT_EQ(temperatureText(Temperature::Warm), QStringLiteral("Warm"));
}

// Counts of four digits are not cut to three and still sort by their value.
TEST(Temperatures, CountsOfThousandOrMoreOrderByValue)
{
    // As text "1004" would stand before "999".
    const TemperatureTable t = DoColorTemp({{12, 1004}, {30, 999}, {3, 5}});
    EXPECT_EQ(t.items[0].number, QStringLiteral("03"));
    EXPECT_EQ(t.items[1].number, QStringLiteral("30"));
    EXPECT_EQ(t.items[2].number, QStringLiteral("12"));
    EXPECT_EQ(t.items[2].count, QStringLiteral("1004"));
    EXPECT_EQ(t.items[2].temperature, Temperature::Hot);
}

struct ModeCase {
    int mode;
    QStringList boxes;
};

class SixRowsFourBoxes : public ::testing::TestWithParam<ModeCase> {};

// kSixCounts ranks 10 up to 60. Mode 1 reads down from the top item, mode 2 up from the first warm
// item, and mode 3 up from the bottom. Mode 9 numbers the boxes from 01 onward whatever the table
// holds, and modes 8 and 10 write no text.
TEST_P(SixRowsFourBoxes, FillsTheShownBoxes)
{
    const BoxFill fill = MostCommonLocal(GetParam().mode, DoColorTemp(kSixCounts), 4);
    EXPECT_EQ(shown(fill, 4), GetParam().boxes);
}

INSTANTIATE_TEST_SUITE_P(Modes, SixRowsFourBoxes,
                         ::testing::Values(ModeCase{1, {"60", "50", "40", "30"}}, ModeCase{2, {"30", "40", "50", "60"}},
                                           ModeCase{3, {"10", "20", "30", "40"}}, ModeCase{9, {"01", "02", "03", "04"}},
                                           ModeCase{8, {"", "", "", ""}}, ModeCase{10, {"", "", "", ""}}));

// A box takes the band of its number: with six items, 10 and 20 are cold, 30 and 40 warm, and 50
// and 60 hot. Box 4 lies past the four shown and keeps Unchanged.
TEST(NumberSetModes, BoxesTakeTheColourOfTheirNumber)
{
    const BoxFill fill = MostCommonLocal(1, DoColorTemp(kSixCounts), 4);
    EXPECT_EQ(fill.shades[0], BoxShade::Hot);  // 60
    EXPECT_EQ(fill.shades[1], BoxShade::Hot);  // 50
    EXPECT_EQ(fill.shades[2], BoxShade::Warm); // 40
    EXPECT_EQ(fill.shades[3], BoxShade::Warm); // 30
    EXPECT_EQ(fill.shades[4], BoxShade::Unchanged);
    EXPECT_EQ(shadeColour(BoxShade::Cold), 0xFFC0C0u);
    EXPECT_EQ(shadeColour(BoxShade::Warm), 0xFF00u);
    EXPECT_EQ(shadeColour(BoxShade::Hot), 0xFFu);
    EXPECT_EQ(shadeColour(BoxShade::Own), 0xFFFFFFu);
}

TEST(NumberSetModes, FortyNineNumbersTwentyBoxes)
{
    const TemperatureTable t = DoColorTemp(ascendingCounts(49));
    // Mode 1: items 49 down to 33 are hot, then 32, 31, 30 warm.
    BoxFill f = MostCommonLocal(1, t, 20);
    EXPECT_EQ(f.texts[0], nn(49));
    EXPECT_EQ(f.texts[16], nn(33));
    EXPECT_EQ(f.shades[16], BoxShade::Hot);
    EXPECT_EQ(f.texts[17], nn(32));
    EXPECT_EQ(f.shades[17], BoxShade::Warm);
    EXPECT_EQ(f.texts[19], nn(30));
    // Mode 2: items 17 to 32 warm, then 33 to 36 hot.
    f = MostCommonLocal(2, t, 20);
    EXPECT_EQ(f.texts[0], nn(17));
    EXPECT_EQ(f.texts[15], nn(32));
    EXPECT_EQ(f.shades[15], BoxShade::Warm);
    EXPECT_EQ(f.texts[16], nn(33));
    EXPECT_EQ(f.shades[16], BoxShade::Hot);
    EXPECT_EQ(f.texts[19], nn(36));
    // Mode 4: items 17 to 30 and 48 down to 43, never 49.
    f = MostCommonLocal(4, t, 20);
    QStringList four = shown(f, 20);
    four.sort();
    QStringList expected;
    for (int k = 17; k <= 30; ++k)
        expected << nn(k);
    for (int k = 43; k <= 48; ++k)
        expected << nn(k);
    EXPECT_EQ(four, expected);
    // Box 2 already holds the top hot pick 48, so mode 4 mixes warm and hot picks rather than
    // filling in table order.
    EXPECT_EQ(f.texts[2], nn(48));
    // Mode 7: items 17 to 23, 48 down to 43, 1 to 7; warm, hot, cold.
    f = MostCommonLocal(7, t, 20);
    // Mode 7 cycles warm, hot, cold, so the third box is number 1 and shaded cold. Box 19 is the
    // seventh cold pick, 7.
    EXPECT_EQ(shown(f, 6), (QStringList{nn(17), nn(48), nn(1), nn(18), nn(47), nn(2)}));
    EXPECT_EQ(f.shades[2], BoxShade::Cold);
    EXPECT_EQ(f.texts[19], nn(7));
}

TEST(NumberSetModes, SixBoxesOfModeFiveAndTheHiddenRest)
{
    const TemperatureTable t = DoColorTemp(ascendingCounts(49));
    // The seventh box carries on the warm run with 20, although only six boxes are shown.
    const BoxFill f = MostCommonLocal(5, t, 6);
    // W1, H1, W2, H2, W3, H3
    EXPECT_EQ(shown(f, 6), (QStringList{nn(17), nn(48), nn(18), nn(47), nn(19), nn(46)}));
    EXPECT_EQ(f.texts[6], nn(20));
    EXPECT_EQ(f.shades[6], BoxShade::Unchanged); // hidden boxes are never coloured
}

TEST(NumberSetModes, PicksOutsideTheTableLeaveTheBoxEmpty)
{
    const TemperatureTable t = DoColorTemp(kSixCounts);
    // Mode 1 with 8 boxes: items 6 down to 1, then nothing.
    BoxFill f = MostCommonLocal(1, t, 8);
    EXPECT_EQ(shown(f, 8), (QStringList{"60", "50", "40", "30", "20", "10", "", ""}));
    // An empty box past the end of the table also stays Unchanged.
    EXPECT_EQ(f.shades[6], BoxShade::Unchanged);
    // Mode 4 needs 21 items; with 6 it picks W1 = 30, W2 = 40, H1 = 50 and
    // leaves the rest (W3 is item 5 = 50, W5 beyond the table).
    f = MostCommonLocal(4, t, 20);
    EXPECT_EQ(f.texts[0], QStringLiteral("30"));
    EXPECT_EQ(f.texts[2], QStringLiteral("50"));
    EXPECT_EQ(f.texts[6], QString()); // W5 = item 7
    EXPECT_EQ(f.texts[19], QString());
}

TEST(NumberSetModes, EmptyTable)
{
    // With no items every shade stays Unchanged, and only mode 9 still writes text, giving box 19
    // the text 20.
    const TemperatureTable empty = DoColorTemp(QList<RankedNumber>{});
    for (int mode = 1; mode <= 10; ++mode) {
        const BoxFill f = MostCommonLocal(mode, empty, 20);
        for (int b = 0; b < 20; ++b)
            EXPECT_EQ(f.shades[static_cast<size_t>(b)], BoxShade::Unchanged) << mode;
        EXPECT_EQ(f.texts[19], mode == 9 ? QStringLiteral("20") : QString()) << mode;
    }
}

TEST(NumberSetModes, OwnNumbersMakeTheShownBoxesWhite)
{
    // In mode 8 the shown boxes turn Own, while box 3, past the three shown, stays Unchanged.
    const BoxFill f = MostCommonLocal(8, DoColorTemp(kSixCounts), 3);
    EXPECT_EQ(f.shades[2], BoxShade::Own);
    EXPECT_EQ(f.shades[3], BoxShade::Unchanged);
}

TEST(NumberSetModes, ModeNineColoursOnlyNumbersOfTheTable)
{
    // Boxes 01 to 04 are shaded by the band of that number in the table: 2 is cold and 3 warm. 1
    // and 4 are absent and stay Unchanged, and 5, the hot item, has no shown box.
    const BoxFill f = MostCommonLocal(9, DoColorTemp({{2, 4}, {3, 9}, {5, 11}}), 4);
    EXPECT_EQ(shown(f, 4), (QStringList{"01", "02", "03", "04"}));
    EXPECT_EQ(f.shades[0], BoxShade::Unchanged);
    EXPECT_EQ(f.shades[1], BoxShade::Cold);
    EXPECT_EQ(f.shades[2], BoxShade::Warm);
    EXPECT_EQ(f.shades[3], BoxShade::Unchanged);
}
