/*
 * Lowers the process's RLIMIT_FSIZE soft limit for the lifetime of the object. The destructor
 * restores the saved limit, but only when setting the new one succeeded.
 */
#include "FileSizeLimit.h"

#include "shell/FileSizeSignal.h"

namespace nm::test {
namespace {

// Test processes start as the program does.
const bool g_startedAsTheProgram = [] {
    // Runs during static initialisation, before any test, so the file-size signal is already
    // handled the way the program's start handles it.
    ignoreFileSizeSignal();
    return true;
}();

} // namespace

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    if (!g_startedAsTheProgram || getrlimit(RLIMIT_FSIZE, &m_previous) != 0)
        return;
    rlimit limit = m_previous;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

FileSizeLimit::~FileSizeLimit()
{
    if (!m_active)
        return;
    setrlimit(RLIMIT_FSIZE, &m_previous);
}

} // namespace nm::test
