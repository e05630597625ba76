#pragma once

#include "drawdb/DrawRecord.h"
#include "shell/DateText.h"

#include <QString>
#include <QStringList>

namespace nm {

// The one-line text of a draw: B1..B6, BB, DrawDate, Reserved and DrawDay
// joined by single blanks, the numbers zero-filled to two characters. With
// two-character numbers, an eight-character date and a one-digit Reserved the
// fields stand at the fixed columns 1, 4, 7, 10, 13, 16, 19, 22, 31 and 33.
QString DrawListLine(const DrawRecord &record);

// The nine cells of a draw's row in the list of draws ("01".."06", "BB",
// "Date", "Day"): the numbers zero-filled, date and day as stored.
QStringList drawRowCells(const DrawRecord &record);
QString drawRowCell(const DrawRecord &record, int column);
inline constexpr int kDrawRowColumns = 9;
QStringList drawRowCaptions();

// Databases whose name begins with "UK" show their dates day first.
bool isDayFirstDatabase(const QString &fileName);
DateOrder databaseDateOrder(const QString &fileName);

// A number field as a whole number 0 to 255 ("05" gives 5); false when the
// text is empty, not a number or out of that range.
bool wholeBallNumber(const QString &text, int *value);

} // namespace nm
