#include "shell/TextFiles.h"

#include "shell/ProgramFolder.h"
#include "shell/RegularFile.h"
#include "shell/Win1252.h"
#include "shell/WriteLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <system_error>
#include <utility>

#ifndef Q_OS_UNIX
#error "A temporary copy is held by a lock of a POSIX system: flock() on the copy's own descriptor."
#endif

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace nm {

namespace {

// The limit on the size of a file this process may write, -1 when none.
qint64 fileSizeLimit()
{
#ifdef Q_OS_UNIX
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY)
        return static_cast<qint64>(limit.rlim_cur);
#endif
    return -1;
}

} // namespace

QString describeWriteFailure(const QString &path, qint64 size, const QFileDevice &file, qint64 added, qint64 onDisk)
{
    const qint64 limit = fileSizeLimit();
    if (limit >= 0 && size > limit)
        return QStringLiteral("the file would be %1 bytes long, and this program may not write files longer than %2 "
                              "bytes (a file-size limit is set for it)")
            .arg(size)
            .arg(limit);
    // The part of this write already on the disk took free space the write
    // had when it started: counted as free, the figures are those the user
    // can act on.
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    const qint64 freeBefore = disk.bytesAvailable() + std::max<qint64>(onDisk, 0);
    if (file.error() == QFileDevice::ResourceError || (disk.isValid() && freeBefore < added))
        return QStringLiteral("the disk is full (%1 bytes free, %2 needed)").arg(freeBefore).arg(added);
    const QString said = file.errorString();
    if (said.isEmpty() || said == QLatin1String("Unknown error"))
        return QStringLiteral("the system refused the write without giving a reason");
    return said;
}

QString TemporaryCopy::marker()
{
    return QStringLiteral(".numerast-tmp-");
}

namespace {

// The file a write of path ends in: a link is followed to the file it names,
// so the link stays a link (a settings file kept elsewhere, say).
QString finalPath(const QString &path)
{
    QString final = path;
    for (int depth = 0; depth < 32; ++depth) {
        const QFileInfo info(final);
        if (!info.isSymLink())
            break;
        final = info.symLinkTarget();
    }
    return final;
}

QString randomSuffix()
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
    return suffix;
}

std::filesystem::path nativePath(const QString &path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// A file as the system knows it, whatever its name.
using FileId = std::pair<dev_t, ino_t>;

std::optional<FileId> idOf(int fd)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return std::nullopt;
    return FileId(st.st_dev, st.st_ino);
}

// What the name stands for, itself and not what a link names.
std::optional<FileId> idAt(const QString &path, mode_t *mode = nullptr)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return std::nullopt;
    if (mode)
        *mode = st.st_mode;
    return FileId(st.st_dev, st.st_ino);
}

// The folder a path names, a link followed to the folder it names; none when
// no folder is there.
std::optional<std::pair<quint64, quint64>> folderAt(const QString &path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISDIR(st.st_mode))
        return std::nullopt;
    return std::pair<quint64, quint64>(st.st_dev, st.st_ino);
}

// True when path still names the file open on fd: nobody removed it or put
// another in its place since.
bool stillNames(int fd, const QString &path)
{
    const std::optional<FileId> open = idOf(fd);
    return open && open == idAt(path);
}

// The copies this process writes just now. A lock of flock() keeps out every
// other open of the file, in this process as in any other, on a local disk;
// on a network folder Linux makes it a lock of fcntl(), which is the whole
// process's own: another thread's clean-up (a transfer writes while the
// database is saved) would take it as free, and its close would let it go.
// The clean-up of this process passes over these without opening them.
QMutex g_ownCopiesMutex;
std::set<FileId> g_ownCopies;

void noteOwnCopy(const std::optional<FileId> &id, bool writing)
{
    if (!id)
        return;
    const QMutexLocker locker(&g_ownCopiesMutex);
    if (writing)
        g_ownCopies.insert(*id);
    else
        g_ownCopies.erase(*id);
}

bool isOwnCopy(const FileId &id)
{
    const QMutexLocker locker(&g_ownCopiesMutex);
    return g_ownCopies.count(id) != 0;
}

// Locks a copy just made, before a byte goes in, for as long as it is being
// written: the clean-up of a folder removes only a copy it can lock, so a
// copy held by a living process, however long it has been stopped, stays.
// False when a clean-up took it first (between its making and this lock) and
// is removing it: a new copy is to be made under another name. A file
// system that cannot lock at all lets the copy go unlocked; the clean-up
// cannot lock it either, and leaves it.
bool lockNewCopy(int fd, const QString &path)
{
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR))
        return false;
    return stillNames(fd, path);
}

