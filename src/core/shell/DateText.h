#pragma once

#include <QDate>
#include <QString>

#include <optional>

namespace nm {

// Dates as the user types or pastes them: day, month and year separated by
// "/", "." or "-", read in the order of the date format ("DD/MM/YY" reads day
// first, "MM/DD/YY" month first); a first field of four digits reads as
// year/month/day. Two-digit years 30..99 are 1930..1999 and 00..29 are
// 2000..2029. Leading and trailing blanks are ignored.
std::optional<QDate> readDateText(const QString &text, const QString &dateFormat);

// The date written in the date format as eight characters ("12/05/04"), or
// the text unchanged when it holds no date.
QString formatDateText(const QString &text, const QString &dateFormat);
QString formatDate(const QDate &date, const QString &dateFormat);

// English weekday names whatever the locale: "Monday".."Sunday".
QString englishDayName(const QDate &date);

// The date format in use: the start-up value, "MM/DD/YY" before it is read.
QString currentDateFormat();

} // namespace nm
