/*
 * Checks and prepares the draw entry boxes before a draw is written, and spreads a pasted result
 * line over the boxes. Both save checks run checkNumbersAndDay on a copy of the boxes held in an
 * EntryCheck, zero-filling number boxes in place, so a failed check still returns the boxes as far
 * as they were filled. recordOf then turns the checked boxes into the DrawRecord to write.
 * EntryFields::at gives index access to the nine boxes for PasteLine and sameValues.
 */
#include "drawdb/DrawEntry.h"

#include "drawdb/DrawFile.h"

#include "shell/DateText.h"
#include "shell/TextCleaners.h"
#include "shell/TextValue.h"

#include <QStringList>

#include <algorithm>

namespace nm {
namespace {

const QString kBonusName = QStringLiteral("BB");

QString ballName(int i)
{
    return QStringLiteral("B") + QString::number(i + 1);
}

// Checks one number box and zero-fills it in place: a whole number of one or
// two digits. Returns the message when it is not.
QString checkNumberBox(QString &text, const QString &name)
{
    text = text.trimmed();
    // A single character is zero-filled before the checks, so "7" passes as "07" and a lone
    // non-digit fails as a two-character text.
    if (text.size() == 1)
        text.prepend(u'0');
    if (text.isEmpty())
        return QStringLiteral("Please type a number into textbox ") + name;
    // QChar::isDigit also accepts non-ASCII digits; the code-point test refuses them.
    const bool twoDigits = text.size() == 2 && text[0].isDigit() && text[1].isDigit()
                           && text[0].unicode() < 128 && text[1].unicode() < 128;
    if (twoDigits)
        return {};
    // Three or more characters whose leading number is above 99, such as "123", get the too-high
    // message; every other failure gets the range message.
    if (leadingNumber(text) > 99)
        return QStringLiteral("Value to high do not exceed 99");
    return QStringLiteral("Please type a whole number from 0 to 99 into textbox ") + name;
}

// Takes the check by value, so the result keeps the boxes as the earlier checks left them.
EntryCheck fail(EntryCheck check, const QString &message, int focus, const QString &title = {})
{
    check.message = message;
    check.focus = focus;
    check.title = title;
    return check;
}

// The checks both saves share, in their order: B1..B6, the day, the bonus.
bool checkNumbersAndDay(EntryCheck &check)
{
    EntryFields &b = check.boxes;
    for (int i = 0; i < 6; ++i) {
        if (const QString why = checkNumberBox(b.balls[static_cast<size_t>(i)], ballName(i)); !why.isEmpty()) {
            check = fail(check, why, i);
            return false;
        }
    }
    if (b.day.trimmed().isEmpty()) {
        check = fail(check, QStringLiteral("Please type the day of the draw"), -1);
        return false;
    }
    // An empty bonus becomes "00" before its check, so it passes.
    if (b.bonus.trimmed().isEmpty())
        b.bonus = QStringLiteral("00");
    if (const QString why = checkNumberBox(b.bonus, kBonusName); !why.isEmpty()) {
        check = fail(check, why, EntryFields::kBonus);
        return false;
    }
    return true;
}

DrawRecord recordOf(const EntryFields &b, qint16 reserved)
{
    DrawRecord r;
    r.Reserved = reserved;
    for (int i = 0; i < 6; ++i)
        r.ball(i) = b.balls[static_cast<size_t>(i)];
    // Only the day is changed on the way into the record; every other box is copied as the checks
    // left it.
    r.DrawDay = NormaliseDrawDay(b.day);
    r.BB = b.bonus;
    r.DrawDate = b.date;
    return r;
}

// Splits at single blanks into at most limit parts, the last keeping the
// rest of the text; an empty text has no parts.
QStringList splitParts(const QString &text, int limit)
{
    if (text.isEmpty())
        return {};
    // A run of blanks gives empty parts, as the split is at each single blank. Example with limit
    // 3: "a b c d e" gives five parts; the first two are kept and "c d e" is appended as the
    // third.
    QStringList parts = text.split(u' ');
    if (parts.size() > limit) {
        const QString rest = parts.mid(limit - 1).join(u' ');
        parts.erase(parts.begin() + (limit - 1), parts.end());
        parts.append(rest);
    }
    return parts;
}

} // namespace

QString &EntryFields::at(int i)
{
    // One switch serves both overloads; the cast only removes the const that this call added.
    return const_cast<QString &>(std::as_const(*this).at(i));
}

const QString &EntryFields::at(int i) const
{
    if (i >= 0 && i < 6)
        return balls[static_cast<size_t>(i)];
    switch (i) {
    case kBonus: return bonus;
    case kDay: return day;
    default: return date;
    }
}

EntryFields EntryFields::fromRecord(const DrawRecord &record)
{
    EntryFields f;
    for (int i = 0; i < 6; ++i)
        f.balls[static_cast<size_t>(i)] = record.ball(i);
    f.bonus = record.BB;
    f.day = record.DrawDay;
    f.date = record.DrawDate;
    return f;
}

bool EntryFields::sameValue(int i, const QString &now, const QString &before)
{
    if (now == before)
        return true;
    if (i > kBonus)
        return false;
    const int a = DrawFile::numberFieldValue(QStringView(now));
    // Number boxes compare by value, so "3" and "03" both read 3 and match; the day and the date
    // match only as identical text.
    return a != DrawFile::kNotANumber && a == DrawFile::numberFieldValue(QStringView(before));
}

bool EntryFields::sameValues(const EntryFields &before) const
{
    for (int i = 0; i < kCount; ++i)
        if (!sameValue(i, at(i), before.at(i)))
            return false;
    return true;
}

EntryCheck CheckNewDraw(const EntryFields &boxes)
{
    EntryCheck check;
    check.boxes = boxes;
    if (!checkNumbersAndDay(check))
        return check;
    if (check.boxes.date.isEmpty())
        return fail(check, QStringLiteral("Please type the draw date into the date field."), EntryFields::kDate);
    // The sort runs before the date length check, so a result failing on the length already holds
    // the sorted numbers.
    SortMainNumbers(check.boxes.balls);
    if (check.boxes.date.size() != kDrawDateLength)
        return fail(check, QStringLiteral("Date field is incorrect please enter in this format 00/00/00"), -1,
                    QStringLiteral("Note!"));
    check.record = recordOf(check.boxes, 0);
    return check;
}

EntryCheck CheckEditedDraw(const EntryFields &boxes, qint16 reserved)
{
    EntryCheck check;
    check.boxes = boxes;
    if (!checkNumbersAndDay(check))
        return check;
    // An empty date also fails here, as its length is 0.
    if (check.boxes.date.size() != kDrawDateLength)
        return fail(check, QStringLiteral("Please check the date is in this format 00/00/00"), EntryFields::kDate);
    check.record = recordOf(check.boxes, reserved);
    return check;
}

QString NormaliseDrawDay(const QString &day)
{
    static const char *const pairs[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
    const QString head = day.left(2);
    for (const char *p : pairs) {
        const QString pair = QString::fromLatin1(p);
        if (head == pair.toLower() || head == pair.toUpper() || head == pair)
            return pair;
    }
    return day;
}

QString CompleteWeekday(const QString &text)
{
    struct Rule {
        const char *first;
        const char *second;
        const char *becomes;
    };
    static const Rule rules[] = {{"m", "M", "Mon"},  {"Tu", "tu", "Tue"}, {"w", "W", "Wed"},
                                 {"Th", "th", "Thu"}, {"fr", "Fr", "Fri"}, {"sa", "Sa", "Sat"},
                                 {"su", "Su", "Sun"}};
    // Rules are tried in table order and the first match wins; an empty text matches none and
    // comes back empty.
    for (const Rule &r : rules) {
        const QString a = QString::fromLatin1(r.first);
        if (text.startsWith(a) || text.startsWith(QString::fromLatin1(r.second)))
            return QString::fromLatin1(r.becomes);
    }
    return text;
}

void SortMainNumbers(std::array<QString, 6> &balls)
{
    // Runs are split by a "00" in B3..B6; B1 and B2 always belong to the first run.
    size_t start = 0;
    // i reaches balls.size() to close the last run. Example: "12","05","00","30","07","22" sorts
    // B1..B2 at the "00" to "05","12", then B4..B6 at the end to "07","22","30"; text order is
    // numeric order because every box holds two digits.
    for (size_t i = 2; i <= balls.size(); ++i) {
        if (i == balls.size() || leadingNumber(balls[i]) == 0) {
            std::sort(balls.begin() + static_cast<std::ptrdiff_t>(start), balls.begin() + static_cast<std::ptrdiff_t>(i));
            start = i + 1;
        }
    }
}

EntryFields PasteLine(const EntryFields &boxes, DateOrder order)
{
    EntryFields out = boxes;
    if (boxes.balls[0].size() <= 4)
        return out;
    const QString cleaned = NormaliseBreaks(CleanSymbols(CleanLetters(boxes.balls[0])));
    // B1 keeps this cleaned line unless a part is placed into it: with the date in part 1, 2 or 3,
    // or with fewer than three parts, where the whole line is the only part and is taken as the
    // date.
    out.balls[0] = cleaned;

    QStringList parts = splitParts(cleaned, 8);
    int datePos = 0;
    if (parts.size() < 3) {
        parts = QStringList{cleaned};
    } else {
        for (int i = 0; i < parts.size(); ++i) {
            if (parts[i].size() > 6 && readDateText(parts[i], order)) {
                datePos = i;
                break;
            }
        }
    }
    const QString dateText = parts[datePos];
    out.date = formatDateText(dateText, order);
    out.day = CompleteWeekday(DayName(dateText, order));

    // A part the line does not have leaves its box as it was, so with the date in part 4, 5 or 6
    // the bonus keeps its earlier text.
    auto part = [&parts](int i) -> const QString * { return i < parts.size() ? &parts[i] : nullptr; };
    auto place = [&](int box, int from) {
        if (const QString *p = part(from))
            out.at(box) = *p;
    };
    switch (datePos) {
    case 0:
        for (int b = 0; b < 6; ++b)
            place(b, b + 1);
        place(EntryFields::kBonus, 7);
        break;
    case 4:
    case 5:
    case 6:
        for (int b = 0; b < datePos; ++b)
            place(b, b);
        break;
    case 7:
        for (int b = 0; b < 6; ++b)
            place(b, b);
        place(EntryFields::kBonus, 6);
        break;
    default:
        break;
    }
    // Only the number boxes are filled; the day and date keep what the paste gave them.
    for (int b = 0; b <= EntryFields::kBonus; ++b)
        if (out.at(b).isEmpty())
            out.at(b) = QStringLiteral("00");
    return out;
}

} // namespace nm
