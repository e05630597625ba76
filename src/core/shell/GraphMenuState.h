#pragma once

namespace nm {

// The check marks of the graph menu, kept for the whole process and in the
// settings ("MnuHgight", "MnuBlue", "MnuRWC", "MnuHC" of the version section).
struct GraphMenuState {
    bool MnuHgightChecked = false; // highlight the current draw's bars
    bool MnuBlueChecked = true;
    bool MnuRWCChecked = false;
    bool MnuHCChecked = false;
};

GraphMenuState &graphMenuState();
// Reads the four settings into graphMenuState() and returns it.
GraphMenuState loadGraphMenuState();
// Stores the four check marks in the order MnuHgight, MnuBlue, MnuRWC, MnuHC
// and copies them into graphMenuState(). False when the store could not be written.
bool saveGraphMenuState(const GraphMenuState &state);

// The graph styles the appearance commands choose (the main window's style list order).
enum class GraphStyle { StandardBlue = 0, ColdWarmHot = 1, ColdAndHot = 2 };

} // namespace nm
