#pragma once

#include <QString>

#include <atomic>
#include <chrono>
#include <thread>

namespace nm::test {

// A named pipe (FIFO) made at a path for as long as the object lives, for
// tests that the program refuses one without waiting on it. Nothing ever
// writes to it, so a reader that opens it waits in open() for good: should
// one do so, the pipe's watchdog opens it for writing once `patience` has
// passed and so lets that reader go (it then reads an empty file), and
// readerWaited() says so. A hang thus ends and fails the test instead of
// blocking it.
class NamedPipe {
public:
    explicit NamedPipe(QString path, std::chrono::milliseconds patience = std::chrono::seconds(10));
    ~NamedPipe(); // stops the watchdog and removes the pipe
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    // False when no pipe could be made here (the test should then skip).
    bool made() const { return m_made; }
    const QString &path() const { return m_path; }
    // True once a reader was found waiting on the pipe and let go.
    bool readerWaited() const { return m_readerWaited; }

private:
    void watch(std::chrono::milliseconds patience);

    QString m_path;
    bool m_made = false;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_readerWaited{false};
    std::thread m_watchdog;
};

} // namespace nm::test
