#pragma once

#include <QString>

namespace nm {

// The process-wide values read at start-up.
struct StartupValues {
    QString VersionKey;       // "390"
    QString RegionDateFormat; // "DD/MM/YY" or "MM/DD/YY"
    bool ShowTips = true;
    bool PromptOnRangeChange = true;
};

StartupValues &startupValues();
// Reads "Region": "DD/MM/YY" or "MM/DD/YY"; an absent key or any other text
// gives "MM/DD/YY".
QString readRegionDateFormat();
// Fills startupValues() from the settings store.
void loadStartupValues();
// True when "SplashScreen" asks to skip the splash.
bool splashSwitchedOff();

} // namespace nm
