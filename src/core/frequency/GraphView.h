#pragma once

#include "frequency/GraphColours.h"
#include "frequency/Ranking.h"
#include "frequency/ScanResult.h"
#include "shell/BarLook.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nm {

class DrawModel;

// What one bar of a graph shows. The counts themselves live in the scan's
// result; a display option changes only what the bars show.
struct GraphBar {
    int number = 0;           // the number under the bar
    int count = 0;            // the bar's value and the count above it
    float maximum = 100.0f;   // the bar's scale (Max)
    bool visible = true;
    std::optional<Band> band; // bar colour; none = the bar's own colour
    std::optional<quint32> backColour;  // &H00BBGGRR; none = the bar's own
    int border = 0;                     // 1: the bar is marked (the current draw's numbers)
    std::optional<quint32> labelColour; // its labels' text; none = their own
    QString tip;                        // the bar's own tip; empty: its count, from the graph
    std::optional<QString> gapText;     // the gap label on the bar; none = as it was
};

// One bar graph without its widgets: the hundred bars (bar n for number n
// unless an option re-lays them) with their values, scales, visibility and
// colour bands, and the appearance count of every number 0 to 1500 behind
// the bars (BallCounts). A scan's result reaches the graph through here
// only; the graph widget shows the whole of it at once.
class GraphView {
public:
    static constexpr int kBars = 100;
    static constexpr int kCounts = 1501;
    static constexpr float kInitialMaximum = 100.0f;
    static constexpr float kGrowStep = 10.0f;
    static constexpr float kGrowMargin = 25.0f;

    GraphView();

    GraphBar &bar(int i) { return m_bars[static_cast<size_t>(i)]; }
    const GraphBar &bar(int i) const { return m_bars[static_cast<size_t>(i)]; }

    // A bar's value and scale.
    float value(int bar) const { return static_cast<float>(m_bars[static_cast<size_t>(bar)].count); }
    void setValue(int bar, float value) { m_bars[static_cast<size_t>(bar)].count = static_cast<int>(value); }
    float maximum(int bar) const { return m_bars[static_cast<size_t>(bar)].maximum; }
    void setMaximum(int bar, float maximum) { m_bars[static_cast<size_t>(bar)].maximum = maximum; }
    // The same scale for every bar.
    void setAllMaxima(float maximum);
    // BallCounts(n).
    float count(int number) const { return m_counts[static_cast<size_t>(number)]; }
    void setCount(int number, float count) { m_counts[static_cast<size_t>(number)] = count; }

    // AddToBar: one appearance of the number in a number text ("00" and ""
    // are no number and change nothing). When the number's bar has come
    // within 25 of its maximum, every counted bar's maximum first grows by
    // 10. Returns true when the scale grew.
    bool AddToBar(const QString &numberText);
    bool addNumber(int number);
    // GrowBarMaximum: the maximum of bars 1 to 99 grows by 10; bar 0 keeps its own.
    void GrowBarMaximum();
    // A scan's counts on bars 0 to 99 at once (BallCounts too). The maxima
    // of bars 1 to 99 grow by 10 until every value lies at least 25 below
    // its maximum, which is where counting one by one from an empty scale
    // leaves them. What each bar stands for and shows is left as it is.
    void takeCounts(const ScanResult &result);
    // Every bar's value and BallCounts(0..99) back to 0; higher counts and
    // the scales keep theirs.
    void zeroBars();
    // Every bar back on its own number, value 0, visible and without band,
    // BallCounts(0..99) to 0; the scales and higher counts stay.
    void resetBars();

    // Every bar back on its own number with the scan's count, all visible.
    void showCounts(const ScanResult &result);
    // Colours the bar of each number (bar n for number n).
    void applyBands(const std::vector<NumberBand> &bands);
    void setAllVisible(bool visible);
    // True while every bar stands on its own number.
    bool inNumberOrder() const;
    // The back colour of bars from..to.
    void setBackColours(int from, int to, quint32 bgr);
    void clearBorders();
    // Every bar without a tip of its own.
    void clearTips();
    // The tip of a bar without one of its own: the figure of its cell (0 for
    // cells past the list's end); none until set.
    void setTipFigures(std::vector<int> figures) { m_tipFigures = std::move(figures); }
    // Where the row of bars lies in its frame; none until the window lays it out.
    const std::optional<BarLook::Layout> &layout() const { return m_layout; }
    void setLayout(const BarLook::Layout &layout) { m_layout = layout; }

    // The graph as the widget shows it, bands in the scheme's colours, with
    // the number labels' tip ("7 has appeared 131 times ") made when asked.
    BarLook look(const GraphColours &scheme) const;

private:
    std::array<GraphBar, kBars> m_bars;
    std::array<float, kCounts> m_counts{};
    std::optional<BarLook::Layout> m_layout;
    std::optional<std::vector<int>> m_tipFigures;
};

// The scheme's colour of a band.
quint32 bandColour(Band band, const GraphColours &scheme);

// The options of the "Graph Data" list, in its order: "Refresh Graph",
// "Normal", "Low to high", "Show even", "Show odd", "Show past 2 draws" to
// "Show past 20 draws".
QStringList displayOptionItems();

enum class DisplayOption { None, RefreshGraph, Normal, LowToHigh, ShowEven, ShowOdd, ShowPast };
struct DisplayChoice {
    DisplayOption option = DisplayOption::None;
    int pastDraws = 0; // N of "Show past N draws"
};
// The option of a row of displayOptionItems() (None outside them).
DisplayChoice displayChoiceAt(int row);
DisplayChoice displayChoiceFromText(const QString &text);

// What an option works from: the scan, its ranking, whether the bars are in
// two bands, and for "Show past N draws" the draws and the draw shown.
struct DisplayContext {
    const ScanResult *result = nullptr;
    const Ranking *ranking = nullptr;
    bool twoBands = false;
    const DrawModel *model = nullptr;
    int shownDraw = 0;
};

struct DisplayOutcome {
    bool applied = false; // the option ran; the window then shows the last draw
    QString message;      // a message to show instead, when not empty
};

inline const QString kNoGraphDataMessage = QStringLiteral("There is no data to work with, please use scan first");

// Applies a "Graph Data" option to the view.
DisplayOutcome applyDisplayOption(GraphView &view, const DisplayChoice &choice, const DisplayContext &context);

} // namespace nm
