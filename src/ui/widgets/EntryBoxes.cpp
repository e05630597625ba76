/*
 * Helpers shared by entry boxes: a replaceable beep, the focus look, a queued Tab, and duplicate
 * and order checks that defer to EntryRules and report through Prompts.
 */
#include "ui/widgets/EntryBoxes.h"

#include "shell/EntryRules.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/Prompts.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace nm::NumerastFunctions {
namespace {
std::function<void()> &beepHandler()
{
    // A function-local static: one handler for the whole program. It stays empty until set, so
    // Beep falls back to the platform sound.
    static std::function<void()> handler;
    return handler;
}
} // namespace

void Beep()
{
    if (beepHandler())
        beepHandler()();
    else
        QApplication::beep();
}

void setBeepHandler(std::function<void()> handler)
{
    beepHandler() = std::move(handler);
}

void SetFieldLook(QWidget *box, quint32 colour, qint16 flag)
{
    box->setProperty("Appearance", static_cast<int>(flag));
    QPalette p = box->palette();
    p.setColor(QPalette::Base, colourFromBgr(colour));
    box->setPalette(p);
}

void SendTab(QWidget *box)
{
    // Posted rather than sent, so the Tab is delivered only after the key event being handled now
    // returns. The queue takes ownership of the event.
    QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
}

bool CheckDuplicateBalls(QWidget *parent, const QLineEdit *a, const QLineEdit *b)
{
    if (!EntryRules::CheckDuplicateBalls(a->text(), b->text()))
        return false;
    Prompts::info(parent, EntryRules::kDuplicateBallsMessage);
    return true;
}

void SwapIfDescending(QLineEdit *a, QLineEdit *b)
{
    QString ta = a->text();
    QString tb = b->text();
    // EntryRules works on copies, and the boxes are written only when it reports a swap.
    if (EntryRules::SwapIfDescending(ta, tb)) {
        a->setText(ta);
        b->setText(tb);
    }
}

} // namespace nm::NumerastFunctions