// The program signs each copy it makes in the file system's own record of
// the file (an extended attribute), which no name and no content of a
// user's file can give: the clean-up removes only a signed file. On a file
// system that keeps no such record, a copy left by a write cut short stays.
constexpr char kOwnCopySign[] = "user.numerast.temporary-copy";

// True when the copy now carries the sign.
bool signOwnCopy(int fd)
{
    return ::fsetxattr(fd, kOwnCopySign, "1", 1, 0) == 0;
}

bool signedOwnCopy(int fd)
{
    char value = 0;
    return ::fgetxattr(fd, kOwnCopySign, &value, 1) == 1 && value == '1';
}

// Takes the sign off a copy about to become the file it was made for: the
// finished file is no leftover, and keeps nothing of the program's. Returns
// the system's words when the sign is still on it, empty when it is off.
QString unsignOwnCopy(int fd)
{
    if (::fremovexattr(fd, kOwnCopySign) == 0 || errno == ENODATA)
        return {};
    const int error = errno;
    return signedOwnCopy(fd) ? qt_error_string(error) : QString();
}

} // namespace

TemporaryCopy::TemporaryCopy(const QString &path, FileAccess access) : m_target(finalPath(path))
{
    const QFileDevice::Permissions permissions =
        access == FileAccess::OwnerOnly
            ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                  | QFileDevice::ReadOther | QFileDevice::WriteOther;
    // A name another write took a moment before is tried again with new
    // letters, and so is one a clean-up removed before it was locked.
    for (int attempt = 0; attempt < 64; ++attempt) {
        m_file.setFileName(m_target + marker() + randomSuffix());
        if (m_file.open(QIODevice::ReadWrite | QIODevice::NewOnly, permissions)) {
            if (lockNewCopy(m_file.handle(), m_file.fileName())) {
                m_signed = signOwnCopy(m_file.handle());
                break;
            }
            m_file.close();
            m_error = QStringLiteral("each temporary copy made beside it was removed by another program at once");
            continue;
        }
        m_error = m_file.errorString();
        const QFileInfo taken(m_file.fileName());
        if (!taken.exists() && !taken.isSymLink())
            break;
    }
    if (!m_file.isOpen()) {
        m_file.setFileName(QString());
        return;
    }
    m_error.clear();
    m_folder = folderAt(QFileInfo(m_file.fileName()).absolutePath());
    noteOwnCopy(idOf(m_file.handle()), true);
    // The file it replaces keeps who may read it.
    const QFileInfo existing(m_target);
    if (access == FileAccess::Shared && existing.exists())
        m_file.setPermissions(existing.permissions());
}

TemporaryCopy::~TemporaryCopy()
{
    if (m_placed || m_file.fileName().isEmpty())
        return;
    // Removed while still locked, and only while its name is still this
    // copy's: a file another program put there is not ours to remove.
    if (m_file.isOpen() && stillNames(m_file.handle(), m_file.fileName()))
        ::unlink(QFile::encodeName(m_file.fileName()).constData());
    if (m_file.isOpen())
        noteOwnCopy(idOf(m_file.handle()), false);
    m_file.close();
}

QString TemporaryCopy::whyNotInPlace() const
{
    const QString copy = QDir::toNativeSeparators(m_file.fileName());
    const QString folder = QFileInfo(m_file.fileName()).absolutePath();
    // The folder as it was when the copy was made: a folder reached through
    // a link (DataBases kept elsewhere, a program folder that is a link) is
    // the folder the link names, and still there while the link names it.
    const std::optional<std::pair<quint64, quint64>> now = folderAt(folder);
    if (!now || (m_folder && now != m_folder))
        return QStringLiteral("the folder %1 was removed or renamed while the file was being written")
            .arg(QDir::toNativeSeparators(folder));
    if (!idAt(m_file.fileName()))
        return QStringLiteral("its temporary copy %1 was removed by another program while it was being written")
            .arg(copy);
    if (m_file.isOpen() && !stillNames(m_file.handle(), m_file.fileName()))
        return QStringLiteral("its temporary copy %1 was replaced by another program while it was being written")
            .arg(copy);
    return {};
}

