#include "shell/WriteLock.h"

#include <QDir>

#include <atomic>

namespace nm {
namespace {

// Writes take milliseconds; three seconds covers a slow disk without leaving
// the user long in front of a window that does not answer.
std::atomic<qint64> g_waitMs{3000};

} // namespace

std::chrono::milliseconds writeLockWait()
{
    return std::chrono::milliseconds(g_waitMs.load());
}

std::chrono::milliseconds setWriteLockWait(std::chrono::milliseconds wait)
{
    return std::chrono::milliseconds(g_waitMs.exchange(wait.count()));
}

QString WriteLock::lockPath(const QString &path)
{
    return path + QStringLiteral(".lock");
}

WriteLock::WriteLock(const QString &path) : m_lock(lockPath(path))
{
    m_lock.setStaleLockTime(kStaleWriteLockTime);
    m_held = m_lock.tryLock(writeLockWait());
}

QString WriteLock::refusal(const QString &what) const
{
    if (m_held)
        return {};
    switch (m_lock.error()) {
    case QLockFile::LockFailedError:
        return QStringLiteral("Another copy of Numerast is writing %1 just now, so nothing was written to it; try "
                              "again in a moment.")
            .arg(what);
    case QLockFile::PermissionError:
        return QStringLiteral("Nothing was written to %1: its lock file %2, which keeps two copies of Numerast from "
                              "writing it at once, could not be made (the folder may not be written to).")
            .arg(what, QDir::toNativeSeparators(m_lock.fileName()));
    default:
        // Made but not filled: the write that follows meets the same full
        // disk or size limit and says so.
        return {};
    }
}

} // namespace nm
