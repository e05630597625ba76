#include "shell/WriteLock.h"

#include "shell/RegularFile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cerrno>

#ifndef Q_OS_UNIX
#error "The write lock is a lock of a POSIX system: flock() on a file opened with O_NOFOLLOW."
#endif

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nm {
namespace {

// Writes take milliseconds; three seconds covers a slow disk without leaving
// the user long in front of a window that does not answer.
std::atomic<qint64> g_waitMs{3000};

// How long between two attempts while another copy holds the lock.
constexpr qint64 kRetryMs = 50;

// The lock file is opened so that opening never waits (a named pipe put at
// its place would wait for a writer), never follows a link, never makes a
// terminal the program's own, and is not handed to programs started later.
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// What a thing of this kind at the lock file's place is, in words that follow
// "is"; empty for a plain file.
QString kindOf(mode_t mode, const QString &lockFile)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISLNK(mode)) {
        const QFileInfo info(lockFile);
        const QString target = QDir::toNativeSeparators(info.symLinkTarget());
        return info.exists() ? QStringLiteral("a link to %1").arg(target)
                             : QStringLiteral("a link to %1, which does not exist").arg(target);
    }
    const QString kind = fileKindOf(mode);
    return kind.isEmpty() ? QStringLiteral("no plain file") : kind;
}

// What stands at the lock file's place when it is no plain file; empty for a
// plain file and when nothing is there.
QString whatIsThere(const QString &lockFile)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(lockFile).constData(), &st) != 0)
        return {};
    return kindOf(st.st_mode, lockFile);
}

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

WriteLock::WriteLock(const QString &path) : m_lockFile(lockPath(path))
{
    const QDeadlineTimer deadline(writeLockWait());
    while (!tryOnce()) {
        const qint64 left = deadline.remainingTime();
        if (left == 0) {
            m_state = State::Busy;
            return;
        }
        QThread::msleep(static_cast<unsigned long>(std::min(left, kRetryMs)));
    }
}

WriteLock::~WriteLock()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool WriteLock::tryOnce()
{
    const QByteArray native = QFile::encodeName(m_lockFile);
    m_mayRemove = false;
    // Something that is no plain file is refused unopened: opening a device
    // may do something of its own.
    if (QString kind = whatIsThere(m_lockFile); !kind.isEmpty()) {
        m_state = State::InTheWay;
        m_detail = std::move(kind);
        return true;
    }

    // Made when missing, with the permissions a new file gets (0666 less the
    // umask), so another user's copy on a shared folder may lock it as well.
    // One this user may not write to (made by that other user) is opened
    // for reading: flock() locks it all the same on a local disk.
    int writeError = 0;
    int fd = ::open(native.constData(), O_RDWR | O_CREAT | kOpenFlags, 0666);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        writeError = errno;
        fd = ::open(native.constData(), O_RDONLY | kOpenFlags);
    }
    if (fd < 0) {
        const int error = errno;
        if (error == EINTR)
            return false;
        // A link (which O_NOFOLLOW refuses) or anything else that took the
        // place since it was looked at.
        if (QString kind = whatIsThere(m_lockFile); !kind.isEmpty()) {
            m_state = State::InTheWay;
            m_detail = std::move(kind);
            return true;
        }
        if (!QFileInfo::exists(m_lockFile)) {
            if (writeError != 0) {
                m_state = State::NotMade;
            } else if (error == ENOENT || error == ENOTDIR || error == ENOSPC || error == EDQUOT) {
                // A missing folder or a full disk: the write meets the same
                // cause and names it.
                m_state = State::WriteWithoutLock;
            } else {
                m_state = State::NotOpened;
                m_detail = qt_error_string(error);
            }
            return true;
        }
        m_state = State::NotOpened;
        m_detail = qt_error_string(error);
        m_mayRemove = error == EACCES || error == EPERM;
        return true;
    }

    struct stat held {};
    if (::fstat(fd, &held) != 0) {
        const int error = errno;
        ::close(fd);
        m_state = State::NotOpened;
        m_detail = qt_error_string(error);
        return true;
    }
    if (!S_ISREG(held.st_mode)) {
        ::close(fd);
        m_state = State::InTheWay;
        m_detail = kindOf(held.st_mode, m_lockFile);
        return true;
    }

    // flock() rather than a lock of fcntl(): it belongs to this open file
    // alone, as an open-file lock of fcntl (F_OFD_SETLK) does and a classic
    // one (F_SETLK) does not (closing any other descriptor of the file in
    // this process would let that one go); unlike either, it locks a file
    // opened for reading only, which another user's lock file may have to
    // be on a local disk; and on a network folder (NFS, and SMB on the
    // kernels of recent years) Linux carries it to the server as a lock of
    // the whole file, so that a copy on another machine sees it too. The
    // system lets it go when the file is closed or the process ends.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK || error == EINTR) {
            m_state = State::Busy;
            return false;
        }
        // A network folder locks only a file opened for writing.
        m_state = State::NotLocked;
        m_detail = qt_error_string(writeError != 0 ? writeError : error);
        m_mayRemove = writeError != 0;
        return true;
    }

    // The lock holds only if the path still names the file locked: the user
    // may have removed or replaced it between the open and the lock, and a
    // copy coming later would lock the new one.
    struct stat named {};
    if (::lstat(native.constData(), &named) != 0 || named.st_dev != held.st_dev || named.st_ino != held.st_ino) {
        ::close(fd);
        m_state = State::Busy;
        return false;
    }
    m_fd = fd;
    m_state = State::Held;
    return true;
}

