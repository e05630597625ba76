#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

#include <optional>

namespace nm {

// The order of day and month in a date: the "Region" setting's "MM/DD/YY"
// (month first) or "DD/MM/YY" (day first).
enum class DateOrder { MonthFirst, DayFirst };

// "DD/MM/YY" reads as day first; any other text, the empty one included, as
// month first.
DateOrder dateOrderFromText(const QString &text);
// The setting's text for an order: "DD/MM/YY" or "MM/DD/YY".
QString dateOrderText(DateOrder order);

// Dates as the user types or pastes them: day, month and year separated by
// "/", "." or "-", read in the given order; a first field of four digits reads as
// year/month/day. Two-digit years 30..99 are 1930..1999 and 00..29 are
// 2000..2029. Leading and trailing blanks are ignored.
std::optional<QDate> readDateText(QStringView text, DateOrder order);
std::optional<QDate> readDateText(const QString &text, DateOrder order);

// The date written in the given order as eight characters ("12/05/04"), or
// the text unchanged when it holds no date.
QString formatDateText(const QString &text, DateOrder order);
QString formatDate(const QDate &date, DateOrder order);

// English weekday names whatever the locale: "Monday".."Sunday".
QString englishDayName(const QDate &date);

// The date order in use: the start-up value, month first before it is read.
DateOrder currentDateOrder();

// The full English weekday name of the date the text holds ("Saturday"),
// read in the given order; empty when the text holds no date.
QString DayName(const QString &dateText, DateOrder order = currentDateOrder());

} // namespace nm
