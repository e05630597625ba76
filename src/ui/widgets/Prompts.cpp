/*
 * Every message, input and file box goes through showBox. It shows the real dialog or, in test
 * mode, records the box in State and takes a queued answer. Around each box QuestionHold holds the
 * parent and all its ancestors: a deferred deletion of any of them is swallowed and remembered,
 * then posted again once the last box over it has closed. Windows whose deletion was held stay
 * marked as closed. Later boxes from them return their fallback at once, and closedDuringQuestion
 * tells their handlers to stop.
 */
#include "ui/widgets/Prompts.h"

#include "shell/SettingsKeys.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileDialog>
#include <QHash>
#include <QInputDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QQueue>
#include <QWidget>

#include <utility>

namespace nm::Prompts {
namespace {

// Holds the test switch, the queues of answers, inputs and file names taken in order, the record
// of shown boxes and the one-shot action run while the next box is open; setTestMode replaces all
// of it at once.
struct State {
    bool testMode = false;
    QQueue<Answer> answers;
    QQueue<QString> inputs;
    QQueue<QString> fileNames;
    QList<Shown> shown;
    std::function<void()> whileShown;
};

State &state()
{
    static State s;
    return s;
}

QString titleOr(const QString &title)
{
    return title.isEmpty() ? defaultTitle() : title;
}

// Keeps the windows around an open box alive: a deferred deletion of any of
// them (a window closed, or its frame) waits until the last box over it has
// gone, and is then asked for again. Windows closed meanwhile are remembered
// as closed, so that they ask nothing more.
class QuestionHold final : public QObject {
public:
    static QuestionHold &instance()
    {
        // Allocated once and never deleted, so it outlives every window it filters, even at exit.
        static auto *hold = new QuestionHold;
        return *hold;
    }

    // Holds the parent and every object around it; returns what was held.
    QList<QPointer<QObject>> hold(QWidget *parent)
    {
        QList<QPointer<QObject>> chain;
        for (QObject *o = parent; o; o = o->parent()) {
            // operator[] creates an entry with count 0 on first sight. Nested boxes over the same
            // object only raise the count, so the filter and the destroyed connection are
            // installed once per object.
            Held &held = m_held[o];
            if (held.count++ == 0) {
                o->installEventFilter(this);
                // An object destroyed outright loses its entry here, so release finds nothing for
                // it; its QPointer in the chain is null by then anyway.
                held.destroyed = connect(o, &QObject::destroyed, this, [this, o] { m_held.remove(o); });
            }
            // The chain keeps QPointers so release can skip objects destroyed while the box was
            // open.
            chain << o;
        }
        return chain;
    }

    void release(const QList<QPointer<QObject>> &chain)
    {
        for (const QPointer<QObject> &o : chain) {
            if (!o)
                continue;
            const auto it = m_held.find(o.data());
            // Only the release that brings the count to zero lets go; while an outer box over the
            // same object is open, it stays held.
            if (it == m_held.end() || --it->count > 0)
                continue;
            // The flag is read before erase, which invalidates the iterator.
            const bool deleteAsked = it->deleteAsked;
            disconnect(it->destroyed);
            m_held.erase(it);
            o->removeEventFilter(this);
            if (deleteAsked) {
                // Qt drops a second deletion request while the object has
                // events waiting; they no longer matter to a closed window.
                QCoreApplication::removePostedEvents(o.data());
                // A fresh deferred deletion stands in for the one the filter swallowed, and it now
                // passes the removed filter.
                QCoreApplication::postEvent(o.data(), new QDeferredDeleteEvent);
            }
        }
    }

