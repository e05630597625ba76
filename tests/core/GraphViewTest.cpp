/*
 * Checks the display options applied to a GraphView after a scan: the option list, hiding bars by
 * even or odd count, low-to-high ordering with its colour bands, showing only the numbers of
 * recent draws, and the BarLook the widget reads. Scanned bundles a result, the Ranking built from
 * it and a view already showing its counts. Its apply turns an option text into a choice and hands
 * the result, ranking, band mode, model and shown draw to applyDisplayOption. The returned
 * DisplayOutcome says whether the option applied and carries the message when it did not.
 */
#include "FrequencyFixtures.h"

#include "frequency/GraphView.h"

#include <gtest/gtest.h>

using namespace nm;

namespace {

// Gives the indices of visible bars in bar order, for comparing against an expected set.
std::vector<int> visibleBars(const GraphView &view)
{
    std::vector<int> out;
    for (int i = 0; i < GraphView::kBars; ++i)
        if (view.bar(i).visible)
            out.push_back(i);
    return out;
}

struct Scanned {
    ScanResult result;
    Ranking ranking;
    GraphView view;
    // Members initialise in declaration order, so ranking is built from the stored result, and the
    // view shows the counts before any option is applied.
    explicit Scanned(const ScanResult &r) : result(r), ranking(r) { view.showCounts(r); }
    DisplayOutcome apply(const QString &option, bool twoBands = false, const DrawModel *model = nullptr, int shown = 0)
    {
        return applyDisplayOption(view, displayChoiceFromText(option), {&result, &ranking, twoBands, model, shown});
    }
};

// Numbers 1..49 with distinct counts, 49 the most common.
ScanResult fortyNine()
{
    ScanResult r;
    // Counts 101 to 149 rise with the number, so ascending count order is also number order.
    for (int n = 1; n <= 49; ++n)
        r.counts[static_cast<size_t>(n)] = 100 + n;
    r.drawsCounted = 500;
    return r;
}

} // namespace

TEST(GraphView, OptionItems)
{
    const QStringList items = displayOptionItems();
    // There are 24 entries: five fixed options, then Show past 2 through Show past 20 draws.
    ASSERT_EQ(items.size(), 24);
    EXPECT_EQ(items.mid(0, 5), (QStringList{"Refresh Graph", "Normal", "Low to high", "Show even", "Show odd"}));
    EXPECT_EQ(items[5], QStringLiteral("Show past 2 draws"));
    EXPECT_EQ(items[23], QStringLiteral("Show past 20 draws"));
    EXPECT_EQ(displayChoiceFromText(QStringLiteral("Show past 7 draws")).pastDraws, 7);
    // An empty text maps to DisplayOption::None.
    EXPECT_EQ(displayChoiceFromText(QString()).option, DisplayOption::None);
}

TEST(GraphView, NothingToShowBeforeAScan)
{
    GraphView view;
    const Ranking empty;
    const ScanResult none;
    const DisplayOutcome out = applyDisplayOption(view, displayChoiceFromText(QStringLiteral("Normal")),
                                                  {&none, &empty, false, nullptr, 0});
    EXPECT_FALSE(out.applied);
    EXPECT_EQ(out.message, QStringLiteral("There is no data to work with, please use scan first"));
}

TEST(GraphView, ShowOddAndShowEvenHideByCount)
{
    // Show odd hides bars with an even count. Bar 0 counts 0, bar 1 counts 120 and bar 3 counts
    // 130, so only bar 2, with 121, stays visible.
    Scanned s(test::resultWith({{1, 120}, {2, 121}, {3, 130}}, 200));
    EXPECT_TRUE(s.apply(QStringLiteral("Show odd")).applied);
    EXPECT_FALSE(s.view.bar(0).visible) << "bar 0 holds 0, an even count";
    EXPECT_FALSE(s.view.bar(1).visible);
    EXPECT_TRUE(s.view.bar(2).visible);
    EXPECT_FALSE(s.view.bar(3).visible);

    // Show even hides only bar 2 of these. Bar 0 stays visible by the rule the message states.
    Scanned even(test::resultWith({{1, 120}, {2, 121}, {3, 130}}, 200));
    even.apply(QStringLiteral("Show even"));
    EXPECT_TRUE(even.view.bar(0).visible) << "Show even never hides bar 0";
    EXPECT_TRUE(even.view.bar(1).visible);
    EXPECT_FALSE(even.view.bar(2).visible);
    EXPECT_TRUE(even.view.bar(3).visible);

    // Refresh Graph makes all 100 bars visible again.
    even.apply(QStringLiteral("Refresh Graph"));
    EXPECT_EQ(visibleBars(even.view).size(), 100u);
}

