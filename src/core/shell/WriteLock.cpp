#include "shell/WriteLock.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace nm {
namespace {

// Writes take milliseconds; three seconds covers a slow disk without leaving
// the user long in front of a window that does not answer.
std::atomic<qint64> g_waitMs{3000};

// A lock file is made and then filled with its owner; one that names no
// owner this long after it was made was left by a copy ended in between.
constexpr qint64 kUnfilledLockMs = 1000;

// The most a lock holds: its five short lines.
constexpr qint64 kMaxLockBytes = 4096;

// Called between the moment the check sees a plain file at the lock file's
// place and the moment it reads it; tests set it to end another copy's write
// just there.
std::function<void(const QString &)> g_lockSeen;

bool onlyDigits(const QByteArray &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// True when content is a lock as QLockFile writes it, and so as every copy
// of the program fills its lock: five lines, each ended by a line feed, the
// process number, the program's name, the host's name, the machine's id and
// the id of the system's start (those two in hexadecimal digits and dashes,
// empty where the system gives none). Nothing else is a lock, even a file of
// the user's that starts with a number: judging whether its owner still runs
// is then QLockFile's work, and QLockFile removes what it judges left behind.
bool isLockContent(const QByteArray &content)
{
    if (!content.endsWith('\n') || content.contains('\r') || content.contains('\0'))
        return false;
    const QList<QByteArray> lines = content.chopped(1).split('\n');
    if (lines.size() != 5)
        return false;
    bool ok = false;
    if (!onlyDigits(lines[0]) || lines[0].toLongLong(&ok) <= 0 || !ok)
        return false;
    const auto isId = [](const QByteArray &id) {
        return std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) || c == '-'; });
    };
    return isId(lines[3]) && isId(lines[4]);
}

// Opens the lock file seen a moment before for reading, neither following a
// link nor waiting on a pipe that may have taken its place since. False when
// it cannot, with why in *whyNot, left empty when nothing is there any more.
bool openSeen(QFile &file, const QString &lockFile, QString *whyNot)
{
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error != ENOENT)
            *whyNot = QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
#else
    file.setFileName(lockFile);
    if (file.open(QIODevice::ReadOnly))
        return true;
    if (!QFileInfo::exists(lockFile))
        return false;
#endif
    *whyNot = file.errorString();
    return false;
}

// What stands where the lock file must go when it is nothing a copy of the
// program could have made, in words that follow "is"; empty when it is a
// lock, nothing, or gone since it was seen (the place is free then, and the
// lock is tried again).
QString obstacle(const QString &lockFile)
{
    const QFileInfo info(lockFile);
    if (info.isSymLink()) {
        const QString target = QDir::toNativeSeparators(info.symLinkTarget());
        return info.exists() ? QStringLiteral("a link to %1").arg(target)
                             : QStringLiteral("a link to %1, which does not exist").arg(target);
    }
    if (!info.exists())
        return {};
    if (info.isDir())
        return QStringLiteral("a folder");
    if (!info.isFile())
        return QStringLiteral("no plain file");
    if (g_lockSeen)
        g_lockSeen(lockFile);
    QFile file;
    QString whyNot;
    if (!openSeen(file, lockFile, &whyNot)) {
        // Gone since it was seen (another copy ended its write, or took over
        // a lock left behind), or something else is there now: the place is
        // looked at again.
        const QFileInfo now(lockFile);
        if (whyNot.isEmpty() || now.isSymLink() || !now.isFile())
            return {};
        // One that cannot even be opened tells nothing of its owner; while
        // it is young it may be another copy's, past the age no write holds
        // a lock for it is only in the way.
        if (std::abs(now.lastModified().msecsTo(QDateTime::currentDateTime())) > kStaleWriteLockTime.count())
            return QStringLiteral("a file this program may not read (%1)").arg(whyNot);
        return {};
    }
    // A copy fills its lock in one write, so a lock holds nothing yet or the
    // whole of it. Anything else is a file of the user's that happens to have
    // the lock's name: it is never removed.
    const QByteArray content = file.read(kMaxLockBytes + 1);
    if (!content.isEmpty() && (content.size() > kMaxLockBytes || !isLockContent(content)))
        return QStringLiteral("a file that holds something else");
    return {};
}

