/*
 * Turns the loaded text lines into draw rows and readies them for writing. SplitThemUp cuts each
 * line into rows; firstFilledBonus finds the first row whose bonus a column move would overwrite,
 * and moveBonusColumn makes that move. checkImportRows then checks every row and sorts and
 * zero-fills its numbers through SortData. When it answers Descending, invertImportRows reverses
 * the list and the rows are checked again; importCheckMessage gives each outcome's text.
 */
#include "import/ImportRows.h"

#include "drawdb/DrawFile.h"
#include "shell/TextValue.h"

#include <QStringView>

#include <algorithm>
#include <array>
#include <utility>

namespace nm {
namespace {

// kZero takes the first free number position after sorting; kAbsent fills the positions after it
// and the cells a bonus move empties.
const QString kZero = QStringLiteral("0");
const QString kAbsent = QStringLiteral("00");

inline bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// SortLenghts for a cell, sharing the text of a padded digit.
void padCell(QString &text)
{
    // Examples: "7" becomes the shared "07", "" becomes "0", "x" becomes "0x", and "123" stays as
    // it is.
    if (text.size() == 2)
        return;
    if (text.size() == 1 && isDigit(text[0]))
        text = ImportRow::twoDigitText(text[0].unicode() - u'0');
    else
        SortLenghts(text);
}

// The value of a number text: one or two digits read at once, anything else
// by its leading number.
inline double numberValue(QStringView text)
{
    // Digit texts are read directly; any other text goes through leadingNumber, and an empty text
    // counts as 0.
    if (text.size() == 2 && isDigit(text[0]) && isDigit(text[1]))
        return (text[0].unicode() - u'0') * 10 + (text[1].unicode() - u'0');
    if (text.size() == 1 && isDigit(text[0]))
        return text[0].unicode() - u'0';
    return text.isEmpty() ? 0.0 : leadingNumber(text.toString());
}

// Ascending text order, quickly for the usual two characters.
inline bool textBefore(const QString &a, const QString &b)
{
    // Gives the same answer as QString's operator< for two texts of two characters, comparing
    // UTF-16 units in turn.
    if (a.size() == 2 && b.size() == 2)
        return a[0] != b[0] ? a[0] < b[0] : a[1] < b[1];
    return a < b;
}

// The first number must be filled, the six numbers and the bonus must each be empty or one or two
// digits, and one of the six, not the bonus, must be above 0. Example: six "00" with bonus "12"
// fails.
bool numbersValid(const ImportRow &row)
{
    if (row.isEmpty(ImportColumn::FirstBall))
        return false;
    bool anyMain = false;
    for (int c = ImportColumn::FirstBall; c <= ImportColumn::Bonus; ++c) {
        if (row.isEmpty(c))
            continue;
        // Empty, or one or two digits (0 = absent).
        const int value = row.digits(c);
        if (value < 0)
            return false;
        if (c < ImportColumn::Bonus && value > 0)
            anyMain = true;
    }
    return anyMain;
}

ImportRow &startRow(QVector<ImportRow> &rows, const QDate &date, DateOrder order, int line)
{
    // The reference holds only until the next append; SplitThemUp takes a new one at each row it
    // starts. An invalid date leaves date and weekday empty.
    ImportRow &row = rows.emplace_back();
    row.line = line;
    if (date.isValid())
        row.setDate(date, order);
    return row;
}

// SortData's numbers for cells of any text: the zero-filled texts of the
// numbers above 0 in ascending text order, then "0" and "00".
void sortAnyNumbers(ImportRow &row)
{
    std::array<QString, 6> numbers;
    int n = 0;
    // Only numbers above 0 are kept, padded; "0", "00" and empty cells drop out here.
    for (int i = 0; i < 6; ++i) {
        QString text = row.at(ImportColumn::FirstBall + i);
        padCell(text);
        if (numberValue(text) > 0)
            numbers[static_cast<size_t>(n++)] = std::move(text);
    }
    // An insertion sort in text order, not by value: "100" sorts before "12" when both are kept.
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && textBefore(numbers[static_cast<size_t>(j)], numbers[static_cast<size_t>(j - 1)]); --j)
            std::swap(numbers[static_cast<size_t>(j)], numbers[static_cast<size_t>(j - 1)]);
    for (int i = 0; i < 6; ++i)
        row[ImportColumn::FirstBall + i] = i < n ? numbers[static_cast<size_t>(i)] : (i == n ? kZero : kAbsent);
}

} // namespace

