#include "shell/GraphMenuState.h"

#include "shell/SettingsKeys.h"

namespace nm {

GraphMenuState loadGraphMenuState()
{
    GraphMenuState s;
    s.MnuHgightChecked = readBool(keys::MnuHgight);
    s.MnuBlueChecked = readBool(keys::MnuBlue);
    s.MnuRWCChecked = readBool(keys::MnuRWC);
    s.MnuHCChecked = readBool(keys::MnuHC);
    return s;
}

bool saveGraphMenuState(const GraphMenuState &state)
{
    bool ok = writeBool(keys::MnuHgight, state.MnuHgightChecked);
    ok = writeBool(keys::MnuBlue, state.MnuBlueChecked) && ok;
    ok = writeBool(keys::MnuRWC, state.MnuRWCChecked) && ok;
    ok = writeBool(keys::MnuHC, state.MnuHCChecked) && ok;
    return ok;
}

} // namespace nm
