#pragma once

#include <QString>

namespace nm {

// What can be found out about this computer, one fact per line; empty when
// nothing can.
QString systemInfoText();

} // namespace nm
