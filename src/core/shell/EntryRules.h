#pragma once

#include <QString>
#include <QStringList>

namespace nm::EntryRules {

// Key codes as the key-press handlers see them: the character's code, with
// these for the keys that have no printed character.
constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kSpace = 32;

// What becomes of a key press: the key code to pass on (0 = the key is
// dropped), whether to sound the warning beep, and whether to move the focus
// on to the next field after the key (a queued Tab).
struct KeyPress {
    int keyCode = 0;
    bool beep = false;
    bool tab = false;
};

// Passes the key when the upper-case form of its character occurs in the
// upper-case allowed text (Backspace passes when allowBackspace is set);
// otherwise drops it with a beep. A key code of 0 is always refused.
KeyPress FilterKey(int keyCode, const QString &allowed, bool allowBackspace);
// Digits and Backspace.
KeyPress DigitsOnlyKeyPress(int keyCode);
// Enter or Space move on to the next field (and, being dropped first, beep);
// otherwise digits, "/" and Backspace.
KeyPress DateKeyPress(int keyCode);
// True when a box holding this text moves the focus on at the next key.
bool AutoTab(const QString &boxText);
// The number boxes: digits only, then the date filter, then, unless the key
// is Backspace, AutoTab on the box's text as it stands before the key. A
// refused key in a box holding a character still moves the focus on.
KeyPress BallFieldKeyPress(int keyCode, const QString &boxText);
// The date filter followed by AutoTab (unless Backspace).
KeyPress DateAutoTabKeyPress(int keyCode, const QString &boxText);
// Any key; unless it is Backspace, AutoTab.
KeyPress AutoTabKeyPress(int keyCode, const QString &boxText);

// The duplicate warning is due when both texts have a numeric value above 0
// and are the same text ("7" and "07" differ).
bool CheckDuplicateBalls(const QString &a, const QString &b);
inline const QString kDuplicateBallsMessage =
    QStringLiteral("No duplicates please, the results will be inaccurate");

// One compare-and-exchange step of a number sort: when b's value is not 0
// and is below a's, a becomes b's value and b becomes a's value rounded to a
// whole number, both as plain decimal text ("07" becomes "7"). Returns true
// when the two were exchanged.
bool SwapIfDescending(QString &a, QString &b);

// Removes every later item equal (exact text) to an earlier one; the first
// of each stays in its place.
void RemoveDuplicateItems(QStringList &items);

} // namespace nm::EntryRules
