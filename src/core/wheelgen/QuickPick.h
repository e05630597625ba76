#pragma once

#include "wheelgen/WheelFile.h"

#include <QString>
#include <QStringList>

#include <array>

namespace nm {

// The number boxes and the quick-pick panel: a grid of the numbers 01 to 60.

inline constexpr int kQuickPickCount = 60;
inline constexpr int kQuickPickColumns = 10;

// A box text of exactly one character with a leading "0" ("7" gives "07");
// any other text as it is.
QString AddOto1Length(const QString &boxText);
// The same for every box.
void AddOto1LengthNumbers(QStringList &boxes);

// The caption of grid label index (0 to 59): "01" to "60".
QString quickPickCaption(int index);
// Row and column of grid label index: ten to a row.
struct GridCell {
    int row = 0;
    int column = 0;
};
GridCell quickPickCell(int index);

// The grid label that stands for a box text, or -1: an empty text, "00", a
// text that is not a whole number, and numbers above 60 have none.
int quickPickIndex(const QString &boxText);

// The grid squares to mark (rounded) for the numbers in the boxes, shown or
// hidden; numbers without a grid label are skipped.
std::array<bool, kQuickPickCount> ChangeColors(const QStringList &boxes);

// The box the panel fills, from the panel's target text: empty counts as box
// 0; a text that is not a box index from 0 to 19 also gives box 0.
int quickPickTarget(const QString &targetText);

// The box text for text dropped on a box: the number of a FrequencyKey entry
// ("012 07" gives "07"), the two characters after the first blank (from the
// fifth character when there is no blank).
QString droppedNumber(const QString &dropText);

} // namespace nm
