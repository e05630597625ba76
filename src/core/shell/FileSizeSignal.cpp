/*
 * Ignores SIGXFSZ where the platform defines it; elsewhere it does nothing.
 */
#include "shell/FileSizeSignal.h"

#include <QtGlobal>

#include <csignal>

namespace nm {

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace nm
