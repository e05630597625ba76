#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace nm {

// The small text procedures that the import and the draw windows share.

// Zero-fills a number text to two characters in place and returns it: an
// empty text becomes "00", one character gets a leading "0", any other
// length stays as it is. It does not check that the text is a number.
QString &PadTwo(QString &text);
// The same for a value the caller does not keep.
QString padTwo(QString text);

// The order of day and month in a date written with two numbers before the year.
enum class DateOrder { DayFirst, MonthFirst };

// The full English weekday name ("Saturday") of the date the text holds:
// day, month and year (two or four digits) separated by "/", "-" or ".", in
// the given order, or a four-digit year first ("2005-03-05"). Two-digit years
// 00 to 29 are 2000 to 2029, 30 to 99 are 1930 to 1999. A text that holds no
// valid date comes back unchanged.
QString DayName(const QString &text, DateOrder order = DateOrder::DayFirst);
// The English three-letter name of a weekday (1 = Monday .. 7 = Sunday).
QString shortDayName(int dayOfWeek);

// Lower-cased, letters a to z removed, blank runs shortened, trimmed.
QString CleanLetters(const QString &text);
// Lower-cased, control characters 2 and 3, commas and the symbols
// [ ] { } £ $ ! % ^ & * ( ) + - = turned into blanks, blank runs shortened, trimmed.
QString CleanSymbols(const QString &text);
// Tabs to blanks, every kind of line end to CR LF, lower-cased, blank runs shortened, trimmed.
QString NormaliseBreaks(const QString &text);
// Replaces each run of four, then three, then two blanks by one blank (one
// pass each), then trims blanks from both ends.
QString shortenBlankRuns(QString text);

// Puts the rows of a list (row text and sub-items) in reverse order. Only the
// first ten columns travel; later columns of every row come back empty.
void ReverseListView(QVector<QStringList> &rows);

} // namespace nm