TEST(GraphView, LowToHighShowsOnlyAndNormalRestores)
{
    for (bool twoBands : {false, true}) {
        Scanned s(fortyNine());
        // A band set by hand on bar 30 must be replaced when the option colours the bars by place.
        s.view.bar(30).band = Band::Cold;
        s.apply(QStringLiteral("Low to high"), twoBands);
        // Ascending counts already: the least common (1) on bar 1.
        const auto expectBand = [&](int bar, Band band) { EXPECT_EQ(s.view.bar(bar).band, band) << bar << twoBands; };
        // With two bands the cut falls between places 24 and 25. With three it falls between 16
        // and 17 and between 32 and 33, with place 0 on bar 1.
        if (twoBands) {
            expectBand(25, Band::Cold); // place 24
            expectBand(26, Band::Hot);  // place 25
        } else {
            expectBand(17, Band::Cold); // place 16
            expectBand(18, Band::Warm); // place 17
            expectBand(33, Band::Warm); // place 32
            expectBand(34, Band::Hot);  // place 33
        }
        EXPECT_EQ(s.result.count(30), 130) << "the counts themselves never change";
    }

    ScanResult reversed;
    for (int n = 1; n <= 49; ++n)
        reversed.counts[static_cast<size_t>(n)] = 200 - n;
    // Counts fall as the number rises, so Low to high reverses the bars and puts 49, with 151, on
    // bar 1. Normal restores number order and colours the highest count Hot.
    Scanned s(reversed);
    s.apply(QStringLiteral("Low to high"));
    EXPECT_EQ(s.view.bar(1).number, 49);
    EXPECT_EQ(s.view.bar(1).count, 151);
    EXPECT_EQ(s.view.bar(49).number, 1);
    EXPECT_FALSE(s.view.inNumberOrder());
    s.apply(QStringLiteral("Normal"));
    EXPECT_TRUE(s.view.inNumberOrder());
    EXPECT_EQ(s.view.bar(1).count, 199);
    EXPECT_EQ(s.view.bar(1).band, Band::Hot) << "re-coloured by rank";
    EXPECT_EQ(s.view.bar(49).band, Band::Cold);
}

// Draw k holds k, k+10, k+20, k+30, k+40, 50+k and 61+k, so no number repeats across the ten
// draws. The visible set is exactly the union of the chosen draws.
TEST(GraphView, ShowPastDrawsShowsTheirNumbersOnly)
{
    QVector<DrawRecord> draws;
    for (int k = 1; k <= 10; ++k)
        draws << test::makeDraw({k, k + 10, k + 20, k + 30, k + 40, 50 + k}, 61 + k, QStringLiteral("Sat"),
                                QStringLiteral("01/01/05"));
    test::ModelOnDisk db(draws);
    const ScanResult r = test::scanAll(db.model);

    Scanned s(r);
    // shown is the draw counted back from, so three past draws from draw 10 are draws 8, 9 and 10.
    EXPECT_TRUE(s.apply(QStringLiteral("Show past 3 draws"), false, &db.model, 10).applied);
    std::vector<int> expected;
    for (int k = 8; k <= 10; ++k)
        for (int n : {k, k + 10, k + 20, k + 30, k + 40, 50 + k, 61 + k})
            expected.push_back(n);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(visibleBars(s.view), expected);

    Scanned five(r);
    EXPECT_TRUE(five.apply(QStringLiteral("Show past 5 draws"), false, &db.model, 5).applied)
        << "draw 5 and the four before it exist";
    // Counting back from draw 5 only five draws exist, so six is refused with the message and
    // every bar is shown again.
    const DisplayOutcome refused = five.apply(QStringLiteral("Show past 6 draws"), false, &db.model, 5);
    EXPECT_FALSE(refused.applied);
    EXPECT_EQ(refused.message,
              QStringLiteral("There are not 6 draws in the buffer Numerast has reached the first record"));
    EXPECT_EQ(visibleBars(five.view).size(), 100u) << "all bars shown again";
}

