#pragma once

#include <QObject>
#include <QString>

class QLineEdit;

namespace nm {

// The key handling and focus look of an entry box, installed on the box:
// refused keys are dropped with the warning beep, the focus moves on by a
// queued Tab where the rules say so, and the box is light cyan while it has
// the focus and white after. Keys held with Ctrl (copy, paste, undo) and
// keys without a character (arrows, Delete, Tab) are never filtered.
class EntryFieldFilter final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EntryFieldFilter)
public:
    enum class Keys {
        Any,         // every key
        DigitsOnly,  // digits and Backspace
        Date,        // Enter/Space move on; digits, "/" and Backspace
        DateAutoTab, // Date, then the focus moves on when the box already holds a character
        BallField,   // digits only, then Date, then (unless Backspace) AutoTab
        AutoTab,     // every key; unless Backspace, AutoTab
        Allowed,     // the characters of the allowed text, either case
    };

    // Installs the filter on the box; it lives as the box's child.
    static EntryFieldFilter *install(QLineEdit *box, Keys keys, bool focusLook = true);
    static EntryFieldFilter *installAllowed(QLineEdit *box, const QString &allowed, bool allowBackspace,
                                            bool focusLook = false);

    Keys keys() const { return m_keys; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EntryFieldFilter(QLineEdit *box, Keys keys, bool focusLook);

    QLineEdit *m_box;
    Keys m_keys;
    bool m_focusLook;
    QString m_allowed;
    bool m_allowBackspace = true;
};

} // namespace nm
