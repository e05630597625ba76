#pragma once

class QListWidget;

namespace nm::NumerastFunctions {

// What the list boxes of every window share.

// Removes every later item equal to an earlier one.
void RemoveDuplicateItems(QListWidget *list);
// Lets the list scroll sideways as far as its widest item followed by 8
// blanks, measured in its window's font. Returns that width in pixels.
int SetListHorizontalExtent(QListWidget *list);

} // namespace nm::NumerastFunctions