// The look the widget shows: counts and scales, bands in the scheme's colours,
// the highlight's backs and markers, and both captions.
TEST(GraphViewLook, CarriesEveryBarAsTheWidgetShowsIt)
{
    GraphView view;
    view.bar(7).count = 80;
    view.bar(7).band = Band::Hot;
    view.bar(9).visible = false;
    // Back colours cover bars 1 to kBars - 1, so bar 0 carries none.
    view.setBackColours(1, GraphView::kBars - 1, kBgrWhite);
    view.bar(12).border = 1;
    view.bar(12).backColour = kBgrLightGrey;
    const BarLook look = view.look(kThreeColourScheme);
    ASSERT_EQ(look.cells.size(), static_cast<size_t>(GraphView::kBars));
    EXPECT_EQ(look.first, 0);
    EXPECT_EQ(look.cells[7].value, 80.0f);
    // A bar whose maximum never grew reports kInitialMaximum.
    EXPECT_EQ(look.cells[7].maximum, GraphView::kInitialMaximum);
    EXPECT_EQ(look.cells[7].barColour, kBgrRed);
    EXPECT_EQ(look.cells[7].countText, QStringLiteral("80"));
    EXPECT_EQ(look.cells[7].numberText, QStringLiteral("7"));
    // Bar 8 was given no band, so it carries no bar colour.
    EXPECT_FALSE(look.cells[8].barColour.has_value());
    EXPECT_FALSE(look.cells[9].visible);
    EXPECT_FALSE(look.cells[0].backColour.has_value());
    EXPECT_EQ(look.cells[1].backColour, kBgrWhite);
    EXPECT_EQ(look.cells[12].border, 1);
    EXPECT_EQ(look.cells[12].backColour, kBgrLightGrey);
    EXPECT_EQ(look.cells[13].border, 0);
}

// The look carries the row's layout once the window has laid it out, the
// gap labels and tips the window set, and the number labels' tip pattern.
TEST(GraphViewLook, CarriesTheLayoutTheGapLabelsAndTheTips)
{
    GraphView view;
    // Until setLayout and setTipFigures are called, the look has neither.
    EXPECT_FALSE(view.look(kThreeColourScheme).layout.has_value());
    EXPECT_FALSE(view.look(kThreeColourScheme).tipFigures.has_value());
    view.setTipFigures({0, 3});
    view.setLayout({15, -41, -1, 141, 1284});
    view.bar(3).gapText = QStringLiteral("1.66");
    view.bar(3).tip = QStringLiteral("Number 3");
    BarLook look = view.look(kThreeColourScheme);
    ASSERT_TRUE(look.layout.has_value());
    EXPECT_EQ(look.layout->left, -41);
    EXPECT_EQ(look.cells[3].gapText, QStringLiteral("1.66"));
    EXPECT_FALSE(look.cells[4].gapText.has_value());
    EXPECT_EQ(look.cells[3].tip, QStringLiteral("Number 3"));
    EXPECT_EQ(look.tipFigures, (std::vector<int>{0, 3}));
    // numberTip is a pattern taking the number and then its count.
    EXPECT_EQ(look.numberTip->arg(QStringLiteral("7"), QStringLiteral("131")), QStringLiteral("7 has appeared 131 times "));
    // clearTips empties every bar's tip, which then reads as an empty string.
    view.clearTips();
    look = view.look(kThreeColourScheme);
    EXPECT_EQ(look.cells[3].tip, QString());
}
