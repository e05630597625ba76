#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace nm {

// Text helpers shared by the import and the windows that take draw text.
// Each cleaner returns a cleaned copy.

// Lower-cases, removes the letters "a".."z", reduces runs of blanks and trims.
QString CleanLetters(const QString &text);
// Lower-cases, turns the control sequences of character 2 and 3, commas and
// the symbols [ ] { } £ $ ! % ^ & * ( ) + - = into blanks, reduces runs of
// blanks and trims. "/", "." and digits remain.
QString CleanSymbols(const QString &text);
// Tabs become blanks; backspace, lone LF, vertical tab and form feed become
// CR LF; lower-cases, reduces runs of blanks and trims.
QString NormaliseBreaks(const QString &text);

// Puts the rows of a list (row text and sub-items) in reverse order. Only the
// first ten columns travel; later columns of every row come back empty.
void ReverseListView(QVector<QStringList> &rows);

} // namespace nm
