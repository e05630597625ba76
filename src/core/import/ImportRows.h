#pragma once

#include "import/ImportRow.h"
#include "shell/DateText.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace nm {

// The captions of the 30 columns: "Date", "Day", "1".."6", "BB", "10".."30".
QStringList importColumnCaptions();

// Cuts the loaded lines into rows. Each line is cut at its blanks into at
// most 30 pieces; a piece that reads as a date starts a new row (date and
// weekday filled), any other piece k of the line (counted after its first)
// goes to cell k + 1 of the last row, when there is one. A line that starts
// without a date gives a row with empty date and weekday; an empty line gives
// no row. Pieces past the last column are dropped.
QVector<ImportRow> SplitThemUp(const QStringList &lines, DateOrder order);

// The first row whose "BB" holds a number above 0, which moving a column
// into "BB" would overwrite; -1 when there is none.
int firstFilledBonus(const QVector<ImportRow> &rows);

// The user said column "1".."6" (0..5) holds the bonus: every row's bonus
// cell takes that column's text, the column becomes "00", and empty cells of
// columns "6".."2" other than it become "00". Index 6 ("BB") and any other
// index change nothing.
void moveBonusColumn(QVector<ImportRow> &rows, int index);

// "" becomes "0", one character c becomes "0c", anything else stays. Returns the result.
QString SortLenghts(QString &text);

// Sorts the main numbers of a row in place: the numbers above 0, zero-filled,
// in ascending order, then "0" in the first free position and "00" in the
// others; the bonus zero-filled. Returns true when the date's first two
// characters are a number above 12 (a day-first date after the 12th).
bool SortData(ImportRow &row);

// The outcome of a check of the rows, the first five in the order of their codes.
enum class ImportCheck {
    Verified = 0,
    NoDate = 1,     // a row whose date cell holds no date
    NoDay = 2,      // a row without weekday
    BadNumber = 3,  // no first number, or a number that is not 1..99 (0 = absent)
    Descending = 4, // the first date is later than the last: invert, then check again
    NoRows,         // nothing to import
    TooManyRows,    // more rows than a database holds
};

struct ImportCheckResult {
    ImportCheck code = ImportCheck::Verified;
    bool unitedKingdom = false; // some date starts with a day after the 12th
    int firstFailedRow = -1;    // the first row that failed a check (before sorting), -1 when none
    bool firstFailedOnDate = false; // that row has no date the date order reads
};

// Checks every row, then sorts and zero-fills every row's numbers whatever
// the check found. An empty list or one of more than 32,767 rows is refused
// and left as it was. The last failing check of the last failing row
// decides, and Descending overrides it.
ImportCheckResult checkImportRows(QVector<ImportRow> &rows, DateOrder order);

// The message for a check's outcome; Descending's is a Yes/No question.
QString importCheckMessage(ImportCheck code);

// Reverses the rows; only their first ten cells travel.
void invertImportRows(QVector<ImportRow> &rows);

} // namespace nm
