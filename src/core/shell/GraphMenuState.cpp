/*
 * Moves the four graph-menu check marks between a GraphMenuState and the settings store, one key
 * for each mark.
 */
#include "shell/GraphMenuState.h"

#include "shell/Settings.h"

namespace nm {

GraphMenuState loadGraphMenuState(const Settings &settings)
{
    GraphMenuState s;
    s.MnuHgightChecked = settings.readBool(keys::MnuHgight);
    s.MnuBlueChecked = settings.readBool(keys::MnuBlue);
    s.MnuRWCChecked = settings.readBool(keys::MnuRWC);
    s.MnuHCChecked = settings.readBool(keys::MnuHC);
    return s;
}

bool saveGraphMenuState(const GraphMenuState &state, const Settings &settings)
{
    bool ok = settings.writeBool(keys::MnuHgight, state.MnuHgightChecked);
    // Each write comes before "&& ok", so every key is still written after an earlier failure, and
    // ok ends false if any failed.
    ok = settings.writeBool(keys::MnuBlue, state.MnuBlueChecked) && ok;
    ok = settings.writeBool(keys::MnuRWC, state.MnuRWCChecked) && ok;
    ok = settings.writeBool(keys::MnuHC, state.MnuHCChecked) && ok;
    return ok;
}

} // namespace nm
