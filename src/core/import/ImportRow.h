#pragma once

#include "shell/DateText.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <utility>

namespace nm {

// The 30 columns of the import's draw rows.
namespace ImportColumn {
constexpr int Date = 0;      // the date written in the date order in use, or empty
constexpr int Day = 1;       // the three-letter weekday, or empty
constexpr int FirstBall = 2; // column "1"; column "6" is FirstBall + 5
constexpr int Bonus = 8;     // column "BB"
constexpr int Count = 30;    // then columns "10" to "30": further pieces of the line
} // namespace ImportColumn

// One draw row of the import's step 3: the 30 cells of the columns, empty
// until set. The row holds values, not texts: the date as a day number with
// the order it is written in, the weekday as its number, and each cell of one
// or two digits as one byte. Only a cell of any other text keeps its text, so
// a row of a usual draw takes 64 bytes and no text of its own; a cell's text
// is made when it is read (for the cells a view shows, say).
class ImportRow {
public:
    ImportRow() { m_code.fill(0); }
    // The cells from column 0 on.
    ImportRow(std::initializer_list<QString> cells);

    // Cell `column` for writing: row[c] = text.
    class Cell {
    public:
        Cell(ImportRow &row, int column) : m_row(row), m_column(column) {}
        Cell &operator=(const QString &text)
        {
            m_row.set(m_column, text);
            return *this;
        }
        operator QString() const { return m_row.at(m_column); }
        bool isEmpty() const { return m_row.isEmpty(m_column); }

    private:
        ImportRow &m_row;
        int m_column;
    };
    Cell operator[](int column) { return Cell(*this, column); }

    // The text of cell `column`; empty for a column outside 0..29.
    QString at(int column) const;
    bool isEmpty(int column) const;
    // The same text as a view, made without a string of its own: into the
    // row, into shared texts, or (the date) into `scratch`, which must live
    // as long as the view.
    QStringView view(int column, std::array<char16_t, 8> &scratch) const;
    // Sets a cell's text (a column outside 0..29 is ignored).
    void set(int column, QStringView text);
    // The date and weekday cells for a date, written in the given order.
    void setDate(const QDate &date, DateOrder order);
    // The date the date cell shows, read in the given order, when the row
    // holds it as a value that its text gives back exactly; otherwise none
    // (the caller then reads the text).
    std::optional<QDate> dateValue(DateOrder order) const;
    // The number the date text starts with (day or month) when the row holds
    // the date as a value; otherwise none.
    std::optional<int> leadingDateNumber() const;
    // The value of a cell of one or two digits ("7", "07", "00"), -1 for any other cell.
    int digits(int column) const;

    // The shared two-digit text "00".."99" of a value 0..99.
    static const QString &twoDigitText(int value);

    static constexpr int size() { return ImportColumn::Count; }
    // The cells of columns first..last.
    QStringList cells(int first = 0, int last = ImportColumn::Count - 1) const;
    // Empties every cell from `column` on.
    void clearFrom(int column);

    bool operator==(const ImportRow &other) const;

    // The loaded line the row was cut from (0-based), -1 when none; it
    // travels with the row and is not one of its cells.
    int line = -1;

private:
    // Cell codes: 0 empty; 1..10 one digit "0".."9"; 11..110 two digits
    // "00".."99"; for the date cell 1 the date value, for the day cell 1..7
    // Monday..Sunday; kText a text kept in m_texts.
    static constexpr std::uint8_t kText = 255;
    const QString *textOf(int column) const;

    qint16 m_year = 0; // the date value
    std::uint8_t m_month = 0;
    std::uint8_t m_day = 0;
    std::uint8_t m_order = 0; // DateOrder of the date value
    std::array<std::uint8_t, ImportColumn::Count> m_code;
    QList<QPair<int, QString>> m_texts; // the cells of other texts, by column
};

} // namespace nm

Q_DECLARE_TYPEINFO(nm::ImportRow, Q_RELOCATABLE_TYPE);
