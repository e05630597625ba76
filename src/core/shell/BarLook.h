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

        bool operator==(const Cell &) const = default;
    };

    int first = 0;           // the number of cells[0]
    std::vector<Cell> cells; // cell n at cells[n - first]

    bool operator==(const BarLook &) const = default;
};

} // namespace nm
