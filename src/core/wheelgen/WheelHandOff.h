#pragma once

#include "frequency/ScanResult.h"

#include <QString>
#include <QStringList>

namespace nm {

// The wheel window's frequency list from a scan: a row per counted number,
// the count zero-filled to three digits, a blank, the number in two digits
// ("023 07"), least common first (equal counts in number order).
QStringList wheelFrequencyRows(const ScanResult &result);

// The ten entries of the wheel window's mode list, "1: Use numbers : Hot 100%"
// to "10: Use numbers : Blank".
QStringList numberSetModes();

// The numbers of the highest rows of a FrequencyKey list (least common
// first), highest first, in two digits: the tags of the wheel window's first
// fifteen number labels. A shorter list gives fewer tags.
QStringList topNumberTags(const QStringList &frequencyRows, int count = 15);

} // namespace nm
