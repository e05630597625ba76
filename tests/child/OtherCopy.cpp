// Another copy of the program on the same folder, for the core tests:
//   other_copy hold <file>
//     takes the file's write lock, prints "held", then reads a line: the
//     milliseconds to go on holding it; then lets it go, prints "released".
//   other_copy add <database> <tag> <count>
//     adds count draws of its own (dated "dd/mm/<tag>") one by one and edits
//     the first draw after each, as a user typing in one copy while another
//     copy does the same; a write refused because the other copy changed the
//     file is made again after reading the file again. Prints "added <n>".
//   other_copy delete <database> <k>
//     deletes draw k and saves the database, as a user of another copy
//     would. Prints "deleted".

#include "DrawFileBuilder.h"

#include "drawdb/DrawModel.h"
#include "shell/ProgramFolder.h"
#include "shell/WriteLock.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace nm;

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

int holdUnfilled(const QString &file)
{
    const QByteArray lock = QFile::encodeName(WriteLock::lockPath(file));
    const int fd = ::open(lock.constData(), O_RDWR | O_CREAT | O_EXCL, 0666);
    if (fd < 0 || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        std::printf("refused\n");
        return 1;
    }
    const timespec minuteAgo{::time(nullptr) - 60, 0};
    const timespec times[2] = {minuteAgo, minuteAgo};
    ::futimens(fd, times);
    std::printf("held\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    QThread::msleep(static_cast<unsigned long>(std::max(0, std::atoi(line.c_str()))));
    ::unlink(lock.constData());
    ::close(fd);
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
    if (args.size() == 3 && args[1] == QLatin1String("hold-unfilled"))
        return holdUnfilled(args[2]);
    if (args.size() == 3 && args[1] == QLatin1String("start"))
        return start(args[2]);
    if (args.size() == 5 && args[1] == QLatin1String("add"))
        return add(args[2], args[3].toInt(), args[4].toInt());
    if (args.size() == 4 && args[1] == QLatin1String("delete"))
        return deleteDraw(args[2], args[3].toInt());
    std::printf("usage: other_copy hold <file> | hold-unfilled <file> | start <folder> | add <database> <tag> <count> "
                "| delete <database> <k>\n");
    return 64;
}
