/*
 * Keeps one process-wide StartupValues and fills it from Settings: the version key, the region's
 * date order and two yes/no switches.
 */
#include "shell/StartupValues.h"

#include "shell/Settings.h"
#include "shell/TextValue.h"

namespace nm {

StartupValues &startupValues()
{
    // Made on the first call and shared by every later caller.
    static StartupValues values;
    return values;
}

DateOrder readRegionDateFormat(const Settings &settings)
{
    return dateOrderFromText(settings.read(keys::Region, keys::Region.defaultValue));
}

void loadStartupValues(const Settings &settings)
{
    StartupValues &v = startupValues();
    v.VersionKey = versionKey();
    v.RegionDateFormat = readRegionDateFormat(settings);
    v.ShowTips = settings.readBool(keys::Tips);
    v.PromptOnRangeChange = settings.readBool(keys::PromptOnRangeChange);
}

bool splashSwitchedOff(const Settings &settings)
{
    // Only a stored value of exactly 1 switches the splash off.
    return settings.readNumber(keys::SplashScreen) == 1.0;
}

} // namespace nm
