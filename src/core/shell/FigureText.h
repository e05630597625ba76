#pragma once

#include <QString>

namespace nm {

// The shortest text of a figure cut to at most maxChars characters, as the
// main window has always shortened its averages (150 / 7 to 3 characters is
// "21."), except that the whole-number part is never cut: 1500 to 3
// characters stays "1500".
QString cutFigure(double value, int maxChars);

// A count zero-filled to three digits: "005", "042"; from 100 up as it is.
QString countText3(int count);

// A number zero-filled to two digits: "07", "23".
QString numberText2(int number);

} // namespace nm
