#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QWidget;

namespace nm {

// Runs long work one slice at a time from the event loop, so the window stays
// responsive and repaints once per slice; nothing spins the event loop by hand. The work is a
// function that does what fits before the deadline and says whether more is
// left; the core object behind it keeps its own cursor.
//
//     m_driver.showStateOn(Command14, "Generate Report", "Stop Report");   // the caption is a view of the state
//     m_driver.refuseCloseWhileRunning(this);            // the window stays while it runs
//     connect(&m_driver, &SliceDriver::progress, this, &Win::showProgress);   // once per slice
//     connect(&m_driver, &SliceDriver::ended, this, &Win::scanEnded);
//     m_driver.start([this](const QDeadlineTimer &deadline) {
//         switch (m_scanner.step(deadline)) { ... }
//         m_driver.setProgress(done, total);
//         return more ? SliceDriver::Step::More : SliceDriver::Step::Done;
//     });
//     ... m_driver.stop();   // the Stop button
//
// A slice may ask the user something (a message box): no other slice starts
// until it returns. Transfers do not run here: they run on a worker thread of
// their own (FtpTransfers) and report through its signals.
class SliceDriver final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SliceDriver)
public:
    // What a slice says when it returns.
    enum class Step { More, Done, Failed };
    // How a run ended.
    enum class End { Finished, Stopped, Failed };
    Q_ENUM(End)
    using Work = std::function<Step(const QDeadlineTimer &deadline)>;

    // A slice takes this long at most before the window repaints.
    static constexpr int kSliceMilliseconds = 8;

    explicit SliceDriver(QObject *parent = nullptr);
    ~SliceDriver() override;

    // Starts running the work, one slice per turn of the event loop, until a
    // slice says Done or Failed or stop() is called. A run still going is
    // stopped first.
    void start(Work work);
    // Ends the run: no further slice starts. Between slices the run ends at
    // once (ended(Stopped) before this returns); asked from inside a slice,
    // it ends when that slice returns.
    void stop();
    // For work whose running is held elsewhere (a session's scan): starts it
    // when `run` says it runs and no run is going, ends the run (as stop()
    // does) when `run` says it does not; nothing else. The owner then asks
    // the state it holds, not the driver, whether the work runs.
    void follow(bool run, Work work);
    bool isRunning() const { return m_running; }

    // How far the work is; progress() carries it after every slice.
    void setProgress(qint64 done, qint64 total);
    qint64 done() const { return m_done; }
    qint64 total() const { return m_total; }

    void setSliceMilliseconds(int milliseconds) { m_sliceMs = milliseconds; }

    // Shows the state on a button: the idle caption while nothing runs, the
    // running caption while the work runs.
    void showStateOn(QLabel *button, const QString &idleCaption, const QString &runningCaption);
    // The window refuses to close while the work runs; with a message, the
    // refusal says so in an OK box ("Please wait for scan to complete").
    void refuseCloseWhileRunning(QWidget *window, const QString &message = {});

Q_SIGNALS:
    // After every slice (and as a worker reports): the window repaints here.
    void progress(qint64 done, qint64 total);
    void ended(nm::SliceDriver::End end);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runSlice();
    void finish(End end);
    void showState();

    Work m_work;
    QTimer m_timer;
    bool m_running = false;
    bool m_inSlice = false;
    bool m_stopAsked = false;
    qint64 m_done = 0;
    qint64 m_total = 0;
    int m_sliceMs = kSliceMilliseconds;
    QPointer<QLabel> m_button;
    QString m_idleCaption;
    QString m_runningCaption;
    QString m_refusalMessage;
};

} // namespace nm
