#include "shell/StartupValues.h"

#include "shell/SettingsKeys.h"
#include "shell/TextValue.h"

namespace nm {

StartupValues &startupValues()
{
    static StartupValues values;
    return values;
}

DateOrder readRegionDateFormat()
{
    return dateOrderFromText(readSetting(keys::Region, keys::Region.defaultValue));
}

void loadStartupValues()
{
    StartupValues &v = startupValues();
    v.VersionKey = versionKey();
    v.RegionDateFormat = readRegionDateFormat();
    v.ShowTips = readBool(keys::Tips);
    v.PromptOnRangeChange = readBool(keys::PromptOnRangeChange);
}

bool splashSwitchedOff()
{
    return readNumber(keys::SplashScreen) == 1.0;
}

} // namespace nm
