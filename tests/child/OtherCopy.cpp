// Another copy of the program on the same folder, for the core tests:
//   other_copy hold <file>
//     takes the file's write lock, prints "held", then reads a line: the
//     milliseconds to go on holding it; then lets it go, prints "released".
//   other_copy add <database> <tag> <count>
//     adds count draws of its own (dated "dd/mm/<tag>") one by one and edits
//     the first draw after each, as a user typing in one copy while another
//     copy does the same; a write refused because the other copy changed the
//     file is made again after reading the file again. Prints "added <n>".
//   other_copy edit <database> <step>
//     puts the draw 1, 2, 3, 4, 5, 6 with bonus 8 as draw 2 and saves, made
//     again after reading the file again as add does, and stops itself
//     (SIGSTOP) once, at one step of that save: "opened" (the lock file is
//     open, not yet locked), "locked" (it is locked), "writing" (the backup
//     is written, the database not yet) or "copying" (half the database's
//     new temporary copy is written). Prints "stopping <step>" just before
//     it stops and "edited" once the draw is in the file.
//   other_copy append <database>
//     adds the draw 1, 2, 3, 4, 5, 6 with bonus 8 of 01/01/01 at the end of
//     the database in place, made again after reading the file again as
//     add does, and stops itself once, when the file is at its end and the
//     draw about to go in. Prints "stopping appending" just before it stops
//     and "appended" once the draw is in the file.
//   other_copy delete <database> <k>
//     deletes draw k and saves the database, as a user of another copy
//     would. Prints "deleted".

#include "DrawFileBuilder.h"

#include "drawdb/DrawModel.h"
#include "shell/ProgramFolder.h"
#include "shell/TextFiles.h"
#include "shell/WriteLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace nm;

namespace {

// Where the edit mode stops itself; it stops once, then goes on as usual.
enum class StopAt { Nowhere, Opened, Locked, Writing, Copying, Appending };
StopAt g_stopAt = StopAt::Nowhere;

void stopHere(const char *step)
{
    g_stopAt = StopAt::Nowhere;
    std::printf("stopping %s\n", step);
    std::fflush(stdout);
    std::raise(SIGSTOP);
}

// The name of the file fd is open on, empty when it has none.
std::string nameOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    return n > 0 ? std::string(target, static_cast<size_t>(n)) : std::string();
}

// True when fd is open on a write lock's file ("<file>.lock").
bool isLockFile(int fd)
{
    const std::string name = nameOf(fd);
    return name.size() > 5 && name.compare(name.size() - 5, 5, ".lock") == 0;
}

// True when fd is open on a database itself, not on a copy of it.
bool isDatabase(int fd)
{
    const std::string name = nameOf(fd);
    return name.size() > 4 && name.compare(name.size() - 4, 4, ".dat") == 0;
}

// True when fd is open on the temporary copy of a database, not of its backup.
bool isDatabaseCopy(int fd)
{
    static const std::string marker = TemporaryCopy::marker().toStdString();
    const std::string name = nameOf(fd);
    return name.find(".dat" + marker) != std::string::npos;
}

} // namespace

// The program's own flock() and fsync() calls come here in this process, so
// that it can stop just where a real copy could be stopped (Ctrl+Z, a
// debugger, a machine that swaps): before it locks the lock file it opened,
// just after it locked it, and in the middle of its write, where the first
// copy of the write is put on the disk. Each then does what the system does.
extern "C" int flock(int fd, int operation) noexcept
{
    if (g_stopAt == StopAt::Opened && isLockFile(fd))
        stopHere("opened");
    const int result = static_cast<int>(::syscall(SYS_flock, fd, operation));
    if (result == 0 && g_stopAt == StopAt::Locked && isLockFile(fd))
        stopHere("locked");
    return result;
}

