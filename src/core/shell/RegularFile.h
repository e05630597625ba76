#pragma once

#include <QString>

#ifdef Q_OS_UNIX
#include <sys/types.h>
#endif

class QFile;

namespace nm {

// Every file the program reads from the user's folders goes through here, so
// that only regular files are opened. A named pipe waits in open() until
// something writes to it, and a device may never end: either would hang the
// program. Such a path is refused before it is opened, with a reason that
// names what it is.

// What the path names when it is not a regular file, as the end of a
// sentence ("it is a named pipe (FIFO), not a regular file"); empty for a
// regular file (or a link to one) and for a path that names nothing.
QString notRegularFile(const QString &path);

#ifdef Q_OS_UNIX
// What a file of this kind (the st_mode of stat()) is, in words that follow
// "it is": "a folder", "a named pipe (FIFO)", "a device", "a socket"; empty
// for a regular file and for a kind without a word here (a link).
QString fileKindOf(mode_t mode);
#endif

// When path is a link to something that does not exist (which makes a new
// file there impossible without following it), says so as the end of a
// sentence naming the link's target ("it is a link to /x/y, a file that does
// not exist"); empty otherwise.
QString danglingLink(const QString &path);

// Opens the regular file at path for reading into file, which must not be
// open. Empty on success, else why not: what notRegularFile says, or what the
// system said. The file then reads as usual but holds no name of its own:
// name the file by its path in messages.
QString openRegularFile(const QString &path, QFile &file);

} // namespace nm
