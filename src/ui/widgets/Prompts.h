#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace nm {

// Message boxes and input boxes go through here, so a test can answer the
// next question without a real dialog blocking.
namespace Prompts {

enum class Answer { Ok, Yes, No, Cancel, Retry };

// An OK box; the title defaults to the application title.
void info(QWidget *parent, const QString &text, const QString &title = {});
void warning(QWidget *parent, const QString &text, const QString &title = {});
// An OK box with the critical icon.
void critical(QWidget *parent, const QString &text, const QString &title = {});
// A Yes/No question; true on Yes. Return answers Yes, unless noByDefault.
bool ask(QWidget *parent, const QString &text, const QString &title = {}, bool noByDefault = false);
// A Yes/No/Cancel question, Cancel the default: Answer::Yes, No or Cancel.
Answer askYesNoCancel(QWidget *parent, const QString &text, const QString &title = {});
// An OK/Cancel box with Cancel as the default button; true on OK.
bool okCancel(QWidget *parent, const QString &text, const QString &title = {});
// A Retry/Cancel box; true on Retry.
bool retryCancel(QWidget *parent, const QString &text, const QString &title = {});
// An input box; cancelled gives ok = false and the empty text.
QString input(QWidget *parent, const QString &prompt, const QString &title, const QString &defaultText,
              bool *ok = nullptr);

// A file chooser for a new file (it asks before replacing one); cancelled
// gives the empty text.
QString saveFileName(QWidget *parent, const QString &title, const QString &suggestedPath, const QString &filter);

// The title used when none is given.
QString defaultTitle();

// While a box is open, the window it belongs to (and every window around it)
// outlives it: a window closed meanwhile is deleted only once the box has
// gone, and asks nothing more. So a handler that asked may go on with its
// own members after the answer. True when the window was closed during one
// of its boxes (the handler should then stop).
bool closedDuringQuestion(const QWidget *window);

// Test seam. In test mode no dialog is shown: each box is recorded and takes
// the next queued answer (questions with none queued answer No, OK/Cancel,
// Yes/No/Cancel and Retry/Cancel boxes Cancel, input boxes and file choosers cancel).
struct Shown {
    QString title;
    QString text;
    bool noByDefault = false; // a question whose default button is No
};
void setTestMode(bool on);
bool testMode();
void setNextAnswer(Answer answer);
void setNextInput(const QString &text);
void setNextFileName(const QString &path);
// Runs once while the next box is open, as if the user did something in
// another window meanwhile (closed every window, for example).
void setWhileNextShown(std::function<void()> action);
QList<Shown> shown();
Shown lastShown();
void clearShown();

} // namespace Prompts
} // namespace nm
