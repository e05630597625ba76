#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <initializer_list>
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

// One draw row of the import's step 3. Every row has the 30 cells of the
// columns, empty until set; the cells up to the bonus are held in the row
// itself, so a list of rows is one block of memory.
class ImportRow {
public:
    ImportRow() = default;
    // The cells from column 0 on.
    ImportRow(std::initializer_list<QString> cells);

    // Cell `column` (0..29) for writing.
    QString &operator[](int column)
    {
        return column >= 0 && column < kHeld ? m_cells[static_cast<size_t>(column)] : moreCell(column);
    }
    // Cell `column`; empty for a column outside 0..29.
    const QString &at(int column) const
    {
        return column >= 0 && column < kHeld ? m_cells[static_cast<size_t>(column)] : moreAt(column);
    }
    static constexpr int size() { return ImportColumn::Count; }
    // The cells of columns first..last.
    QStringList cells(int first = 0, int last = ImportColumn::Count - 1) const;
    // Empties every cell from `column` on.
    void clearFrom(int column);

    bool operator==(const ImportRow &other) const;

    // The loaded line the row was cut from (0-based), -1 when none; it
    // travels with the row and is not one of its cells.
    int line = -1;

    friend void swap(ImportRow &a, ImportRow &b) noexcept
    {
        for (size_t i = 0; i < a.m_cells.size(); ++i)
            a.m_cells[i].swap(b.m_cells[i]);
        a.m_more.swap(b.m_more);
        std::swap(a.line, b.line);
    }

private:
    QString &moreCell(int column);
    const QString &moreAt(int column) const;

    static constexpr int kHeld = ImportColumn::Bonus + 1;
    std::array<QString, kHeld> m_cells;
    QStringList m_more; // columns from kHeld on, as far as any was set
};

} // namespace nm

Q_DECLARE_TYPEINFO(nm::ImportRow, Q_RELOCATABLE_TYPE);
