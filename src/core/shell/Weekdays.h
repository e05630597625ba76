#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>

namespace nm {

// A weekday as the day-filter lists choose it: 0 Saturday, 1 Sunday, ...
// 6 Friday; no value for every day ("All Days").
using WeekdayChoice = std::optional<int>;

inline constexpr int kWeekdayCount = 7;

// "Saturday" .. "Friday" for 0..6; empty for any other value.
QString weekdayName(int weekday);
// What a day-filter list shows for a choice: "All Days", or the weekday's name.
QString weekdayChoiceText(const WeekdayChoice &weekday);
// The day-filter lists' entries in their order: "All Days", then "Saturday"
// to "Friday" (the entry at row r > 0 is weekday r - 1).
QStringList weekdayListTexts();
// The first two letters of the weekday's name, what a draw's day must begin
// with ("Sa" for Saturday).
QString weekdayPrefix(int weekday);
// A draw passes every day, or a weekday whose first two letters equal its
// day's ("Sa" and "Sat" are Saturday's), letter case counting.
bool weekdayPasses(const WeekdayChoice &weekday, const QString &drawDay);
// The weekday a draw's day field names by that rule, read from its bytes as
// the file holds them (Windows-1252, one character a byte): 0 Saturday ..
// 6 Friday, kNoWeekday for a day whose first two letters are no weekday's.
inline constexpr int kNoWeekday = -1;
int weekdayOfDay(QByteArrayView dayBytes);

} // namespace nm
