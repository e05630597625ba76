#pragma once

#include "shell/DateText.h"

#include "drawdb/DrawRecord.h"

#include <QString>

#include <array>

namespace nm {

// The characters a draw's date has: the date box holds at most this many,
// and a saved date has exactly as many ("DD/MM/YY").
inline constexpr int kDrawDateLength = 8;

// The texts of the nine draw entry boxes: the six main numbers, the bonus,
// the weekday and the date.
struct EntryFields {
    static constexpr int kBonus = 6;
    static constexpr int kDay = 7;
    static constexpr int kDate = 8;
    static constexpr int kCount = 9;

    std::array<QString, 6> balls;
    QString bonus;
    QString day;
    QString date;

    // Box i: 0..5 the main numbers, then kBonus, kDay, kDate.
    QString &at(int i);
    const QString &at(int i) const;

    static EntryFields fromRecord(const DrawRecord &record);
    bool operator==(const EntryFields &) const = default;
    // True when box i holds what it held: for a number box the same number
    // ("03" is the "3" shown before the check filled it), else the same text.
    static bool sameValue(int i, const QString &now, const QString &before);
    // The same for every box: false when the user changed a value.
    bool sameValues(const EntryFields &before) const;
};

// What the checks before a write found.
struct EntryCheck {
    EntryFields boxes;  // the boxes as the checks leave them (zero-filled, sorted)
    QString message;    // empty when the draw may be written
    QString title;      // the message's title; empty = the application title
    int focus = -1;     // the box (EntryFields index) to put the focus in, -1 none
    DrawRecord record;  // the record to write, when message is empty

    bool ok() const { return message.isEmpty(); }
};

// Save of a new draw: every main number and the bonus a whole number of one
// or two digits, 0 to 99, zero-filled (an empty bonus is "00"); a day; an
// eight-character date; the main numbers sorted (SortMainNumbers) and the day
// normalised (NormaliseDrawDay). The record's Reserved is 0. Checks run in
// this order and the first that fails gives the message: B1..B6, the day,
// the bonus, the date's presence, then (after the sort) the date's length.
EntryCheck CheckNewDraw(const EntryFields &boxes);

// Save of a changed draw (the shown draw or a row of the list): the same
// checks of the numbers, the day and the bonus; the numbers are not sorted;
// a date of any length but 8 gives "Please check the date is in this format
// 00/00/00". The record keeps the given Reserved.
EntryCheck CheckEditedDraw(const EntryFields &boxes, qint16 reserved);

// The day to store: a text whose first two characters are a weekday pair in
// lower case, upper case or capitalised ("sa", "SA", "Sa") becomes that
// capitalised pair ("Saturday" gives "Sa"); any other text stays as typed
// ("sA", "Xmas").
QString NormaliseDrawDay(const QString &day);

// The day box's completion of what has been typed so far: "m"/"M" -> "Mon",
// "Tu"/"tu" -> "Tue", "w"/"W" -> "Wed", "Th"/"th" -> "Thu", "fr"/"Fr" ->
// "Fri", "sa"/"Sa" -> "Sat", "su"/"Su" -> "Sun" (by the first one or two
// characters); anything else is left as it is.
QString CompleteWeekday(const QString &text);

// Orders the six two-digit main-number texts ascending. A "00" in B3..B6 is
// an absent number and keeps its place: the numbers before and after it are
// ordered separately. A "00" in B1 or B2 is ordered with them (so it ends in B1).
void SortMainNumbers(std::array<QString, 6> &balls);

// The paste of a whole result line into the B1 box, whose text is the pasted
// line (boxes.balls[0]); the other boxes are what they held before. A text of
// 4 characters or fewer changes nothing. Otherwise the line is cleaned of
// letters and symbols, split at blanks into at most 8 parts (the last keeping
// the rest of the line), the date is the first part longer than 6 characters
// that reads as a date (else part 0), and the numbers are placed by where the
// date stood:
//   date part 0: parts 1..6 -> B1..B6, part 7 -> bonus
//   date part 4, 5, 6: parts 0..3, 0..4, 0..5 -> B1.., no bonus
//   date part 7: parts 0..5 -> B1..B6, part 6 -> bonus
//   date part 1, 2, 3: no numbers placed
// The date box gets the date written in the given order (the part as it is when
// it is not a date), the day box the completed weekday of that date (empty
// when there is none), and every number box still empty gets "00". Numbers
// are not checked here: Save does that.
EntryFields PasteLine(const EntryFields &boxes, DateOrder order);

} // namespace nm
