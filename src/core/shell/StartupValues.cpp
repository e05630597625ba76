#include "shell/StartupValues.h"

#include "shell/SettingsKeys.h"
#include "shell/TextValue.h"

namespace nm {

StartupValues &startupValues()
{
    static StartupValues values;
    return values;
}

QString readRegionDateFormat()
{
    const QString dayFirst = QStringLiteral("DD/MM/YY");
    return readSetting(keys::Region, keys::Region.defaultValue) == dayFirst ? dayFirst : QStringLiteral("MM/DD/YY");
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
