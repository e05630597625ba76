#pragma once

#include "frequency/GraphColours.h"
#include "frequency/Ranking.h"
#include "shell/BarLook.h"
#include "statistics/PositionStats.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace nm {

// One bar of the statistics window's graphs.
struct StatsBar {
    float value = 0.0f;
    float maximum = 100.0f;
    bool visible = true;
    bool enabled = true;               // a disabled bar answers no pointer
    bool marked = false;               // the user's marker: a border around the bar
    std::optional<quint32> colour;     // painted bar colour, &H00BBGGRR; none = as designed
    std::optional<quint32> backColour; // painted background; none = as designed

    bool answersPointer() const { return visible && enabled; }
    bool operator==(const StatsBar &) const = default;
};

// The seven graphs of the statistics window: the six position graphs (1st to
// 6th ball) and the main-ball graph, each with bars 0 to 99 (bar n for number
// n; bar 0 lies outside the visible panel). The window shows each graph as
// it stands here; every operation below is one the window performs on its
// graphs.
class StatsGraphView {
public:
    static constexpr int kGraphs = 7;
    static constexpr int kMainBall = 6; // graph index of the main-ball graph
    static constexpr int kBars = 100;

    // The bar array names, graph 0 (1st ball) to graph 6 (main ball):
    // "ProgressBar8", "ProgressBar7", "ProgressBar3", "ProgressBar4",
    // "ProgressBar5", "ProgressBar6", "ProgressBar9".
    static QString barArrayName(int graph);

    StatsBar &bar(int graph, int n) { return m_bars[static_cast<size_t>(graph)][static_cast<size_t>(n)]; }
    const StatsBar &bar(int graph, int n) const
    {
        return m_bars[static_cast<size_t>(graph)][static_cast<size_t>(n)];
    }
    const std::array<StatsBar, kBars> &graph(int graph) const { return m_bars[static_cast<size_t>(graph)]; }
    // One graph as the widget shows it; colours never painted stay absent.
    BarLook look(int graph) const;

    // Bars 1 to 98 of all seven graphs answer the pointer or not.
    void enableProgBars(bool enabled);
    // Bars 1 to 99 of the six position graphs answer the pointer or not.
    void enablePositionBars(bool enabled);
    // Every bar to 0 and shown; the position graphs' bars answer no pointer
    // (a new draw list, or the start of a scan).
    void clearCounts();
    // The bars of a finished scan: counts, scales fitted to the tallest bar
    // of each graph, bars without a count hidden.
    void showScan(const PositionStats &stats);
    // The position graphs' bars are shown and answer the pointer exactly when
    // they have a count.
    void enableTheGraphs();
    // Paints the counted bars of every position graph in the colour of their
    // band: the least frequent third cold, the middle warm, the rest hot.
    void paintBands(const PositionStats &stats, const GraphColours &scheme);
    // The background of bars 1 to 99 of all seven graphs.
    void paintBackgrounds(quint32 colour);

    // Markers, on the six position graphs only.
    void toggleMarker(int position, int n);
    void clearMarkers();
    // Markers on the bars of a draw's six numbers (number i of the draw on
    // position graph i).
    void setDrawMarkers(const SixNumbers &draw, bool marked);
    void setDrawVisible(const SixNumbers &draw, bool visible);
    // "Show only current draw results": ticked hides every position bar,
    // cleared shows again those with a count; the shown draw loses its markers.
    void showOnlyCurrentDraw(bool ticked, const std::optional<SixNumbers> &shownDraw);
    // Browsing: the draw shown so far is left (hidden while only the current
    // draw is shown, un-marked while markers go with their draw), then the
    // next one is entered (shown, and marked).
    void leaveDraw(const SixNumbers &draw, bool onlyCurrentDraw, bool removeMarkers);
    void enterDraw(const SixNumbers &draw, bool onlyCurrentDraw);

private:
    std::array<std::array<StatsBar, kBars>, kGraphs> m_bars;
};

// The colour band of every number in a position list: with n rows, rows 1 to
// n / 3 (rounded, halves to even) are cold, rows up to twice that warm, the
// rest hot; a single row is hot.
std::vector<NumberBand> positionBands(const PositionStats &stats, int position);

// The maximum every bar 1 to 98 of a graph is drawn against after a scan:
// the tallest of those bars, at least 1; for the main-ball graph one more.
float fittedMaximum(const PositionStats &stats, int graph);

} // namespace nm
