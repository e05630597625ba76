#pragma once

#include "frequency/Ranking.h"
#include "frequency/ScanResult.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace nm {

class DrawModel;

// What one bar of the main graph shows. The counts themselves live in the
// scan's result; a display option changes only what the bars show.
struct GraphBar {
    int number = 0;           // the number under the bar
    int count = 0;            // the bar's value and the count above it
    bool visible = true;
    std::optional<Band> band; // bar colour; none = the bar's own colour
};

// The hundred bars of the main graph, bar n for number n unless an option
// re-lays them.
class GraphView {
public:
    static constexpr int kBars = 100;

    GraphView();

    GraphBar &bar(int i) { return m_bars[static_cast<size_t>(i)]; }
    const GraphBar &bar(int i) const { return m_bars[static_cast<size_t>(i)]; }

    // Every bar back on its own number with the scan's count, all visible.
    void showCounts(const ScanResult &result);
    // Colours the bar of each number (bar n for number n).
    void applyBands(const std::vector<NumberBand> &bands);
    void setAllVisible(bool visible);
    // True while every bar stands on its own number.
    bool inNumberOrder() const;

private:
    std::array<GraphBar, kBars> m_bars;
};

// The options of the "Graph Data" list, in its order: "Refresh Graph",
// "Normal", "Low to high", "Show even", "Show odd", "Show past 2 draws" to
// "Show past 20 draws".
QStringList displayOptionItems();

enum class DisplayOption { None, RefreshGraph, Normal, LowToHigh, ShowEven, ShowOdd, ShowPast };
struct DisplayChoice {
    DisplayOption option = DisplayOption::None;
    int pastDraws = 0; // N of "Show past N draws"
};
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
