#pragma once

#include <QString>

#include <chrono>

namespace nm {

// Held by a copy of the program from the moment it checks that a file is
// still what it read until its write of that file is done, so that another
// copy, which takes the same lock before its own check, cannot write in
// between.
//
// The lock is a lock of the system on a file beside the one written, named
// after it with ".lock" ("UK.dat.lock"). The lock file is made empty the
// first time a copy writes the file, with the permissions any new file gets,
// so that a copy run by another user of a shared folder can lock it too; it is
// then left in place for good. The program never writes to it, never empties
// it and never removes it: what it holds and how old it is mean nothing, and
// a file of the user's that happens to have its name simply serves as the
// lock and stays as it is. The system lets the lock go when its holder closes
// it or ends, however it ends, and not before: a copy that is stopped or slow
// (suspended, swapped out, on a slow network disk) keeps its lock for as long
// as it lives, and one that was killed holds nothing. Nothing at the lock
// file's place is ever opened in a way that could wait (a named pipe) or
// follow a link. Something there that is no plain file (a folder, a link, a
// named pipe, a device) is never locked nor removed: the write is refused
// with a message that names it and says to remove it.
class WriteLock final {
public:
    // Waits up to the write-lock wait for another copy's write to end.
    explicit WriteLock(const QString &path);
    // Closes the lock file, which lets the lock go; the file stays.
    ~WriteLock();
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

    bool isHeld() const { return m_fd >= 0; }
    // Why the write may not go ahead, naming the file as `what` ("the
    // database UK.dat"); empty when it may. It may not while another copy
    // holds the lock, nor when the lock file cannot be made, opened or
    // locked, nor when something that is no plain file stands in its place.
    // A lock file that cannot be made for a reason the write itself meets (a
    // full disk, a missing folder) lets the write go ahead without it: that
    // write names the cause in its own words.
    QString refusal(const QString &what) const;
    // Why a write under this lock must not put its file in place, naming
    // the file as `what`; empty when it may. It may not once the lock
    // file's name no longer names the very file locked (another program
    // removed it, or put another file, a link or anything else there):
    // another copy could have made a new lock file, taken it and written
    // meanwhile. Asked at the last moment before the new file takes its
    // name, and before bytes go into a file in place. A write that holds
    // no lock (refusal() let it go without one) has nothing to lose.
    QString lost(const QString &what) const;

    // The lock file of a file.
    static QString lockPath(const QString &path);

private:
    enum class State { Held, Busy, InTheWay, NotMade, NotOpened, NotLocked, WriteWithoutLock };
    // One attempt at taking the lock; false when it is to be tried again.
    bool tryOnce();

    QString m_lockFile;
    int m_fd = -1;
    State m_state = State::Busy;
    QString m_detail;        // what stands in the way, or the system's words
    bool m_mayRemove = false; // the lock file is one the user may remove to let the write go
};

// How long a write waits for another copy's write to end. Tests set a shorter
// wait; the previous one is returned.
std::chrono::milliseconds writeLockWait();
std::chrono::milliseconds setWriteLockWait(std::chrono::milliseconds wait);

} // namespace nm
