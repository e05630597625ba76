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
// pipe; a notifier on the pipe's other end emits requested(). The first
// object puts the handlers and their pipe in place for the rest of the
// process's life: a second request while the first is being handled (a save
// in progress) is one more request, and a request once the object is gone
// (the application tearing down after its event loop) is absorbed, never the
// default action that would end the process mid-write or with the signal
// instead of its own exit code. A signal the program was started to ignore
// (SIGHUP under "nohup") stays ignored. One object at a time reads the
// requests; a later one reads only those that come after it is made.
class TerminationSignals final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TerminationSignals)
public:
    explicit TerminationSignals(QObject *parent = nullptr);
    // Requests from now on are absorbed; the handlers stay.
    ~TerminationSignals() override;

    // False when the handlers could not be put in place (the system's
    // default then ends the program on these signals, as before).
    bool installed() const;

    // The signals handled here.
    static constexpr std::array<int, 3> kSignals = {SIGTERM, SIGHUP, SIGINT};

Q_SIGNALS:
    // A termination request came; signalNumber says which.
    void requested(int signalNumber);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr; // none when another object reads, or no pipe was made
};

} // namespace nm
