#pragma once

#include <QObject>

#include <array>
#include <csignal>

class QSocketNotifier;

namespace nm {

// A request to end the program from outside (a shutdown, a closed terminal,
// Ctrl+C: SIGTERM, SIGHUP and SIGINT) becomes a Qt signal in the main thread,
// so that the program ends the way the user ends it and writes what is
// pending, instead of dying with it. The handler only writes one byte to a
// pipe; a notifier on the pipe's other end emits requested(). The handlers
// stay in place while the object lives, so a second request while the first
// is being handled (a save in progress) is one more request, never the
// default action that would end the process mid-write. A signal the program
// was started to ignore (SIGHUP under "nohup") stays ignored. One object at a
// time.
class TerminationSignals final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignals)
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    // The former handlers come back.
    ~TerminationSignals() override;

    // False when the handlers could not be put in place (the system's
    // default then ends the program on these signals, as before).
    bool installed() const { return m_installed; }

    // The signals handled here.
    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

Q_SIGNALS:
    // A termination request came; signalNumber says which.
    void requested(int signalNumber);

private:
    void readPipe();

    std::array<int, 2> m_pipe{-1, -1};
    std::array<struct sigaction, kSignals.size()> m_previous{};
    std::array<bool, kSignals.size()> m_replaced{}; // false for a signal left ignored
    QSocketNotifier *m_notifier = nullptr;
    bool m_installed = false;
};

} // namespace nm