// Removes an empty lock file (one whose maker ended before it filled it in)
// when no running process can hold it: a copy holding its lock keeps a lock
// of the system on the file from the moment it made it, which ends with the
// process. True when it was removed.
bool takeOverUnownedLock(const QString &lockFile)
{
#ifdef Q_OS_UNIX
    QFile file(lockFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() != 0)
        return false;
    // Made a moment ago, its maker may not have had the time to lock it yet.
    const QDateTime made = QFileInfo(lockFile).lastModified();
    if (std::abs(made.msecsTo(QDateTime::currentDateTime())) < kUnfilledLockMs)
        return false;
    // One remover at a time, as QLockFile does for the locks it removes.
    QLockFile removing(lockFile + QStringLiteral(".rmlock"));
    if (!removing.tryLock(std::chrono::milliseconds(0)))
        return false;
    if (::flock(file.handle(), LOCK_EX | LOCK_NB) != 0)
        return false; // a running copy holds it
    // Still the same file, and still empty, now that nobody else may take it.
    struct stat held{}, named{};
    if (::fstat(file.handle(), &held) != 0 || ::lstat(QFile::encodeName(lockFile).constData(), &named) != 0
        || held.st_dev != named.st_dev || held.st_ino != named.st_ino || held.st_size != 0)
        return false;
    return ::unlink(QFile::encodeName(lockFile).constData()) == 0;
#else
    Q_UNUSED(lockFile);
    return false;
#endif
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

std::function<void(const QString &)> setLockSeenCall(std::function<void(const QString &)> call)
{
    return std::exchange(g_lockSeen, std::move(call));
}

QString WriteLock::lockPath(const QString &path)
{
    return path + QStringLiteral(".lock");
}

WriteLock::WriteLock(const QString &path) : m_lock(lockPath(path))
{
    m_lock.setStaleLockTime(kStaleWriteLockTime);
    const QDeadlineTimer deadline(writeLockWait());
    for (;;) {
        // Something that is no lock is not waited for: it never goes by itself.
        m_inTheWay = obstacle(m_lock.fileName());
        if (!m_inTheWay.isEmpty())
            return;
        // QLockFile takes over a lock whose process no longer runs.
        if (m_lock.tryLock(std::chrono::milliseconds(0))) {
            m_held = true;
            return;
        }
        if (m_lock.error() != QLockFile::LockFailedError)
            return;
        if (takeOverUnownedLock(m_lock.fileName()))
            continue;
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(left, 50)));
    }
}

QString WriteLock::refusal(const QString &what) const
{
    if (m_held)
        return {};
    const QString lockFile = QDir::toNativeSeparators(m_lock.fileName());
    if (!m_inTheWay.isEmpty())
        return QStringLiteral("Nothing was written to %1: its lock file %2, which keeps two copies of Numerast from "
                              "writing it at once, is %3, not the lock of a running copy of Numerast. Remove %2, "
                              "then try again.")
            .arg(what, lockFile, m_inTheWay);
    switch (m_lock.error()) {
    case QLockFile::LockFailedError:
        return QStringLiteral("Another copy of Numerast is writing %1 just now, so nothing was written to it; try "
                              "again in a moment.")
            .arg(what);
    case QLockFile::PermissionError:
        return QStringLiteral("Nothing was written to %1: its lock file %2, which keeps two copies of Numerast from "
                              "writing it at once, could not be made (the folder may not be written to).")
            .arg(what, lockFile);
    default:
        // Made but not filled: the write that follows meets the same full
        // disk or size limit and says so.
        return {};
    }
}

} // namespace nm
