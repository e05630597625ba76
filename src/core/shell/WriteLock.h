#pragma once

#include <QLockFile>
#include <QString>

#include <chrono>
#include <functional>

namespace nm {

// Held by a copy of the program from the moment it checks that a file is
// still what it read until its write of that file is done, so that another
// copy, which takes the same lock before its own check, cannot write in
// between. The lock is a small file beside the one written ("UK.dat.lock")
// naming the process that holds it; it goes when the write is done. One left
// behind by a copy that ended without removing it (killed, crashed) is taken
// over at once when the process it names no longer runs, and in any case once
// it is kStaleWriteLockTime old: no write holds it for that long. So is an
// empty one (a copy ended between making it and filling it in) once no
// running process holds it. A lock that goes while it is looked at leaves the
// place free: the lock is tried again. Something at the lock file's place
// that no copy makes (a folder, a link, a file holding anything but a lock)
// is never waited for nor removed: the write is refused with a message that
// names it and says to remove it.
class WriteLock final {
public:
    // Waits up to the write-lock wait for another copy's write to end.
    explicit WriteLock(const QString &path);
    WriteLock(const WriteLock &) = delete;
    WriteLock &operator=(const WriteLock &) = delete;

    bool isHeld() const { return m_held; }
    // Why the write may not go ahead, naming the file as `what` ("the
    // database UK.dat"); empty when it may. It may not while another copy
    // holds the lock, nor when the folder lets no lock file be made, nor when
    // something that is no lock stands in its place. A lock
    // file that fails for another reason (a full disk, a file-size limit, a
    // missing folder) lets the write go ahead without it: that write meets
    // the same cause and names it in its own words.
    QString refusal(const QString &what) const;

    // The lock file of a file.
    static QString lockPath(const QString &path);

private:
    QLockFile m_lock;
    bool m_held = false;
    QString m_inTheWay; // what stands at the lock file's place, when it is no lock
};

inline constexpr std::chrono::milliseconds kStaleWriteLockTime{30000};
// How long a write waits for another copy's write to end. Tests set a shorter
// wait; the previous one is returned.
std::chrono::milliseconds writeLockWait();
std::chrono::milliseconds setWriteLockWait(std::chrono::milliseconds wait);
// Called with the lock file's path each time a write has seen a plain file
// there, just before it reads it: the moment at which another copy may end
// its write and remove its lock. Tests set it to make that happen there; the
// previous one is returned.
std::function<void(const QString &)> setLockSeenCall(std::function<void(const QString &)> call);

} // namespace nm
