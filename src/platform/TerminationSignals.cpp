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

} // namespace

TerminationSignals::TerminationSignals(QObject *parent) : QObject(parent)
{
    if (g_writeEnd >= 0 || !makePipe(m_pipe))
        return;
    m_notifier = new QSocketNotifier(m_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readPipe);
    g_writeEnd = m_pipe[1];

    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on (a write of the database among them);
    // the handler stays for the next request.
    action.sa_flags = SA_RESTART;
    m_installed = true;
    for (size_t i = 0; i < kSignals.size(); ++i) {
        // A signal the program was started to ignore ("nohup" ignores
        // SIGHUP) stays ignored.
        if (::sigaction(kSignals[i], nullptr, &m_previous[i]) != 0) {
            m_installed = false;
            continue;
        }
        if (m_previous[i].sa_handler == SIG_IGN)
            continue;
        m_replaced[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
        m_installed = m_replaced[i] && m_installed;
    }
}

TerminationSignals::~TerminationSignals()
{
    if (m_pipe[0] < 0)
        return;
    for (size_t i = 0; i < kSignals.size(); ++i)
        if (m_replaced[i])
            ::sigaction(kSignals[i], &m_previous[i], nullptr);
    g_writeEnd = -1;
    delete m_notifier;
    ::close(m_pipe[0]);
    ::close(m_pipe[1]);
}

void TerminationSignals::readPipe()
{
    unsigned char bytes[64];
    const ssize_t got = ::read(m_pipe[0], bytes, sizeof bytes);
    // Requests that came together are one request.
    if (got > 0)
        Q_EMIT requested(bytes[got - 1]);
}

} // namespace nm