QStringList importColumnCaptions()
{
    QStringList captions = {QStringLiteral("Date"), QStringLiteral("Day")};
    for (int i = 1; i <= 6; ++i)
        captions << QString::number(i);
    captions << QStringLiteral("BB");
    // "BB" lands at index 8 (Bonus), then "10".."30": 2 + 6 + 1 + 21 = 30 captions, one per
    // column, with "7".."9" skipped.
    for (int i = 10; i <= ImportColumn::Count; ++i)
        captions << QString::number(i);
    return captions;
}

QVector<ImportRow> SplitThemUp(const QStringList &lines, DateOrder order)
{
    constexpr int kMaxPieces = ImportColumn::Count;
    QVector<ImportRow> rows;
    rows.reserve(lines.size());
    // Counts every line, empty ones too, so a row's line is its index in lines.
    int lineIndex = -1;
    for (const QString &line : lines) {
        ++lineIndex;
        if (line.isEmpty())
            continue;
        const QStringView all(line);
        const qsizetype size = all.size();
        ImportRow *row = nullptr;
        qsizetype start = 0;
        for (int k = 0; k < kMaxPieces; ++k) {
            // The piece up to the next blank; the last piece holds the rest of
            // the line. Only a piece with a date separator may be a date.
            qsizetype end = start;
            bool separator = false;
            // The thirtieth piece runs to the end of the line, blanks included.
            const bool rest = k + 1 == kMaxPieces;
            for (; end < size && (rest || all[end] != u' '); ++end) {
                const QChar c = all[end];
                separator = separator || c == u'/' || c == u'.' || c == u'-';
            }
            const QStringView piece = all.sliced(start, end - start);
            QDate date;
            if (separator)
                if (const auto read = readDateText(piece, order))
                    date = *read;
            // The first piece always starts a row, and its text is dropped when it is not a date.
            // Piece k goes to cell k + 1 by its place in the line, not in the row: "05/03/24 1 2"
            // fills date, weekday, cells 2 and 3. Empty pieces from repeated blanks use up a
            // place; piece 29 has no cell.
            if (k == 0 || date.isValid())
                row = &startRow(rows, date, order, lineIndex);
            else if (k + 1 < ImportColumn::Count && !piece.isEmpty())
                row->set(k + 1, piece);
            if (end == size)
                break;
            // Skips the blank; a line ending in a blank gives one last, empty piece.
            start = end + 1;
        }
    }
    return rows;
}

int firstFilledBonus(const QVector<ImportRow> &rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (numberValue(rows.at(i).at(ImportColumn::Bonus)) > 0)
            return static_cast<int>(i);
    return -1;
}

void moveBonusColumn(QVector<ImportRow> &rows, int index)
{
    // Index 6 ("BB") or any value outside 0..5 leaves the rows unchanged.
    if (index < 0 || index > 5)
        return;
    const int chosen = ImportColumn::FirstBall + index;
    for (ImportRow &row : rows) {
        row[ImportColumn::Bonus] = row.at(chosen);
        row[chosen] = kAbsent;
        // Walks columns "6" down to "2"; column "1" is never filled here.
        for (int c = ImportColumn::FirstBall + 5; c > ImportColumn::FirstBall; --c)
            if (c != chosen && row[c].isEmpty())
                row[c] = kAbsent;
    }
}

QString SortLenghts(QString &text)
{
    // Example: "" gives "0", "7" gives "07", and text of two or more characters is returned as it
    // was.
    if (text.isEmpty())
        text = kZero;
    else if (text.size() == 1)
        text.prepend(u'0');
    return text;
}

