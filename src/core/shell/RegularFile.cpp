/*
 * Opens a file for reading only when it is a regular file, and puts into words why when it is not.
 * notRegularFile checks the path with stat, which follows links. openRegularFile calls it first;
 * on Unix it then opens without waiting, checks the descriptor again with fstat and hands it to
 * the QFile. A path that changes between the two checks is still refused.
 */
#include "shell/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace nm {

namespace {

#ifdef Q_OS_UNIX
// stat follows links, so a link never gets here; fileKindOf names any other kind it has a word
// for.
QString kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QStringLiteral("it is a folder, not a file");
    const QString kind = fileKindOf(mode);
    return kind.isEmpty() ? QStringLiteral("it is not a regular file")
                          : QStringLiteral("it is %1, not a regular file").arg(kind);
}
#endif

} // namespace

#ifdef Q_OS_UNIX
QString fileKindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe (FIFO)");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return {};
}
#endif

QString notRegularFile(const QString &path)
{
#ifdef Q_OS_UNIX
    struct stat st {};
    // A path that names nothing, or a link to nothing, gives the empty text; opening it then
    // reports the system's error.
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return kindOf(st.st_mode);
#else
    const QFileInfo info(path);
    if (!info.exists() || info.isFile())
        return {};
    return info.isDir() ? QStringLiteral("it is a folder, not a file") : QStringLiteral("it is not a regular file");
#endif
}

QString danglingLink(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows the link, so only a link whose target is missing passes.
    if (path.isEmpty() || !info.isSymLink() || info.exists())
        return {};
    return QStringLiteral("it is a link to %1, a file that does not exist")
        .arg(QDir::toNativeSeparators(info.symLinkTarget()));
}

QString openRegularFile(const QString &path, QFile &file)
{
    if (QString kind = notRegularFile(path); !kind.isEmpty())
        return kind;
#ifdef Q_OS_UNIX
    // Looked at again on the open file: the path may have become a pipe since
    // the look above, and without O_NONBLOCK the open would wait on it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    struct stat st {};
    QString why = ::fstat(fd, &st) != 0 ? qt_error_string(errno) : kindOf(st.st_mode);
    // Reads of a regular file never wait; the flag goes all the same, so the
    // file reads as any other.
    if (why.isEmpty() && ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        why = qt_error_string(errno);
    if (why.isEmpty() && !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        why = file.errorString();
    // After any failure the descriptor is closed here. Once the open succeeds, AutoCloseHandle
    // makes the QFile close it.
    if (!why.isEmpty())
        ::close(fd);
    return why;
#else
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return file.errorString();
    return {};
#endif
}

} // namespace nm
