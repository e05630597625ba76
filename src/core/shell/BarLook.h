#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace nm {

// How a bar graph looks, cell by cell: the one value a graph's session fills
// (the main window's GraphView, the statistics window's StatsGraphView) and
// the bar graph widget shows in one pass. Colours are &H00BBGGRR; what a cell
// leaves absent keeps what the widget shows.
struct BarLook {
    struct Cell {
        float value = 0.0f;
        float maximum = 100.0f;
        bool visible = true;
        std::optional<bool> enabled;          // whether the cell answers the pointer
        std::optional<int> border;            // 0 none, 1 a marker around the bar
        std::optional<quint32> barColour;
        std::optional<quint32> backColour;
        std::optional<quint32> labelColour;   // its number and count labels' text
        std::optional<QString> numberText;    // the caption under the bar
        std::optional<QString> countText;     // the caption over the bar
        std::optional<QString> gapText;       // the caption on the bar's top, for a graph with one
        std::optional<QString> tip;           // the cell's own tip; empty: the graph's tip source

        bool operator==(const Cell &) const = default;
    };

    // Where the row of cells lies in the frame that shows it, in pixels: the
    // cells' width, the row's top left corner (left of the frame's edge when
    // scrolled) and height, and the least width the row takes.
    struct Layout {
        int barWidth = 15;
        int left = 0;
        int top = 0;
        int height = 160;
        int minimumWidth = 0;

        bool operator==(const Layout &) const = default;
    };

    int first = 0;           // the number of cells[0]
    std::vector<Cell> cells; // cell n at cells[n - first]
    std::optional<Layout> layout;
    // The tip of the number labels, made when one is asked for: %1 stands for
    // the label's caption, %2 for the caption of the count label above it.
    std::optional<QString> numberTip;
    // The tip of a cell without one of its own, made when one is asked for:
    // cell n's figure, figure n of the list (0 past its end).
    std::optional<std::vector<int>> tipFigures;

    // The width of a row of cells that are barWidth wide (neighbours overlap by a pixel).
    static int rowWidth(int cells, int barWidth) { return cells * (barWidth - 1) + 1; }

    bool operator==(const BarLook &) const = default;
};

} // namespace nm
