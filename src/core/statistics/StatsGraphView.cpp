/*
 * Holds the state of the statistics window's seven bar graphs, 100 bars each, and applies the
 * window's operations to it. showScan loads a PositionStats scan into the bars: counts, scales and
 * which bars are shown or answer the pointer. paintBands and paintBackgrounds set bar colours, and
 * the marker and visibility methods follow draw-by-draw browsing through leaveDraw and enterDraw.
 * look copies one graph into the BarLook the widget draws.
 */
#include "statistics/StatsGraphView.h"

#include "shell/TextValue.h"

namespace nm {
namespace {

constexpr int kPositions = PositionStats::kPositions;

// A number has a bar only from 0 to 99, so draw numbers outside that range are skipped instead of
// indexing past the array.
bool onGraph(int n)
{
    return n >= 0 && n < StatsGraphView::kBars;
}

} // namespace

QString StatsGraphView::barArrayName(int graph)
{
    static const char *const names[kGraphs] = {"ProgressBar8", "ProgressBar7", "ProgressBar3", "ProgressBar4",
                                                "ProgressBar5", "ProgressBar6", "ProgressBar9"};
    return graph >= 0 && graph < kGraphs ? QString::fromLatin1(names[graph]) : QString();
}

void StatsGraphView::enableProgBars(bool enabled)
{
    // Bars 0 and 99 are left out and keep whatever enabled state they had.
    for (auto &graph : m_bars)
        for (int n = 1; n <= 98; ++n)
            graph[static_cast<size_t>(n)].enabled = enabled;
}

void StatsGraphView::enablePositionBars(bool enabled)
{
    for (int p = 0; p < kPositions; ++p)
        for (int n = 1; n < kBars; ++n)
            bar(p, n).enabled = enabled;
}

void StatsGraphView::clearCounts()
{
    for (int g = 0; g < kGraphs; ++g) {
        for (StatsBar &b : m_bars[static_cast<size_t>(g)]) {
            b.value = 0.0f;
            b.visible = true;
            // Only the position graphs lose the pointer; the main-ball graph keeps its enabled
            // flags.
            if (g < kPositions)
                b.enabled = false;
        }
    }
}

void StatsGraphView::showScan(const PositionStats &stats)
{
    enableProgBars(true);
    clearCounts();
    const auto drawn = static_cast<float>(stats.drawsScanned());
    for (auto &graph : m_bars)
        for (StatsBar &b : graph)
            b.maximum = drawn;
    for (int p = 0; p < kPositions; ++p)
        for (int n = 0; n < kBars; ++n)
            bar(p, n).value = static_cast<float>(stats.count(p, n));
    // Example: 50 draws scanned and a main count of 60 raise the maximum from 50 to 70. Bars 1 to
    // 98 get a fitted maximum below, so this raised maximum stays only on bars 0 and 99.
    for (int n = 0; n < kBars; ++n) {
        StatsBar &b = bar(kMainBall, n);
        const auto sum = static_cast<float>(stats.mainCount(n));
        if (b.maximum <= sum)
            b.maximum += 20.0f;
        b.value = sum;
    }
    // Bar 0 is not hidden here and stays visible from clearCounts.
    for (auto &graph : m_bars)
        for (int n = 1; n < kBars; ++n)
            if (graph[static_cast<size_t>(n)].value == 0.0f)
                graph[static_cast<size_t>(n)].visible = false;
    for (int g = 0; g < kGraphs; ++g) {
        const float top = fittedMaximum(stats, g);
        for (int n = 1; n <= 98; ++n)
            bar(g, n).maximum = top;
    }
    // This re-enables bars 1 to 98 of the position graphs. On an insufficient scan they stay
    // enabled, and only the zero bars hidden above are out of reach.
    enableProgBars(true);
    if (!stats.insufficient())
        enableTheGraphs();
}

void StatsGraphView::enableTheGraphs()
{
    for (int p = 0; p < kPositions; ++p) {
        for (StatsBar &b : m_bars[static_cast<size_t>(p)]) {
            // The threshold is 1, so bar 0 and any zero bar are hidden and disabled, including on
            // bars 0 and 99.
            const bool counted = b.value >= 1.0f;
            b.visible = counted;
            b.enabled = counted;
        }
    }
}

void StatsGraphView::paintBands(const PositionStats &stats, const GraphColours &scheme)
{
    for (int p = 0; p < kPositions; ++p) {
        for (const NumberBand &nb : positionBands(stats, p)) {
            // Any band other than Cold or Warm takes the hot colour.
            const quint32 colour = nb.band == Band::Cold   ? scheme.ColdColour
                                   : nb.band == Band::Warm ? scheme.WarmColour
                                                           : scheme.HotColour;
            bar(p, nb.number).colour = colour;
        }
    }
}

void StatsGraphView::paintBackgrounds(quint32 colour)
{
    // The background of bar 0 is never painted.
    for (auto &graph : m_bars)
        for (int n = 1; n < kBars; ++n)
            graph[static_cast<size_t>(n)].backColour = colour;
}

void StatsGraphView::toggleMarker(int position, int n)
{
    if (position < 0 || position >= kPositions || !onGraph(n))
        return;
    StatsBar &b = bar(position, n);
    b.marked = !b.marked;
}

void StatsGraphView::clearMarkers()
{
    for (int p = 0; p < kPositions; ++p)
        for (StatsBar &b : m_bars[static_cast<size_t>(p)])
            b.marked = false;
}

void StatsGraphView::setDrawMarkers(const SixNumbers &draw, bool marked)
{
    for (int p = 0; p < kPositions; ++p)
        if (const int n = draw[static_cast<size_t>(p)]; onGraph(n))
            bar(p, n).marked = marked;
}

void StatsGraphView::setDrawVisible(const SixNumbers &draw, bool visible)
{
    for (int p = 0; p < kPositions; ++p)
        if (const int n = draw[static_cast<size_t>(p)]; onGraph(n))
            bar(p, n).visible = visible;
}

void StatsGraphView::showOnlyCurrentDraw(bool ticked, const std::optional<SixNumbers> &shownDraw)
{
    // The markers are removed before visibility changes. When the box is cleared, bars whose value
    // is below 1 keep the visibility they had.
    if (shownDraw)
        setDrawMarkers(*shownDraw, false);
    for (int p = 0; p < kPositions; ++p) {
        for (StatsBar &b : m_bars[static_cast<size_t>(p)]) {
            if (ticked)
                b.visible = false;
            else if (b.value >= 1.0f)
                b.visible = true;
        }
    }
}

void StatsGraphView::leaveDraw(const SixNumbers &draw, bool onlyCurrentDraw, bool removeMarkers)
{
    if (onlyCurrentDraw)
        setDrawVisible(draw, false);
    if (removeMarkers)
        setDrawMarkers(draw, false);
}

void StatsGraphView::enterDraw(const SixNumbers &draw, bool onlyCurrentDraw)
{
    if (onlyCurrentDraw)
        setDrawVisible(draw, true);
    // Markers are set whether or not only the current draw is shown.
    setDrawMarkers(draw, true);
}

std::vector<NumberBand> positionBands(const PositionStats &stats, int position)
{
    const std::vector<PositionRow> &rows = stats.rows(position);
    const auto n = static_cast<long long>(rows.size());
    // Example: 10 rows give 10 / 3 = 3.33, rounded to 3 cold rows, so hot = 6. Rows 1–3 are cold,
    // rows 4–5 are warm (i < 6) and rows 6–10 are hot. With 1 row, cold = 0, so the row is hot; 2
    // rows give one cold row and one hot row.
    const long long cold = roundHalfEven(static_cast<double>(n) / 3.0);
    const long long hot = 2 * cold;
    std::vector<NumberBand> out;
    out.reserve(rows.size());
    for (long long i = 1; i <= n; ++i) {
        const Band band = i <= cold ? Band::Cold : i < hot ? Band::Warm : Band::Hot;
        out.push_back({rows[static_cast<size_t>(i - 1)].number, band});
    }
    return out;
}

float fittedMaximum(const PositionStats &stats, int graph)
{
    const bool mainBall = graph == StatsGraphView::kMainBall;
    // Starting at 1 means a graph with no counts is drawn against 1, or 2 for the main-ball graph.
    // Example: a tallest main count of 40 gives 41.
    qint32 top = 1;
    for (int n = 1; n <= 98; ++n) {
        const qint32 v = mainBall ? stats.mainCount(n) : stats.count(graph, n);
        if (v > top)
            top = v;
    }
    return static_cast<float>(mainBall ? top + 1 : top);
}

BarLook StatsGraphView::look(int graph) const
{
    BarLook look;
    look.cells.reserve(kBars);
    for (const StatsBar &b : this->graph(graph)) {
        BarLook::Cell c;
        c.value = b.value;
        c.maximum = b.maximum;
        c.visible = b.visible;
        c.enabled = b.enabled;
        // A marked bar becomes a border of width 1. Colours that were never painted stay empty
        // optionals.
        c.border = b.marked ? 1 : 0;
        c.barColour = b.colour;
        c.backColour = b.backColour;
        look.cells.push_back(std::move(c));
    }
    return look;
}

} // namespace nm
