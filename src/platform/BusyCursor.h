#pragma once

#include <QtGlobal>

namespace nm {

// Shows the busy cursor over the program's windows while it lives; the
// previous cursor comes back when it goes out of scope. Only this program's
// cursor changes, never the desktop's.
class BusyCursor final {
public:
    BusyCursor();
    ~BusyCursor();
    Q_DISABLE_COPY_MOVE(BusyCursor)
};

} // namespace nm