QString TemporaryCopy::putInPlace(Placing placing, bool *alreadyThere, const WriteLock *lock)
{
    if (alreadyThere)
        *alreadyThere = false;
    if (!m_file.isOpen())
        return errorString();
    if (!m_file.flush())
        return m_file.errorString();
#ifdef Q_OS_UNIX
    // On the disk before the name is: a crash just after the rename leaves
    // the new file whole, not empty. A file system that cannot sync is no failure.
    ::fsync(m_file.handle());
#endif
    // The copy stays open, and so locked, until it has its new name: until
    // then a clean-up could take it for a leftover. Something else under
    // the copy's name is never put in place of the file.
    if (const QString why = whyNotInPlace(); !why.isEmpty())
        return why;
    // The file put in place carries no sign of a temporary copy; a copy left
    // where it is gets it back, for a clean-up to know it as the program's
    // should the process end before the copy is removed.
    const bool wasSigned = m_signed;
    if (m_signed) {
        if (const QString why = unsignOwnCopy(m_file.handle()); !why.isEmpty())
            return QStringLiteral("the mark of a temporary copy could not be taken off its copy %1 (%2)")
                .arg(QDir::toNativeSeparators(m_file.fileName()), why);
        m_signed = false;
    }
    const auto notPlaced = [&](QString why) {
        if (wasSigned)
            m_signed = signOwnCopy(m_file.handle());
        return why;
    };
    // Another program took the lock file away while this copy wrote: another
    // copy may have locked a new one and written the file meanwhile, and
    // this copy's file would go over that write unseen.
    if (lock)
        if (QString why = lock->lost(QDir::toNativeSeparators(m_target)); !why.isEmpty())
            return notPlaced(std::move(why));
    std::error_code error;
    if (placing == Placing::IfAbsent) {
        // A link fails where a file already is, with no moment in between.
        std::filesystem::create_hard_link(nativePath(m_file.fileName()), nativePath(m_target), error);
        if (!error)
            return {}; // the copy's own name goes with the object
        if (error == std::errc::file_exists || QFileInfo::exists(m_target)) {
            if (alreadyThere)
                *alreadyThere = true;
            return notPlaced({});
        }
        if (const QString why = whyNotInPlace(); !why.isEmpty())
            return notPlaced(why);
        // A file system without links: the file is still absent just now.
        error.clear();
    }
    std::filesystem::rename(nativePath(m_file.fileName()), nativePath(m_target), error);
    if (error) {
        // The system's words ("No such file or directory") only where the
        // copy is still there to be put in place.
        const QString why = whyNotInPlace();
        return notPlaced(why.isEmpty() ? QString::fromLocal8Bit(error.message()) : why);
    }
    m_placed = true;
    noteOwnCopy(idOf(m_file.handle()), false);
    m_file.close();
    return {};
}

