#pragma once

#include "shell/DateText.h"

#include <QString>

namespace nm {

// The process-wide values read at start-up.
struct StartupValues {
    QString VersionKey;       // "390"
    DateOrder RegionDateFormat = DateOrder::MonthFirst;
    bool ShowTips = true;
    bool PromptOnRangeChange = true;
};

StartupValues &startupValues();
// Reads "Region": "DD/MM/YY" is day first; an absent key or any other text
// is month first.
DateOrder readRegionDateFormat();
// Fills startupValues() from the settings store.
void loadStartupValues();
// True when "SplashScreen" asks to skip the splash.
bool splashSwitchedOff();

} // namespace nm
