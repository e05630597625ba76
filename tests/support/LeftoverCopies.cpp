/*
 * Produces abandoned TemporaryCopy files for tests: a forked child makes and writes them, then
 * ends with _exit without any cleanup. The parent records the marker-named files in each target's
 * folder before the fork and compares after the child exits, returning only the new paths.
 */
#include "LeftoverCopies.h"

#include "shell/TextFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <sys/wait.h>
#include <unistd.h>

namespace nm::test {
namespace {

QSet<QString> markedIn(const QString &folder)
{
    // Matches any file whose name contains the marker, hidden and system files included, and
    // returns full paths.
    const QStringList names =
        QDir(folder).entryList({u'*' + TemporaryCopy::marker() + u'*'}, QDir::Files | QDir::Hidden | QDir::System);
    QSet<QString> out;
    for (const QString &name : names)
        out.insert(QDir(folder).filePath(name));
    return out;
}

} // namespace

QStringList leaveTemporaryCopies(const QStringList &targets)
{
    QSet<QString> before;
    for (const QString &target : targets)
        before += markedIn(QFileInfo(target).absolutePath());
    const pid_t child = ::fork();
    if (child < 0)
        return {};
    if (child == 0) {
        // Each copy made and written to, then the process ends without a
        // word: no destructor runs, no copy is put in place or removed.
        for (const QString &target : targets) {
            // The copy is never deleted, and _exit skips destructors and atexit handlers, so each
            // copy stays exactly as an interrupted write leaves it.
            auto *copy = new TemporaryCopy(target);
            if (!copy->isOpen() || copy->file().write("x") != 1 || !copy->file().flush())
                ::_exit(1);
        }
        ::_exit(0);
    }
    int status = 0;
    // A failed wait, a child ended by a signal, or a nonzero exit all make the whole call return
    // empty.
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    QStringList made;
    for (const QString &target : targets)
        for (const QString &path : markedIn(QFileInfo(target).absolutePath()))
            if (!before.contains(path) && !made.contains(path))
                made << path;
    // The count of new files must equal the count of targets; any other number gives an empty
    // list.
    return made.size() == targets.size() ? made : QStringList();
}

} // namespace nm::test
