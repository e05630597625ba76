#pragma once

#include <QString>

namespace nm {

// The value of a text's leading number, 0 when it has none: "07" is 7, "" is 0,
// "12.5abc" is 12.5, " -3" is -3.
double leadingNumber(const QString &text);
// The leading number rounded to an integer with halves to the even neighbour.
int leadingInt(const QString &text);
// Rounds halves to the even neighbour (24.5 gives 24, 29.5 gives 30).
long long roundHalfEven(double value);
// "True"/"False" in any case, or a number (0 is False). Anything else gives fallback.
bool textToBool(const QString &text, bool fallback);
inline QString boolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
// Zero-fills a number text in place: "" gives "00", one character c gives
// "0c", any other text stays. Returns the result.
QString PadTwo(QString &text);
// The same for a text the caller does not keep.
QString padTwo(QString text);

// The text without the blanks (only blanks, not tabs) at both ends.
QString trimBlanks(const QString &text);
// Replaces the first `limit` occurrences of `find` by `by`, from the left and
// without regard to case; a replacement is never searched again.
void replaceFirst(QString &text, QStringView find, QStringView by, int limit = 30);
// One to nine plain digits ("0" to "999999999"), nothing else.
bool isWholeNumber(const QString &text);

// The shortest decimal form of a number (no separators, no trailing zeros).
QString shortestNumber(double value);

} // namespace nm
