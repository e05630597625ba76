/*
 * Implements the bar graph model: a hundred GraphBar slots for display plus a 1501-entry count
 * array behind them. Counts arrive one number at a time through AddToBar and addNumber, or all at
 * once through takeCounts. Both paths grow the shared scale of bars 1 to 99 in steps of 10 so
 * values keep a margin of 25 below it. Display options rewrite what bars show (number, count,
 * band, visibility) without touching the count array, and look() flattens the bars into a BarLook
 * for painting in a given colour scheme.
 */
#include "frequency/GraphView.h"

#include "drawdb/DrawModel.h"
#include "frequency/NumberDetails.h"
#include "shell/TextValue.h"

#include <algorithm>

namespace nm {

// Bar i starts on number i; every other field keeps GraphBar's defaults, so every scale starts at
// 100.
GraphView::GraphView()
{
    for (int i = 0; i < kBars; ++i)
        m_bars[static_cast<size_t>(i)].number = i;
}

void GraphView::setAllMaxima(float maximum)
{
    for (GraphBar &b : m_bars)
        b.maximum = maximum;
}

bool GraphView::AddToBar(const QString &numberText)
{
    // A text whose leading number reads as 0, such as "00" or "", is no appearance; otherwise its
    // leading integer is counted.
    if (leadingNumber(numberText) == 0.0)
        return false;
    return addNumber(leadingInt(numberText));
}

bool GraphView::addNumber(int number)
{
    // Only numbers 1 to 1500 are counted; 0 and anything out of range change nothing and report no
    // growth.
    if (number <= 0 || number >= kCounts)
        return false;
    bool grew = false;
    // Growth is checked before the count rises, against the bar's shown value: with maximum 100
    // and value 75, 100 - 25 <= 75, so bars 1 to 99 go to 110 before the value becomes 76. Numbers
    // 100 and up have no bar and never grow the scale.
    if (number < kBars && maximum(number) - kGrowMargin <= value(number)) {
        GrowBarMaximum();
        grew = true;
    }
    // The running count lives in m_counts as a float; the bar shows it truncated to int.
    m_counts[static_cast<size_t>(number)] += 1.0f;
    if (number < kBars)
        setValue(number, m_counts[static_cast<size_t>(number)]);
    return grew;
}

void GraphView::GrowBarMaximum()
{
    for (int i = 1; i < kBars; ++i)
        bar(i).maximum += kGrowStep;
}

void GraphView::takeCounts(const ScanResult &result)
{
    float highest = 0.0f;
    for (int n = 0; n < kBars; ++n) {
        const auto c = static_cast<float>(result.count(n));
        m_counts[static_cast<size_t>(n)] = c;
        setValue(n, c);
        // Each bar's overshoot past its maximum - 25 is measured and only the largest is kept; bar
        // 0 is skipped because GrowBarMaximum leaves its scale alone.
        if (n > 0 && maximum(n) - kGrowMargin < c)
            highest = std::max(highest, c - (maximum(n) - kGrowMargin));
    }
    // Bars 1 to 99 always grow together, so one look at the largest overshoot will do.
    while (highest > 0.0f) {
        // Each pass covers 10 of the overshoot: a count of 92 over a maximum of 100 overshoots 75
        // by 17, so two passes raise the maxima to 120 and 92 then sits 28 below.
        GrowBarMaximum();
        highest -= kGrowStep;
    }
}

void GraphView::zeroBars()
{
    for (int n = 0; n < kBars; ++n) {
        bar(n).count = 0;
        m_counts[static_cast<size_t>(n)] = 0.0f;
    }
}

void GraphView::resetBars()
{
    zeroBars();
    for (int n = 0; n < kBars; ++n) {
        GraphBar &b = bar(n);
        b.number = n;
        b.visible = true;
        // Back colour, border, label colour, tip and gap text are not reset here.
        b.band.reset();
    }
}

void GraphView::setBackColours(int from, int to, quint32 bgr)
{
    // The range is clamped to 0..99, so from > to, or a range wholly outside the bars, does
    // nothing.
    for (int n = std::max(from, 0); n <= std::min(to, kBars - 1); ++n)
        bar(n).backColour = bgr;
}

void GraphView::clearBorders()
{
    for (GraphBar &b : m_bars)
        b.border = 0;
}

void GraphView::clearTips()
{
    for (GraphBar &b : m_bars)
        b.tip.clear();
}

BarLook GraphView::look(const GraphColours &scheme) const
{
    BarLook look;
    look.cells.reserve(kBars);
    for (const GraphBar &b : m_bars) {
        BarLook::Cell c;
        c.value = static_cast<float>(b.count);
        c.maximum = b.maximum;
        c.visible = b.visible;
        c.border = b.border;
        // A bar without a band does not set the cell's bar colour at all.
        if (b.band)
            c.barColour = bandColour(*b.band, scheme);
        c.backColour = b.backColour;
        c.labelColour = b.labelColour;
        // Both labels are the bar's current count and number as decimal text, so a re-laid bar
        // shows the number it now stands for.
        c.countText = QString::number(b.count);
        c.numberText = QString::number(b.number);
        c.gapText = b.gapText;
        c.tip = b.tip;
        look.cells.push_back(std::move(c));
    }
    look.layout = m_layout;
    look.tipFigures = m_tipFigures;
    look.numberTip = numberLabelTipPattern();
    return look;
}

void GraphView::showCounts(const ScanResult &result)
{
    // Counts come straight from the scan result; m_counts and the maxima are not touched.
    for (int i = 0; i < kBars; ++i) {
        GraphBar &b = bar(i);
        b.number = i;
        b.count = result.count(i);
        b.visible = true;
    }
}

void GraphView::applyBands(const std::vector<NumberBand> &bands)
{
    // Bands for 0 or for numbers past 99 are dropped; bars not named keep any band they had.
    for (const NumberBand &nb : bands)
        if (nb.number > 0 && nb.number < kBars)
            bar(nb.number).band = nb.band;
}

void GraphView::setAllVisible(bool visible)
{
    for (GraphBar &b : m_bars)
        b.visible = visible;
}

bool GraphView::inNumberOrder() const
{
    // Any bar standing on another number, as after Low to high, makes this false.
    for (int i = 0; i < kBars; ++i)
        if (bar(i).number != i)
            return false;
    return true;
}

quint32 bandColour(Band band, const GraphColours &scheme)
{
    switch (band) {
    case Band::Cold: return scheme.ColdColour;
    case Band::Warm: return scheme.WarmColour;
    case Band::Hot: return scheme.HotColour;
    }
    // A band value outside the three cases falls back to the cold colour.
    return scheme.ColdColour;
}

QStringList displayOptionItems()
{
    // Row order here is what displayChoiceAt decodes: five fixed options, then rows 5 to 23 for 2
    // to 20 past draws, 24 rows in all.
    QStringList items{QStringLiteral("Refresh Graph"), QStringLiteral("Normal"), QStringLiteral("Low to high"),
                      QStringLiteral("Show even"), QStringLiteral("Show odd")};
    for (int n = 2; n <= 20; ++n)
        items << QStringLiteral("Show past %1 draws").arg(n);
    return items;
}

DisplayChoice displayChoiceAt(int row)
{
    if (row < 0 || row >= static_cast<int>(displayOptionItems().size()))
        return {};
    // Row 5 is "Show past 2 draws", so row minus 3 gives N; row 23 gives 20.
    if (row >= 5)
        return {DisplayOption::ShowPast, row - 3};
    constexpr DisplayOption kFirstFive[] = {DisplayOption::RefreshGraph, DisplayOption::Normal,
                                            DisplayOption::LowToHigh, DisplayOption::ShowEven, DisplayOption::ShowOdd};
    return {kFirstFive[row], 0};
}

DisplayChoice displayChoiceFromText(const QString &text)
{
    // Text not in the list gives index -1, which displayChoiceAt turns into None.
    return displayChoiceAt(static_cast<int>(displayOptionItems().indexOf(text)));
}

namespace {

// "Low to high" colours by place on the graph, the fractions taken exactly.
Band placeBand(int v, int n, bool twoBands)
{
    // v is the place on the graph counting from 0. With n = 10 and three bands, 10/3 = 3.33 and
    // 20/3 = 6.67, so places 0-3 are cold, 4-6 warm and 7-9 hot; with two bands places 0-4 are
    // cold and 5-9 hot.
    if (twoBands)
        return v < n / 2.0 ? Band::Cold : Band::Hot;
    if (v < n / 3.0)
        return Band::Cold;
    return v <= 2.0 * n / 3.0 ? Band::Warm : Band::Hot;
}

DisplayOutcome showPastDraws(GraphView &view, int n, const DisplayContext &context)
{
    // Without a model no draw counts as shown; a shown draw past the end is cut to the last draw.
    const int shown = context.model ? std::min(context.shownDraw, context.model->count()) : 0;
    if (shown < n) {
        // With too few draws every bar is shown and the message is returned instead of applying
        // the option.
        view.setAllVisible(true);
        return {false, QStringLiteral("There are not %1 draws in the buffer Numerast has reached the first record").arg(n)};
    }
    // Only the numbers of the last n draws up to the shown one reappear: with draw 10 shown and n
    // = 3, draws 8, 9 and 10 are read, main numbers and bonus alike; negative fields are skipped.
    view.setAllVisible(false);
    for (int k = shown - n + 1; k <= shown; ++k) {
        const DrawModel::Numbers numbers = context.model->numbers(k);
        for (int x : numbers.main)
            if (x >= 0 && x < GraphView::kBars)
                view.bar(x).visible = true;
        if (numbers.bonus >= 0 && numbers.bonus < GraphView::kBars)
            view.bar(numbers.bonus).visible = true;
    }
    return {true, {}};
}

} // namespace

DisplayOutcome applyDisplayOption(GraphView &view, const DisplayChoice &choice, const DisplayContext &context)
{
    // Every option needs a scan result and a non-empty ranking; otherwise the view is left
    // untouched.
    if (!context.result || !context.ranking || context.ranking->empty())
        return {false, kNoGraphDataMessage};
    const Ranking &ranking = *context.ranking;

    // Bring back every bar that has a number to show.
    for (int i = 0; i <= context.result->highestCounted(); ++i)
        view.bar(i).visible = true;

    switch (choice.option) {
    case DisplayOption::RefreshGraph:
        // Refresh shows all 100 bars, past the highest counted number too.
        for (int i = 0; i < GraphView::kBars; ++i)
            view.bar(i).visible = true;
        break;
    case DisplayOption::LowToHigh: {
        const int n = ranking.size();
        for (int v = 0; v < n; ++v) {
            // Place v goes to bar v + 1, so bar 0 keeps its own number and count; bar v + 1 takes
            // the v-th row of the ranking and a band by its place.
            GraphBar &b = view.bar(v + 1);
            b.number = ranking.rows()[static_cast<size_t>(v)].number;
            b.count = ranking.rows()[static_cast<size_t>(v)].count;
            b.band = placeBand(v, n, context.twoBands);
        }
        break;
    }
    case DisplayOption::Normal:
        // Each ranked number goes back on its own bar and is coloured by rank; visibility set
        // above stays.
        for (const RankedNumber &r : ranking.inNumberOrder()) {
            view.bar(r.number).number = r.number;
            view.bar(r.number).count = r.count;
        }
        view.applyBands(rankBands(ranking, context.twoBands));
        break;
    case DisplayOption::ShowOdd:
        // Show odd hides each bar whose shown count is even, from bar 0 up; Show even below starts
        // at bar 1. Both go by the count, not the number, and never unhide a bar.
        for (int i = 0; i < GraphView::kBars; ++i)
            if (view.bar(i).count % 2 == 0)
                view.bar(i).visible = false;
        break;
    case DisplayOption::ShowEven:
        for (int i = 1; i < GraphView::kBars; ++i)
            if (view.bar(i).count % 2 != 0)
                view.bar(i).visible = false;
        break;
    case DisplayOption::ShowPast:
        // Show past returns its own outcome, which may carry the too-few-draws message.
        return showPastDraws(view, choice.pastDraws, context);
    case DisplayOption::None:
        break;
    }
    return {true, {}};
}

} // namespace nm