QString WriteLock::lost(const QString &what) const
{
    if (m_fd < 0)
        return {};
    struct stat held {};
    struct stat named {};
    const bool found = ::lstat(QFile::encodeName(m_lockFile).constData(), &named) == 0;
    if (::fstat(m_fd, &held) == 0 && found && S_ISREG(named.st_mode) && named.st_dev == held.st_dev
        && named.st_ino == held.st_ino)
        return {};
    return QStringLiteral("Nothing was written to %1: its lock file %2, which keeps two copies of Numerast from "
                          "writing it at once, was %3 by another program while this copy was writing, so another "
                          "copy may have written it meanwhile. Try again.")
        .arg(what, QDir::toNativeSeparators(m_lockFile),
             found ? QStringLiteral("removed or replaced") : QStringLiteral("removed"));
}

QString WriteLock::refusal(const QString &what) const
{
    const QString lockFile = QDir::toNativeSeparators(m_lockFile);
    const QString nothingWritten = QStringLiteral("Nothing was written to %1: its lock file %2, which keeps two "
                                                  "copies of Numerast from writing it at once, ")
                                       .arg(what, lockFile);
    const QString removeIt = QStringLiteral(" Remove %1, then try again.").arg(lockFile);
    switch (m_state) {
    case State::Held:
    case State::WriteWithoutLock:
        return {};
    case State::Busy:
        return QStringLiteral("Another copy of Numerast is writing %1 just now, so nothing was written to it; try "
                              "again in a moment.")
            .arg(what);
    case State::InTheWay:
        return nothingWritten
               + QStringLiteral("is %1, not a plain file that copies of Numerast can lock.").arg(m_detail) + removeIt;
    case State::NotMade:
        return nothingWritten + QStringLiteral("could not be made (the folder may not be written to).");
    case State::NotOpened:
        return nothingWritten + QStringLiteral("could not be opened (%1).").arg(m_detail)
               + (m_mayRemove ? removeIt : QString());
    case State::NotLocked:
        return nothingWritten + QStringLiteral("could not be locked (%1).").arg(m_detail)
               + (m_mayRemove ? removeIt : QString());
    }
    return {};
}

} // namespace nm
