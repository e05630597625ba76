/*
 * Runs a work function again and again from a zero-interval single-shot timer. Each call gets a
 * deadline of m_sliceMs, until the work reports Done or Failed or the run is stopped. The flags
 * m_running, m_inSlice and m_stopAsked let stop() be called between slices or inside one. Every
 * end goes through finish, which clears the work, updates the button caption and emits ended. An
 * event filter refuses the window's close while the work runs.
 */
#include "ui/widgets/SliceDriver.h"

#include "ui/widgets/Prompts.h"

#include <QCloseEvent>
#include <QLabel>
#include <QWidget>

namespace nm {

SliceDriver::SliceDriver(QObject *parent) : QObject(parent)
{
    // One slice at a time: the next is armed only when the last has returned,
    // so a question asked inside a slice never lets another one start.
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &SliceDriver::runSlice);
}

SliceDriver::~SliceDriver() = default;

void SliceDriver::start(Work work)
{
    // A run still going ends with ended(Stopped) before the new work replaces it.
    if (m_running)
        stop();
    m_work = std::move(work);
    m_stopAsked = false;
    m_done = 0;
    m_total = 0;
    m_running = true;
    showState();
    m_timer.start();
}

void SliceDriver::stop()
{
    if (!m_running)
        return;
    // Inside a slice the work is still running, so stop only sets a flag; runSlice ends the run
    // once the slice returns.
    if (m_inSlice) {
        m_stopAsked = true;
        return;
    }
    m_timer.stop();
    finish(End::Stopped);
}

void SliceDriver::follow(bool run, Work work)
{
    if (!run)
        stop();
    else if (!m_running)
        start(std::move(work));
}

void SliceDriver::setProgress(qint64 done, qint64 total)
{
    m_done = done;
    m_total = total;
}

void SliceDriver::runSlice()
{
    if (!m_running || !m_work)
        return;
    // The copy keeps the running function alive even if finish clears m_work during the slice.
    const Work work = m_work; // the slice may end the run, which lets go of m_work
    m_inSlice = true;
    const Step step = work(QDeadlineTimer(m_sliceMs));
    m_inSlice = false;
    // A run that ended while the slice ran emits neither progress nor a second ended.
    if (!m_running)
        return;
    Q_EMIT progress(m_done, m_total);
    if (!m_running) // stopped by a progress handler: that was the end
        return;
    // A stop asked during the slice wins over the slice's own answer: even a Done slice ends as
    // Stopped.
    if (m_stopAsked)
        finish(End::Stopped);
    else if (step == Step::Done)
        finish(End::Finished);
    else if (step == Step::Failed)
        finish(End::Failed);
    else
        m_timer.start();
}

void SliceDriver::finish(End end)
{
    // m_running is cleared before ended is emitted, so a handler of ended sees an idle driver and
    // may start another run.
    m_running = false;
    m_stopAsked = false;
    m_work = {};
    showState();
    Q_EMIT ended(end);
}

void SliceDriver::showStateOn(QLabel *button, const QString &idleCaption, const QString &runningCaption)
{
    m_button = button;
    m_idleCaption = idleCaption;
    m_runningCaption = runningCaption;
    showState();
}

void SliceDriver::showState()
{
    if (m_button)
        m_button->setText(m_running ? m_runningCaption : m_idleCaption);
}

void SliceDriver::refuseCloseWhileRunning(QWidget *window, const QString &message)
{
    m_refusalMessage = message;
    window->installEventFilter(this);
}

bool SliceDriver::eventFilter(QObject *watched, QEvent *event)
{
    // ignore() keeps the window open, and returning true keeps the close event from reaching it;
    // when nothing runs, closing passes.
    if (event->type() == QEvent::Close && m_running) {
        event->ignore();
        if (!m_refusalMessage.isEmpty())
            Prompts::info(qobject_cast<QWidget *>(watched), m_refusalMessage);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace nm
