#include "NamedPipe.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nm::test {

NamedPipe::NamedPipe(QString path, std::chrono::milliseconds patience) : m_path(std::move(path))
{
    m_made = ::mkfifo(QFile::encodeName(m_path).constData(), 0600) == 0;
    if (m_made)
        m_watchdog = std::thread([this, patience] { watch(patience); });
}

NamedPipe::~NamedPipe()
{
    m_stop = true;
    if (m_watchdog.joinable())
        m_watchdog.join();
    if (m_made)
        ::unlink(QFile::encodeName(m_path).constData());
}

void NamedPipe::watch(std::chrono::milliseconds patience)
{
    using namespace std::chrono;
    const QByteArray native = QFile::encodeName(m_path);
    const milliseconds step(20);
    milliseconds waited(0);
    while (!m_stop) {
        std::this_thread::sleep_for(step);
        waited += step;
        if (waited < patience)
            continue;
        // Opening for writing without waiting works only while a reader has
        // the pipe open: one that is waiting in open() for a writer. Closing
        // at once gives that reader the end of the file.
        const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            m_readerWaited = true;
        }
        waited = milliseconds(0);
    }
}

} // namespace nm::test
