#pragma once

#include <QByteArray>
#include <QString>

#include <sys/resource.h>

namespace nm::test {

// While it lives, no file this process writes may grow past the given number
// of bytes: a write that would is cut short (or fails) as on a full disk. The
// signal such a write raises is left as the program's start sets it (every
// test process that links this starts the same way), so a test sees what a
// user under "ulimit -f" sees.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool active() const { return m_active; }

private:
    rlimit m_previous{};
    bool m_active = false;
};

} // namespace nm::test
