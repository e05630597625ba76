#pragma once

#include "reporting/SortedDraws.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVector>

namespace nm {

// The four filters of the sorted-draws window and the report window.
enum class FilterField { Year, Month, Day, Weekday };

// What a filter box chose: every draw (its "All" entry), one of its entries
// by value (a two-digit year 0..99, a month 1..12, a day 1..31, a weekday
// 0..6 from Saturday), or text the user typed, compared as written.
class FilterChoice {
public:
    FilterChoice() = default; // every draw
    static FilterChoice entry(int value);
    static FilterChoice written(const QString &text);

    bool isEvery() const { return m_kind == Kind::Every; }
    bool isEntry() const { return m_kind == Kind::Entry; }
    int value() const { return m_value; }        // of an entry
    const QString &text() const { return m_text; } // of written text

    bool operator==(const FilterChoice &) const = default;

private:
    enum class Kind : quint8 { Every, Entry, Written };
    Kind m_kind = Kind::Every;
    int m_value = 0;
    QString m_text;
};

// Text typed into a filter box, read as the box has always read it: the
// year, month and day boxes are off for exactly "All", the weekday box for
// any text starting "All" ("All Days"); any other text is compared as written.
FilterChoice typedFilter(FilterField field, const QString &text);

// A choice as its box shows it and the reports print it: "All" ("All Days"
// for the weekday), an entry's two digits ("05") or weekday name
// ("Saturday"), or the written text.
QString filterText(FilterField field, const FilterChoice &choice);

// A choice made ready for the draws' texts: off, or the characters (at most
// two) a draw's must equal. The year and the month compare their whole
// text, the day and the weekday their first two characters ("Sa" for
// "Saturday"); a year or month text of more than two characters matches no
// draw.
class FieldMatch {
public:
    FieldMatch(FilterField field, const FilterChoice &choice);
    bool passes(const TextPair &text) const { return !m_on || (!m_never && text == m_pair); }

private:
    bool m_on = false;
    bool m_never = false;
    TextPair m_pair;
};

// An entry of a filter box's list: its text, and what picking it chooses.
struct FilterEntry {
    QString text;
    FilterChoice choice;
};
using FilterEntries = QVector<FilterEntry>;

QStringList entryTexts(const FilterEntries &entries);
// The month list: "01".."12", then "All"; the day list: "01".."31", then "All".
FilterEntries sortedMonthEntries();
FilterEntries sortedDayEntries();
// The year list of the sorted-draws window: "All", then 40 two-digit years
// from the year of the first draw's date (characters 7-8, as stored), 99
// followed by 00. Only "All" when that date has two characters or fewer.
// An entry that is not two digits (from an odd first date) is compared as
// written.
FilterEntries sortedYearEntries(const QString &firstDrawDate);
// The year list of the report window: "All", then "94" to "99" and "00" on to
// the year of the last draw's date (characters 7-8, either date order), at
// least to "10".
FilterEntries reportYearEntries(const QString &lastDrawDate);
// The weekday list: "All Days", "Saturday", "Sunday", ... "Friday".
FilterEntries weekdayEntries();

} // namespace nm

Q_DECLARE_METATYPE(nm::FilterChoice)