    bool closed(const QObject *window)
    {
        // Drops the entries of windows already deleted, so the list keeps only live windows that
        // were closed.
        m_closed.removeAll(QPointer<QObject>());
        // A window counts as closed when it or any ancestor is listed, so a subwindow inside a
        // closed frame asks nothing more either.
        for (const QObject *o = window; o; o = o->parent())
            for (const QPointer<QObject> &c : std::as_const(m_closed))
                if (c.data() == o)
                    return true;
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only deferred deletion is intercepted: while any box holds the object, the event is
        // eaten, and deleteAsked makes release post it again.
        if (event->type() == QEvent::DeferredDelete) {
            const auto it = m_held.find(watched);
            if (it != m_held.end() && it->count > 0) {
                it->deleteAsked = true;
                m_closed << QPointer<QObject>(watched);
                return true;
            }
        }
        return false;
    }

private:
    struct Held {
        // count is the number of boxes open over the object; destroyed is the connection that
        // forgets the object if it dies some other way.
        int count = 0;
        bool deleteAsked = false;
        QMetaObject::Connection destroyed;
    };
    QHash<QObject *, Held> m_held;
    QList<QPointer<QObject>> m_closed;
};

// Shows one box (or, in test mode, records it and takes the queued answer)
// with its window held. A window closed during an earlier box shows nothing
// and gets the fallback.
// An input box answers in test mode from the queued inputs (testAnswer).
Answer showBox(QWidget *parent, const QString &title, const QString &text, Answer fallback,
               const std::function<Answer()> &real, const std::function<Answer()> &testAnswer = {},
               bool noByDefault = false)
{
    QuestionHold &hold = QuestionHold::instance();
    // A window closed during an earlier box gets the fallback, and no box is shown or recorded.
    if (parent && hold.closed(parent))
        return fallback;
    // Held for the whole dialog, including its nested event loop, and released on every path
    // before returning.
    const QList<QPointer<QObject>> chain = hold.hold(parent);
    Answer answer = fallback;
    if (state().testMode) {
        // Recorded with the resolved title, so tests see the default title when none was given.
        state().shown.append(Shown{titleOr(title), text, noByDefault});
        if (testAnswer)
            answer = testAnswer();
        else if (!state().answers.isEmpty())
            answer = state().answers.dequeue();
        // std::exchange empties whileShown before running it, so the action runs once even if it
        // opens a box itself.
        if (auto action = std::exchange(state().whileShown, {}))
            action();
    } else {
        answer = real();
    }
    // A held deletion may be posted again here. It runs only once control is back in the event
    // loop, so the caller can still use its members after the answer.
    hold.release(chain);
    return answer;
}

} // namespace

QString defaultTitle()
{
    return kAppTitle;
}

void info(QWidget *parent, const QString &text, const QString &title)
{
    // The lambdas capture by reference; showBox calls them before it returns.
    showBox(parent, title, text, Answer::Ok, [&] {
        QMessageBox::information(parent, titleOr(title), text);
        return Answer::Ok;
    });
}

void warning(QWidget *parent, const QString &text, const QString &title)
{
    showBox(parent, title, text, Answer::Ok, [&] {
        QMessageBox::warning(parent, titleOr(title), text);
        return Answer::Ok;
    });
}

void critical(QWidget *parent, const QString &text, const QString &title)
{
    showBox(parent, title, text, Answer::Ok, [&] {
        QMessageBox::critical(parent, titleOr(title), text);
        return Answer::Ok;
    });
}

bool retryCancel(QWidget *parent, const QString &text, const QString &title)
{
    // With Cancel as the fallback, a closed window or a test with no queued answer gives false.
    return showBox(parent, title, text, Answer::Cancel, [&] {
               QMessageBox box(QMessageBox::NoIcon, titleOr(title), text, QMessageBox::Retry | QMessageBox::Cancel,
                               parent);
               box.setDefaultButton(QMessageBox::Retry);
               return box.exec() == QMessageBox::Retry ? Answer::Retry : Answer::Cancel;
           })
           == Answer::Retry;
}

bool ask(QWidget *parent, const QString &text, const QString &title, bool noByDefault)
{
    // noByDefault is recorded as well, so a test can check which button was the default.
    return showBox(
               parent, title, text, Answer::No,
               [&] {
                   const QMessageBox::StandardButton reply =
                       QMessageBox::question(parent, titleOr(title), text, QMessageBox::Yes | QMessageBox::No,
                                             noByDefault ? QMessageBox::No : QMessageBox::Yes);
                   return reply == QMessageBox::Yes ? Answer::Yes : Answer::No;
               },
               {}, noByDefault)
           == Answer::Yes;
}

Answer askYesNoCancel(QWidget *parent, const QString &text, const QString &title)
{
    return showBox(parent, title, text, Answer::Cancel, [&] {
        // Any reply other than Yes or No counts as Cancel.
        switch (QMessageBox::question(parent, titleOr(title), text,
                                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel)) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        default: return Answer::Cancel;
        }
    });
}

bool okCancel(QWidget *parent, const QString &text, const QString &title)
{
    return showBox(parent, title, text, Answer::Cancel, [&] {
               return QMessageBox::question(parent, titleOr(title), text, QMessageBox::Ok | QMessageBox::Cancel,
                                            QMessageBox::Cancel)
                              == QMessageBox::Ok
                          ? Answer::Ok
                          : Answer::Cancel;
           })
           == Answer::Ok;
}

QString input(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultText, bool *ok)
{
    QString text;
    bool accepted = false;
    // In test mode the answer comes from the input queue, not the answer queue; an empty queue
    // cancels.
    showBox(
        parent, title, prompt, Answer::Cancel,
        [&] {
            text = QInputDialog::getText(parent, titleOr(title), prompt, QLineEdit::Normal, defaultText, &accepted);
            return accepted ? Answer::Ok : Answer::Cancel;
        },
        [&] {
            accepted = !state().inputs.isEmpty();
            if (accepted)
                text = state().inputs.dequeue();
            return accepted ? Answer::Ok : Answer::Cancel;
        });
    if (ok)
        *ok = accepted;
    // A cancelled box gives the empty text, whatever text was gathered.
    return accepted ? text : QString();
}

QString saveFileName(QWidget *parent, const QString &title, const QString &suggestedPath, const QString &filter)
{
    // The box shows the suggested path as its text.
    QString path;
    showBox(
        parent, title, suggestedPath, Answer::Cancel,
        [&] {
            path = QFileDialog::getSaveFileName(parent, titleOr(title), suggestedPath, filter);
            // An empty path counts as cancelled, from the real chooser and from the queue alike.
            return path.isEmpty() ? Answer::Cancel : Answer::Ok;
        },
        [&] {
            path = state().fileNames.isEmpty() ? QString() : state().fileNames.dequeue();
            return path.isEmpty() ? Answer::Cancel : Answer::Ok;
        });
    return path;
}

bool closedDuringQuestion(const QWidget *window)
{
    return window && QuestionHold::instance().closed(window);
}

void setTestMode(bool on)
{
    // Resetting the whole State drops queued answers and records left by an earlier test, whether
    // the mode is turned on or off.
    state() = State{};
    state().testMode = on;
}

bool testMode() { return state().testMode; }
void setNextAnswer(Answer answer) { state().answers.enqueue(answer); }
void setNextInput(const QString &text) { state().inputs.enqueue(text); }
void setNextFileName(const QString &path) { state().fileNames.enqueue(path); }
void setWhileNextShown(std::function<void()> action) { state().whileShown = std::move(action); }
QList<Shown> shown() { return state().shown; }
// With nothing recorded, a default Shown with empty title and text is returned.
Shown lastShown() { return state().shown.isEmpty() ? Shown{} : state().shown.last(); }
void clearShown() { state().shown.clear(); }

} // namespace nm::Prompts
