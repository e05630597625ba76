/*
 * An event filter on a QLineEdit. Focus events switch the box's look. Each key press is reduced to
 * a character code and passed to the EntryRules function chosen by the Keys mode, and the result
 * decides whether to beep, queue a Tab or drop the key. The filter is the box's child, so it is
 * destroyed with the box. Events other than key presses are never blocked.
 */
#include "ui/widgets/EntryFieldFilter.h"

#include "shell/EntryRules.h"
#include "ui/widgets/Colours.h"
#include "ui/widgets/EntryBoxes.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace nm {
namespace {

// The key code the rules see, or -1 for a key they leave alone.
int keyCodeOf(const QKeyEvent *k)
{
    // Ctrl and Meta shortcuts never reach the rules.
    if (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return -1;
    switch (k->key()) {
    case Qt::Key_Backspace: return EntryRules::kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return EntryRules::kEnter;
    default: break;
    }
    const QString text = k->text();
    // Keys with no single printable character pass unfiltered, such as arrows, Tab and Delete
    // (127).
    if (text.size() != 1 || text[0].unicode() < 32 || text[0].unicode() == 127)
        return -1;
    return text[0].unicode();
}

} // namespace

EntryFieldFilter::EntryFieldFilter(QLineEdit *box, Keys keys, bool focusLook)
    : QObject(box), m_box(box), m_keys(keys), m_focusLook(focusLook)
{
    // The filter now sees the box's events before the box does.
    box->installEventFilter(this);
}

EntryFieldFilter *EntryFieldFilter::install(QLineEdit *box, Keys keys, bool focusLook)
{
    return new EntryFieldFilter(box, keys, focusLook);
}

EntryFieldFilter *EntryFieldFilter::installAllowed(QLineEdit *box, const QString &allowed, bool allowBackspace,
                                                   bool focusLook)
{
    auto *f = new EntryFieldFilter(box, Keys::Allowed, focusLook);
    // These are set after construction, because the constructor leaves m_allowed empty and
    // m_allowBackspace true.
    f->m_allowed = allowed;
    f->m_allowBackspace = allowBackspace;
    return f;
}

bool EntryFieldFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_box)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn:
        if (m_focusLook)
            NumerastFunctions::SetFieldLook(m_box, kFocusBack, 0);
        return false;
    case QEvent::FocusOut:
        if (m_focusLook)
            NumerastFunctions::SetFieldLook(m_box, kNoFocusBack, 1);
        return false;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    // The static cast is sound because only KeyPress reaches this point.
    const int code = keyCodeOf(static_cast<QKeyEvent *>(event));
    if (code < 0)
        return false;
    const QString text = m_box->text();
    EntryRules::KeyPress press;
    switch (m_keys) {
    case Keys::Any: return false;
    case Keys::DigitsOnly: press = EntryRules::DigitsOnlyKeyPress(code); break;
    case Keys::Date: press = EntryRules::DateKeyPress(code); break;
    case Keys::DateAutoTab: press = EntryRules::DateAutoTabKeyPress(code, text); break;
    case Keys::BallField: press = EntryRules::BallFieldKeyPress(code, text); break;
    case Keys::AutoTab: press = EntryRules::AutoTabKeyPress(code, text); break;
    case Keys::Allowed: press = EntryRules::FilterKey(code, m_allowed, m_allowBackspace); break;
    }
    if (press.beep)
        NumerastFunctions::Beep();
    if (press.tab)
        NumerastFunctions::SendTab(m_box);
    // A rule drops the key by returning keyCode 0. Any other code lets the box handle the original
    // event, because the returned code is not written back to it.
    return press.keyCode == 0;
}

} // namespace nm
