#pragma once

#include "shell/DateText.h"

#include <QString>

namespace nm {

class Settings;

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
DateOrder readRegionDateFormat(const Settings &settings);
// Fills startupValues() from the settings.
void loadStartupValues(const Settings &settings);
// True when "SplashScreen" asks to skip the splash.
bool splashSwitchedOff(const Settings &settings);

} // namespace nm
