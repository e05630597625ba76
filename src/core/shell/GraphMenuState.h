#pragma once

namespace nm {

class Settings;

// The check marks of the graph menu, as the settings keep them ("MnuHgight",
// "MnuBlue", "MnuRWC", "MnuHC" of the version section). GraphAppearance holds
// the process's marks.
struct GraphMenuState {
    bool MnuHgightChecked = false; // highlight the current draw's bars
    bool MnuBlueChecked = true;
    bool MnuRWCChecked = false;
    bool MnuHCChecked = false;
};

// Reads the four settings.
GraphMenuState loadGraphMenuState(const Settings &settings);
// Stores the four check marks in the order MnuHgight, MnuBlue, MnuRWC, MnuHC.
// False when the store could not be written.
bool saveGraphMenuState(const GraphMenuState &state, const Settings &settings);

// The graph styles the appearance commands choose (the main window's style list order).
enum class GraphStyle { StandardBlue = 0, ColdWarmHot = 1, ColdAndHot = 2 };

} // namespace nm