bool SortData(ImportRow &row)
{
    // The first two characters of the date text, read as a number.
    const auto leading = row.leadingDateNumber();
    // Taken from the stored date when there is one, otherwise from the date text's first two
    // characters. Example: "25/12/23" gives 25, so true.
    const bool dayAfterTwelfth =
        leading ? *leading > 12 : numberValue(QStringView(row.at(ImportColumn::Date)).left(2)) > 12;

    // The usual row: every number cell empty or of one or two digits. Their
    // zero-filled texts sort as their values do.
    std::array<int, 6> values{};
    bool digitsOnly = true;
    // Any cell neither empty nor one or two digits sends the whole row to sortAnyNumbers.
    for (int i = 0; i < 6 && digitsOnly; ++i) {
        const int column = ImportColumn::FirstBall + i;
        if (row.isEmpty(column))
            values[static_cast<size_t>(i)] = 0;
        else if (const int value = row.digits(column); value >= 0)
            values[static_cast<size_t>(i)] = value;
        else
            digitsOnly = false;
    }
    if (digitsOnly) {
        // Absent numbers sort last; a fixed network of twelve exchanges sorts six.
        constexpr int kLast = 1000;
        // n counts the numbers above 0; "0" and "00" cells become kLast like empty ones.
        int n = 0;
        for (int &v : values) {
            if (v > 0)
                ++n;
            else
                v = kLast;
        }
        const auto exchange = [&values](size_t a, size_t b) {
            const int x = values[a];
            const int y = values[b];
            values[a] = std::min(x, y);
            values[b] = std::max(x, y);
        };
        // Example: 30, empty, 7, "00", 12, 5 give n = 4 and, after the exchanges, 5, 7, 12, 30,
        // kLast, kLast; the cells become "05", "07", "12", "30", "0", "00".
        exchange(0, 5);
        exchange(1, 3);
        exchange(2, 4);
        exchange(1, 2);
        exchange(3, 4);
        exchange(0, 3);
        exchange(2, 5);
        exchange(0, 1);
        exchange(2, 3);
        exchange(4, 5);
        exchange(1, 2);
        exchange(3, 4);
        for (int i = 0; i < 6; ++i)
            row.set(ImportColumn::FirstBall + i,
                    i < n ? ImportRow::twoDigitText(values[static_cast<size_t>(i)]) : (i == n ? kZero : kAbsent));
    } else {
        sortAnyNumbers(row);
    }
    // Only a bonus not already two characters is padded: empty becomes "0", "5" becomes "05".
    if (row.at(ImportColumn::Bonus).size() != 2) {
        QString bonus = row.at(ImportColumn::Bonus);
        padCell(bonus);
        row.set(ImportColumn::Bonus, bonus);
    }
    return dayAfterTwelfth;
}

ImportCheckResult checkImportRows(QVector<ImportRow> &rows, DateOrder order)
{
    ImportCheckResult result;
    // Both refusals return before any row is sorted.
    if (rows.isEmpty()) {
        result.code = ImportCheck::NoRows;
        return result;
    }
    if (rows.size() > DrawFile::kMaxRecords) {
        result.code = ImportCheck::TooManyRows;
        return result;
    }
    for (qsizetype i = 0; i < rows.size(); ++i) {
        ImportRow &row = rows[i];
        // A date counts whether stored as a value in this order or typed as text that reads in it.
        const bool dated = row.dateValue(order) || readDateText(row.at(ImportColumn::Date), order);
        const bool failed = !dated || row.at(ImportColumn::Day).isEmpty() || !numbersValid(row);
        // The checks see each row before SortData changes it, so firstFailedRow names the row as
        // loaded.
        if (failed && result.firstFailedRow < 0) {
            result.firstFailedRow = static_cast<int>(i);
            result.firstFailedOnDate = !dated;
        }
        if (!dated)
            result.code = ImportCheck::NoDate;
        if (row.at(ImportColumn::Day).isEmpty())
            result.code = ImportCheck::NoDay;
        if (!numbersValid(row))
            result.code = ImportCheck::BadNumber;
        // Every row is sorted, whatever its check found.
        result.unitedKingdom |= SortData(row);
    }
    // at() rebuilds a stored date's text, so both kinds read here; when either date fails to read,
    // no order is checked. Example: day first, "05/03/24" then "01/01/20" gives Descending.
    const auto first = readDateText(rows.first().at(ImportColumn::Date), order);
    const auto last = readDateText(rows.last().at(ImportColumn::Date), order);
    if (first && last && *first > *last)
        result.code = ImportCheck::Descending;
    return result;
}

QString importCheckMessage(ImportCheck code)
{
    switch (code) {
    case ImportCheck::Verified:
        return QStringLiteral("Database verified, you may now move to the next step");
    case ImportCheck::NoDate:
        return QStringLiteral("Failed, Field 1 is not a date!");
    case ImportCheck::NoDay:
        return QStringLiteral("Failed, Field 2 contains records with empty data or contains an invalid number!");
    case ImportCheck::BadNumber:
        return QStringLiteral("Failed, Field 3 contains records with empty data or contains an invalid number");
    case ImportCheck::Descending:
        return QStringLiteral("Failed, Numerast requires draws in accending order, You need to invert the list!, do "
                              "you wish to Numerast to invert the list for you?");
    case ImportCheck::NoRows:
        return QStringLiteral("Failed, there are no draws in the list to import!");
    case ImportCheck::TooManyRows:
        // %1 is filled with DrawFile::kMaxRecords.
        return QStringLiteral("Failed, a database can hold at most %1 draws, please remove lines from the list!")
            .arg(DrawFile::kMaxRecords);
    }
    // Reached only for a value outside the enum's named values.
    return {};
}

void invertImportRows(QVector<ImportRow> &rows)
{
    // Each row keeps its line number as it moves.
    std::reverse(rows.begin(), rows.end());
    // As the rows of a list view inverted through a scratch list view of ten
    // columns: the cells after the column "10" come back empty.
    for (ImportRow &row : rows)
        row.clearFrom(10);
}

} // namespace nm
