#include "ui/widgets/Prompts.h"

#include "shell/SettingsKeys.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QList>
#include <QMessageBox>
#include <QQueue>

namespace nm::Prompts {
namespace {

struct State {
    bool testMode = false;
    QQueue<Answer> answers;
    QQueue<QString> inputs;
    QQueue<QString> fileNames;
    QList<Shown> shown;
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

Answer record(const QString &title, const QString &text, Answer fallback)
{
    state().shown.append(Shown{titleOr(title), text});
    return state().answers.isEmpty() ? fallback : state().answers.dequeue();
}

} // namespace

QString defaultTitle()
{
    return kAppTitle;
}

void info(QWidget *parent, const QString &text, const QString &title)
{
    if (state().testMode) {
        record(title, text, Answer::Ok);
        return;
    }
    QMessageBox::information(parent, titleOr(title), text);
}

void warning(QWidget *parent, const QString &text, const QString &title)
{
    if (state().testMode) {
        record(title, text, Answer::Ok);
        return;
    }
    QMessageBox::warning(parent, titleOr(title), text);
}

void critical(QWidget *parent, const QString &text, const QString &title)
{
    if (state().testMode) {
        record(title, text, Answer::Ok);
        return;
    }
    QMessageBox::critical(parent, titleOr(title), text);
}

bool retryCancel(QWidget *parent, const QString &text, const QString &title)
{
    if (state().testMode)
        return record(title, text, Answer::Cancel) == Answer::Retry;
    QMessageBox box(QMessageBox::NoIcon, titleOr(title), text, QMessageBox::Retry | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Retry);
    return box.exec() == QMessageBox::Retry;
}

bool ask(QWidget *parent, const QString &text, const QString &title)
{
    if (state().testMode)
        return record(title, text, Answer::No) == Answer::Yes;
    return QMessageBox::question(parent, titleOr(title), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

bool okCancel(QWidget *parent, const QString &text, const QString &title)
{
    if (state().testMode)
        return record(title, text, Answer::Cancel) == Answer::Ok;
    return QMessageBox::question(parent, titleOr(title), text, QMessageBox::Ok | QMessageBox::Cancel,
                                 QMessageBox::Cancel)
           == QMessageBox::Ok;
}

QString input(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultText, bool *ok)
{
    if (state().testMode) {
        state().shown.append(Shown{titleOr(title), prompt});
        const bool have = !state().inputs.isEmpty();
        if (ok)
            *ok = have;
        return have ? state().inputs.dequeue() : QString();
    }
    bool accepted = false;
    const QString text = QInputDialog::getText(parent, titleOr(title), prompt, QLineEdit::Normal, defaultText, &accepted);
    if (ok)
        *ok = accepted;
    return accepted ? text : QString();
}

QString saveFileName(QWidget *parent, const QString &title, const QString &suggestedPath, const QString &filter)
{
    if (state().testMode) {
        state().shown.append(Shown{titleOr(title), suggestedPath});
        return state().fileNames.isEmpty() ? QString() : state().fileNames.dequeue();
    }
    return QFileDialog::getSaveFileName(parent, titleOr(title), suggestedPath, filter);
}

void setTestMode(bool on)
{
    state() = State{};
    state().testMode = on;
}

bool testMode() { return state().testMode; }
void setNextAnswer(Answer answer) { state().answers.enqueue(answer); }
void setNextInput(const QString &text) { state().inputs.enqueue(text); }
void setNextFileName(const QString &path) { state().fileNames.enqueue(path); }
QList<Shown> shown() { return state().shown; }
Shown lastShown() { return state().shown.isEmpty() ? Shown{} : state().shown.last(); }
void clearShown() { state().shown.clear(); }

} // namespace nm::Prompts
