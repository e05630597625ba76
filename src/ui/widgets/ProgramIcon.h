#pragma once

#include <QIcon>

namespace nm {

// The program's icon (a ball with a cold, a warm and a hot bar), shown by
// the frame, every window inside it, the dialogs and the about box.
QIcon programIcon();

} // namespace nm