extern "C" int fsync(int fd)
{
    if (g_stopAt == StopAt::Writing)
        stopHere("writing");
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

// The database's new copy is written in two parts, with a stop between them;
// the file's own writer goes on with the second part, as after any short write.
extern "C" ssize_t write(int fd, const void *buffer, size_t count)
{
    if (g_stopAt == StopAt::Copying && count > 1 && isDatabaseCopy(fd)) {
        const auto half = static_cast<ssize_t>(::syscall(SYS_write, fd, buffer, count / 2));
        if (half > 0)
            stopHere("copying");
        return half;
    }
    return static_cast<ssize_t>(::syscall(SYS_write, fd, buffer, count));
}

// An append in place puts the database at its end just before the draw goes in.
extern "C" off_t lseek(int fd, off_t offset, int whence) noexcept
{
    if (g_stopAt == StopAt::Appending && whence == SEEK_SET && isDatabase(fd))
        stopHere("appending");
    return static_cast<off_t>(::syscall(SYS_lseek, fd, offset, whence));
}

extern "C" off64_t lseek64(int fd, off64_t offset, int whence) noexcept
{
    return lseek(fd, offset, whence);
}

namespace {

int hold(const QString &file)
{
    const WriteLock lock(file);
    if (!lock.isHeld()) {
        std::printf("refused: %s\n", qPrintable(lock.refusal(file)));
        return 1;
    }
    std::printf("held\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    QThread::msleep(static_cast<unsigned long>(std::max(0, std::atoi(line.c_str()))));
    std::printf("released\n");
    return 0;
}

int start(const QString &folder)
{
    std::printf("ready\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    ProgramFolder::setRoot(folder);
    const QString error = ProgramFolder::ensureLayout();
    std::printf("%s\n", error.isEmpty() ? "started" : qPrintable(error));
    return error.isEmpty() ? 0 : 1;
}

// Makes one change again until it is written: after a refusal because the
// other copy changed the file, the file is read again first.
template <class Change> bool untilWritten(DrawModel &model, Change change)
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QString error = change();
        if (error.isEmpty())
            return true;
        if (!model.fileChangedElsewhere()) {
            std::printf("failed: %s\n", qPrintable(error));
            return false;
        }
        if (const QString why = model.reload(); !why.isEmpty()) {
            std::printf("reload failed: %s\n", qPrintable(why));
            return false;
        }
    }
    std::printf("failed: still refused after 1000 attempts\n");
    return false;
}

int add(const QString &database, int tag, int count)
{
    DrawModel model;
    if (const QString error = model.open(database); !error.isEmpty()) {
        std::printf("open: %s\n", qPrintable(error));
        return 1;
    }
    int added = 0;
    for (int i = 0; i < count; ++i) {
        const QString date =
            QStringLiteral("%1/%2/%3").arg(i % 28 + 1, 2, 10, QChar(u'0')).arg(i / 28 + 1, 2, 10, QChar(u'0')).arg(tag, 2, 10, QChar(u'0'));
        const DrawRecord draw = test::makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sat"), date);
        if (!untilWritten(model, [&] { return model.append(draw); }))
            break;
        ++added;
        // An edit of the first draw: the whole file written again from memory.
        const bool edited = untilWritten(model, [&] {
            DrawRecord first = model.draw(1);
            first.BB = QStringLiteral("%1").arg(i % 49 + 1, 2, 10, QChar(u'0'));
            const QString refused = model.replace(1, first);
            return refused.isEmpty() ? model.save() : refused;
        });
        if (!edited)
            break;
    }
    std::printf("added %d\n", added);
    return added == count ? 0 : 1;
}

int edit(const QString &database, const QString &step)
{
    DrawModel model;
    if (const QString error = model.open(database); !error.isEmpty()) {
        std::printf("open: %s\n", qPrintable(error));
        return 1;
    }
    g_stopAt = step == QLatin1String("opened")    ? StopAt::Opened
               : step == QLatin1String("locked")  ? StopAt::Locked
               : step == QLatin1String("copying") ? StopAt::Copying
                                                  : StopAt::Writing;
    const DrawRecord draw = test::makeDraw({1, 2, 3, 4, 5, 6}, 8, QStringLiteral("Sat"), QStringLiteral("01/01/01"));
    const bool edited = untilWritten(model, [&] {
        const QString refused = model.replace(2, draw);
        return refused.isEmpty() ? model.save() : refused;
    });
    if (!edited)
        return 1;
    std::printf("edited\n");
    return 0;
}

int append(const QString &database)
{
    DrawModel model;
    if (const QString error = model.open(database); !error.isEmpty()) {
        std::printf("open: %s\n", qPrintable(error));
        return 1;
    }
    g_stopAt = StopAt::Appending;
    const DrawRecord draw = test::makeDraw({1, 2, 3, 4, 5, 6}, 8, QStringLiteral("Sat"), QStringLiteral("01/01/01"));
    if (!untilWritten(model, [&] { return model.append(draw); }))
        return 1;
    std::printf("appended\n");
    return 0;
}

int deleteDraw(const QString &database, int k)
{
    DrawModel model;
    if (const QString error = model.open(database); !error.isEmpty()) {
        std::printf("open: %s\n", qPrintable(error));
        return 1;
    }
    QString error = model.remove(k);
    if (error.isEmpty())
        error = model.save();
    if (!error.isEmpty()) {
        std::printf("failed: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("deleted\n");
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() == 3 && args[1] == QLatin1String("hold"))
        return hold(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("start"))
        return start(args[2]);
    if (args.size() == 5 && args[1] == QLatin1String("add"))
        return add(args[2], args[3].toInt(), args[4].toInt());
    if (args.size() == 4 && args[1] == QLatin1String("edit"))
        return edit(args[2], args[3]);
    if (args.size() == 3 && args[1] == QLatin1String("append"))
        return append(args[2]);
    if (args.size() == 4 && args[1] == QLatin1String("delete"))
        return deleteDraw(args[2], args[3].toInt());
    std::printf("usage: other_copy hold <file> | start <folder> | add <database> <tag> <count> | edit <database> "
                "opened|locked|writing|copying | append <database> | delete <database> <k>\n");
    return 64;
}
