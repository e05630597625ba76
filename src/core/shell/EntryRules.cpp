/*
 * Key-press filters for entry boxes, each returning a KeyPress that says which key to pass on,
 * whether to beep and whether to queue a Tab. The number-box filter runs the digit filter, feeds
 * its result into the date filter, merges the beeps and Tabs of both, and then adds AutoTab on the
 * box's text. The rest serves the ball numbers: a duplicate check, one compare-and-exchange step
 * of a sort, and removal of repeated list items.
 */
#include "shell/EntryRules.h"

#include "shell/TextValue.h"

#include <QSet>

#include <algorithm>
#include <limits>

namespace nm::EntryRules {

KeyPress FilterKey(int keyCode, const QString &allowed, bool allowBackspace)
{
    bool ok = false;
    // Backspace is tested first, so only allowBackspace decides it, whatever the allowed text
    // holds.
    if (keyCode == kBackspace)
        ok = allowBackspace;
    else if (keyCode > 0 && keyCode <= 0xffff)
        ok = allowed.toUpper().contains(QChar(keyCode).toUpper());
    // A refused key becomes code 0 with a beep; no filter here sets a Tab, the callers add it.
    return ok ? KeyPress{keyCode, false, false} : KeyPress{0, true, false};
}

KeyPress DigitsOnlyKeyPress(int keyCode)
{
    return FilterKey(keyCode, QStringLiteral("0123456789"), true);
}

KeyPress DateKeyPress(int keyCode)
{
    bool tab = false;
    // Enter and Space are turned into code 0, so the filter below refuses them with a beep before
    // the Tab flag is set.
    if (keyCode == kEnter || keyCode == kSpace) {
        keyCode = 0;
        tab = true;
    }
    KeyPress out = FilterKey(keyCode, QStringLiteral("0123456789/"), true);
    out.tab = tab;
    return out;
}

bool AutoTab(const QString &boxText)
{
    return !boxText.isEmpty();
}

namespace {
// Runs the second filter on what the first one passed on and gathers the
// beeps and Tabs of both.
KeyPress then(const KeyPress &first, const KeyPress &second)
{
    return KeyPress{second.keyCode, first.beep || second.beep, first.tab || second.tab};
}
} // namespace

KeyPress BallFieldKeyPress(int keyCode, const QString &boxText)
{
    const KeyPress digits = DigitsOnlyKeyPress(keyCode);
    // A key the digit filter drops reaches the date filter as 0 and is refused again; with "/"
    // (47) the result is code 0 with a beep and no Tab.
    KeyPress out = then(digits, DateKeyPress(digits.keyCode));
    // The Tab is added even when the key was dropped, as long as the box already holds text.
    if (out.keyCode != kBackspace && AutoTab(boxText))
        out.tab = true;
    return out;
}

KeyPress DateAutoTabKeyPress(int keyCode, const QString &boxText)
{
    KeyPress out = DateKeyPress(keyCode);
    if (out.keyCode != kBackspace && AutoTab(boxText))
        out.tab = true;
    return out;
}

KeyPress AutoTabKeyPress(int keyCode, const QString &boxText)
{
    // Every key passes unchanged and never beeps.
    return KeyPress{keyCode, false, keyCode != kBackspace && AutoTab(boxText)};
}

bool CheckDuplicateBalls(const QString &a, const QString &b)
{
    return leadingNumber(a) > 0 && leadingNumber(b) > 0 && a == b;
}

bool SwapIfDescending(QString &a, QString &b)
{
    const double bv = leadingNumber(b);
    if (bv == 0)
        return false;
    const double av = leadingNumber(a);
    // Equal values are not exchanged.
    if (!(bv < av))
        return false;
    // With a "40000" and b "5", a becomes "5" and b becomes "32767", since the rounded value is
    // clamped to the qint16 range.
    const long long t = std::clamp<long long>(roundHalfEven(av), std::numeric_limits<qint16>::min(),
                                              std::numeric_limits<qint16>::max());
    a = shortestNumber(bv);
    b = QString::number(t);
    return true;
}

void RemoveDuplicateItems(QStringList &items)
{
    QSet<QString> seen;
    seen.reserve(items.size());
    // The set is filled in list order, so the first copy of each text stays and later exact copies
    // go.
    items.erase(std::remove_if(items.begin(), items.end(),
                               [&seen](const QString &item) {
                                   if (seen.contains(item))
                                       return true;
                                   seen.insert(item);
                                   return false;
                               }),
                items.end());
}

} // namespace nm::EntryRules