namespace {

// Removes a copy with the program's marker in its name and its sign on it
// (see signOwnCopy: a user's file of the same name is never removed) unless
// a living process holds it locked, which its writer does for as long as it
// writes it (TemporaryCopy). A copy whose writer ended, however it ended,
// can be locked at once, and goes; one whose writer is stopped or slow,
// however long, cannot, and stays. Only a plain file is removed, never what
// a link names; opening never waits (a named pipe put there) nor follows a
// link. A copy that cannot be opened or locked (another user's, a file
// system without locks) cannot be told from one being written, and stays.
bool removeUnlessHeld(const QString &path)
{
    mode_t mode = 0;
    const std::optional<FileId> named = idAt(path, &mode);
    if (!named || !S_ISREG(mode) || isOwnCopy(*named))
        return false;
    const QByteArray native = QFile::encodeName(path);
    constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    // Opened for writing where it may be: a network folder locks only such a file.
    int fd = ::open(native.constData(), O_RDWR | kOpenFlags);
    if (fd < 0 && (errno == EACCES || errno == EPERM))
        fd = ::open(native.constData(), O_RDONLY | kOpenFlags);
    if (fd < 0)
        return false;
    bool removed = false;
    struct stat held {};
    // Locked before it goes, and gone only if the name still stands for the
    // file locked: a copy made under it since is not touched.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && signedOwnCopy(fd)
        && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && idAt(path) == FileId(held.st_dev, held.st_ino))
        removed = ::unlink(native.constData()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

int RemoveStaleTemporaryFiles(const QString &folder)
{
    // The clean-up goes only where the program keeps its own files: in a
    // folder the user picked, even a name with the marker is the user's business.
    if (!ProgramFolder::isOwnFolder(folder))
        return 0;
    static const QRegularExpression ours(QStringLiteral("^.+%1[A-Za-z0-9]{6}$")
                                             .arg(QRegularExpression::escape(TemporaryCopy::marker())));
    int removed = 0;
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : files) {
        if (fi.isSymLink() || !ours.match(fi.fileName()).hasMatch())
            continue;
        if (removeUnlessHeld(fi.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

namespace {

// Fills a temporary copy with bytes and checks what was written; the reason
// when it could not, empty on success.
QString fill(TemporaryCopy &copy, const QString &path, const QByteArray &bytes)
{
    if (!copy.isOpen())
        return copy.errorString();
    QFile &file = copy.file();
    // A short write (a full disk, a file-size limit) is a failure like any
    // other: the temporary file is dropped and the file stays as it was. The
    // buffer is flushed and the size checked here, so that nothing is left
    // to fail unseen when the copy is put in place.
    // What reached the disk is looked at there: the file's own figure waits
    // on a flush that failed.
    const auto failure = [&] {
        return describeWriteFailure(path, bytes.size(), file, bytes.size(), QFileInfo(file.fileName()).size());
    };
    const qint64 written = file.write(bytes);
    if (written < 0 || !file.flush())
        return failure();
    if (written != bytes.size() || file.size() != bytes.size())
        return QStringLiteral("only %1 of %2 bytes could be written: %3")
            .arg(std::min(written, file.size()))
            .arg(bytes.size())
            .arg(failure());
    return {};
}

// Writes the file whole through a temporary file renamed over it; the reason
// when it could not, empty on success. Given permissions, the file gets
// those, set before a byte goes in.
QString writeWhole(const QString &path, const QByteArray &bytes, const WriteLock *lock,
                   FileAccess access = FileAccess::Shared,
                   std::optional<QFileDevice::Permissions> permissions = std::nullopt)
{
    const QFileInfo existing(finalPath(path));
    if (existing.exists() && !existing.isWritable())
        return QStringLiteral("Existing file %1 is not writable").arg(QDir::toNativeSeparators(existing.filePath()));
    // The temporary file is made the user's alone before a byte goes in, and
    // the rename keeps that for the file itself.
    TemporaryCopy copy(path, access);
    if (permissions && copy.isOpen())
        copy.file().setPermissions(*permissions);
    if (const QString why = fill(copy, path, bytes); !why.isEmpty())
        return why;
    return copy.putInPlace(TemporaryCopy::Placing::Replace, nullptr, lock);
}

// The lock's words when it no longer holds: they say why nothing was written
// better than any failure that followed from it.
QString lockLost(const WriteLock *lock, const QString &path)
{
    return lock ? lock->lost(QDir::toNativeSeparators(path)) : QString();
}

} // namespace

QString WriteNewFile(const QString &path, const QByteArray &bytes)
{
    RemoveStaleTemporaryFiles(QFileInfo(path).absolutePath());
    TemporaryCopy copy(path);
    QString why = fill(copy, path, bytes);
    if (why.isEmpty())
        why = copy.putInPlace(TemporaryCopy::Placing::IfAbsent);
    if (!why.isEmpty())
        return QStringLiteral("The file %1 could not be created: %2").arg(QDir::toNativeSeparators(path), why);
    return {};
}

namespace {

QString nameBeside(const QString &path, const QString &suffix, int n)
{
    return path + suffix + (n == 1 ? QString() : QStringLiteral("-%1").arg(n));
}

// A name no file takes: neither a file nor a link, even one that leads nowhere.
bool nameIsFree(const QString &name)
{
    const QFileInfo info(name);
    return !info.exists() && !info.isSymLink();
}

constexpr int kMostNamesBeside = 1000;

} // namespace

QString FreeNameBeside(const QString &path, const QString &suffix)
{
    for (int n = 1; n <= kMostNamesBeside; ++n)
        if (nameIsFree(nameBeside(path, suffix, n)))
            return nameBeside(path, suffix, n);
    return {};
}

QString WriteNewFileUnderFreeName(const QString &path, const QString &suffix, const QByteArray &bytes,
                                  QString *keptAs)
{
    RemoveStaleTemporaryFiles(QFileInfo(path).absolutePath());
    const std::optional<QFileDevice::Permissions> permissions =
        QFileInfo::exists(path) ? std::optional(QFileInfo(path).permissions()) : std::nullopt;
    for (int n = 1; n <= kMostNamesBeside; ++n) {
        const QString name = nameBeside(path, suffix, n);
        if (!nameIsFree(name))
            continue;
        // Readable by whoever may read the file it keeps, as a backup is.
        TemporaryCopy copy(name, FileAccess::OwnerOnly);
        if (permissions && copy.isOpen())
            copy.file().setPermissions(*permissions);
        QString why = fill(copy, name, bytes);
        bool taken = false; // another program took the name a moment ago
        if (why.isEmpty())
            why = copy.putInPlace(TemporaryCopy::Placing::IfAbsent, &taken);
        if (taken)
            continue;
        if (!why.isEmpty())
            return QStringLiteral("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(name), why);
        if (keptAs)
            *keptAs = name;
        return {};
    }
    return QStringLiteral("No free name was found beside %1 (%2 to %3 are all taken).")
        .arg(QDir::toNativeSeparators(path), QFileInfo(nameBeside(path, suffix, 1)).fileName(),
             QFileInfo(nameBeside(path, suffix, kMostNamesBeside)).fileName());
}

QString WriteFileBytes(const QString &path, const QByteArray &bytes, FileAccess access, const WriteLock *lock)
{
    RemoveStaleTemporaryFiles(QFileInfo(path).absolutePath());
    if (const QString why = writeWhole(path, bytes, lock, access); !why.isEmpty()) {
        if (QString lost = lockLost(lock, path); !lost.isEmpty())
            return lost;
        return QStringLiteral("The file %1 could not be written: %2").arg(QDir::toNativeSeparators(path), why);
    }
    return {};
}

QString WriteFileKeepingBackup(const QString &path, const QByteArray &bytes, const WriteLock *lock)
{
    // The file as it stands becomes the backup first, itself written whole
    // under a temporary name, so the former backup goes only once the new one
    // is there: at every moment there is a backup.
    const QString shown = QDir::toNativeSeparators(path);
    const QString bak = path + QStringLiteral(".bak");
    // Once for both writes: the backup lies in the file's folder.
    RemoveStaleTemporaryFiles(QFileInfo(path).absolutePath());
    // The backup is kept only for a write that may go ahead; each copy put
    // in place checks the lock again.
    if (QString lost = lockLost(lock, path); !lost.isEmpty())
        return lost;
    if (QFile::exists(path)) {
        QByteArray previous;
        QString why = ReadFileBytes(path, &previous);
        // The backup is readable by whoever may read the file it keeps (a
        // database the user made private stays private in it), whatever a
        // former backup allowed.
        if (why.isEmpty())
            why = writeWhole(bak, previous, lock, FileAccess::OwnerOnly, QFileInfo(path).permissions());
        if (QString lost = why.isEmpty() ? QString() : lockLost(lock, path); !lost.isEmpty())
            return lost;
        if (!why.isEmpty())
            return QStringLiteral("The previous file could not be kept as %1 (%2); %3 was not changed.")
                .arg(QDir::toNativeSeparators(bak), why, shown);
    }
    if (const QString why = writeWhole(path, bytes, lock); !why.isEmpty()) {
        if (QString lost = lockLost(lock, path); !lost.isEmpty())
            return lost;
        return QStringLiteral("The file %1 could not be written (%2); it was not changed.").arg(shown, why);
    }
    return {};
}

QString ReadFileBytes(const QString &path, QByteArray *bytes)
{
    QFile file;
    if (const QString why = openRegularFile(path, file); !why.isEmpty())
        return QStringLiteral("The file %1 could not be read: %2").arg(QDir::toNativeSeparators(path), why);
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("The file %1 could not be read: %2").arg(QDir::toNativeSeparators(path), file.errorString());
    return {};
}

QStringList splitDelimitedFields(const QString &text)
{
    QStringList fields;
    for (const QString &line : splitLines(text)) {
        qsizetype i = 0;
        const qsizetype n = line.size();
        do {
            while (i < n && line[i] == u' ')
                ++i;
            QString field;
            if (i < n && line[i] == u'"') {
                const qsizetype close = line.indexOf(u'"', i + 1);
                const qsizetype end = close < 0 ? n : close;
                field = line.mid(i + 1, end - i - 1);
                i = close < 0 ? n : close + 1;
                // Whatever follows the closing quote up to the comma is dropped.
                const qsizetype comma = line.indexOf(u',', i);
                i = comma < 0 ? n + 1 : comma + 1;
            } else {
                const qsizetype comma = line.indexOf(u',', i);
                const qsizetype end = comma < 0 ? n : comma;
                field = line.mid(i, end - i).trimmed();
                i = comma < 0 ? n + 1 : comma + 1;
            }
            fields << field;
        } while (i <= n);
    }
    return fields;
}

QString SaveTextToFile(const QString &path, const QString &text)
{
    return WriteFileBytes(path, toWin1252(text + QStringLiteral("\r\n")));
}

bool FileExists(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty())
        return false;
    auto normal = [](const QFileInfo &fi) { return fi.isFile() && !fi.isHidden(); };
    if (!name.contains(u'*') && !name.contains(u'?'))
        return normal(info);
    const QDir dir = info.absoluteDir();
    const QFileInfoList found = dir.entryInfoList({name}, QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &fi : found)
        if (normal(fi))
            return true;
    return false;
}

} // namespace nm
