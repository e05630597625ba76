#pragma once

#include "drawdb/DrawRecord.h"

#include <QByteArray>
#include <QString>
#include <QVector>

namespace nm::test {

// A draw from six main numbers, a bonus, a day and a date, zero-filled as the
// entry form stores them.
DrawRecord makeDraw(std::initializer_list<int> mains, int bonus, const QString &day, const QString &date);
// Writes the records as a database file; returns false when it could not.
bool writeDrawFile(const QString &path, const QVector<DrawRecord> &records);
// The draws of ../shared/data/uk-lotto-history.csv, oldest first, dates
// "DD/MM/YY" and three-letter English days.
QVector<DrawRecord> ukLottoHistory();
// Why the real draw histories cannot be read: they live beside the checkout
// (../shared/data), which only the build server has. Empty when they can.
QString sharedDataMissing();
// n made-up draws of numbers 1 to 49, the same for every call.
QVector<DrawRecord> syntheticDraws(int n, int highest = 49);
// The bytes of a database file of n such draws (45 bytes each).
QByteArray syntheticDrawBytes(int n);

} // namespace nm::test
