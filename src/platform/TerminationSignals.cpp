#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace nm {
namespace {

// The write end of the pipe, read by the handler: only an int, so that the
// handler touches nothing but it and write().
volatile sig_atomic_t g_writeEnd = -1;

// The pipe's read end, made with the handlers by the first object and kept,
// like them, until the process ends.
int g_readEnd = -1;
bool g_handlersInstalled = false;
// An object reads the pipe.
bool g_read = false;

void onTerminationSignal(int signalNumber)
{
    const int saved = errno;
    const int fd = g_writeEnd;
    if (fd >= 0) {
        const unsigned char byte = static_cast<unsigned char>(signalNumber);
        // A full pipe already holds requests enough: the byte may be dropped.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = saved;
}

bool makePipe(std::array<int, 2> &ends)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return false;
    for (const int fd : fds) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    ends = {fds[0], fds[1]};
    return true;
}

// Puts the handler in place of each signal's default. A signal the program
// was started to ignore ("nohup" ignores SIGHUP) stays ignored. False when a
// handler could not be put in place.
bool installHandlers()
{
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on (a write of the database among them);
    // the handler stays for the next request.
    action.sa_flags = SA_RESTART;
    bool all = true;
    for (const int signalNumber : TerminationSignals::kSignals) {
        struct sigaction previous {};
        if (::sigaction(signalNumber, nullptr, &previous) != 0) {
            all = false;
            continue;
        }
        if (previous.sa_handler == SIG_IGN)
            continue;
        all = ::sigaction(signalNumber, &action, nullptr) == 0 && all;
    }
    return all;
}

// Drops what the pipe holds.
void drain(int fd)
{
    unsigned char bytes[64];
    while (::read(fd, bytes, sizeof bytes) > 0) {
    }
}

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (g_read)
        return;
    if (g_readEnd < 0) {
        std::array<int, 2> ends{-1, -1};
        if (!makePipe(ends))
            return;
        g_readEnd = ends[0];
        g_writeEnd = ends[1];
        g_handlersInstalled = installHandlers();
    } else {
        // Requests that came while no object read them were absorbed.
        drain(g_readEnd);
    }
    g_read = true;
    m_notifier = new QSocketNotifier(g_readEnd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier)
        return;
    delete m_notifier;
    g_read = false;
}

bool TerminationSignals::installed() const
{
    return m_notifier && g_handlersInstalled;
}

void TerminationSignals::readPipe()
{
    unsigned char bytes[64];
    const ssize_t got = ::read(g_readEnd, bytes, sizeof bytes);
    // Requests that came together are one request.
    if (got > 0)
        Q_EMIT requested(bytes[got - 1]);
}

} // namespace nm
