#pragma once

#include "frequency/Ranking.h"
#include "frequency/ScanResult.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace nm {

// What other windows hand the wheel window: numbers with their counts.

// The main graph's counts: every counted number, least common first (equal
// counts in number order).
QList<RankedNumber> wheelFrequencyCounts(const ScanResult &result);
// Numbers and counts as the wheel window lists them: the count zero-filled
// to three digits, a blank, the number in two digits ("023 07"), in the
// order given.
QStringList frequencyKeyRows(const QList<RankedNumber> &counts);
// The main graph's counts as those rows.
QStringList wheelFrequencyRows(const ScanResult &result);

// The ten entries of the wheel window's mode list, "1: Use numbers : Hot 100%"
// to "10: Use numbers : Blank".
QStringList numberSetModes();

// The tags of the wheel window's first fifteen number labels: the numbers
// with the highest counts, highest first (equal counts: the higher number
// first), each in two digits with a "0" put in front of one up to 9 ("007").
// A shorter list gives fewer tags.
QStringList topNumberTags(const QList<RankedNumber> &counts, int count = 15);

} // namespace nm
