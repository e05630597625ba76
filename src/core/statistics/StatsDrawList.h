#pragma once

#include "drawdb/DrawRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <optional>
#include <vector>

namespace nm {

class DrawModel;

// The six main numbers of a listed draw, in the order the record holds them
// (the order the entry form and the import sort them in: lowest first).
using SixNumbers = std::array<int, 6>;

// The text of a draw in the statistics window's draw list: B1..B6
// zero-filled to two characters, the date and the day as stored, joined by
// single blanks ("01 02 03 10 11 12 05/01/05 Wed"). With two-character
// numbers the date stands at column 19 and the day at column 28.
QString StatsDrawLine(const DrawRecord &record);

// The day filter's entries, "All Days" first, then "Saturday" to "Friday".
QStringList dayFilterItems();
// True when the filter's text starts with "Al" ("All Days").
bool dayFilterAllDays(const QString &filterText);
// A draw passes when the filter is "All Days" or its day's first two letters
// equal the filter's. Letter case counts: the entry form stores "Sa".."Fr"
// and the import "Sat".."Fri", both capitalised, so "SAT" is no Saturday.
bool dayFilterPasses(const QString &filterText, const QString &drawDay);

// The draws the statistics window works on: the draws of the open database
// that pass a day filter, in file order (line 0 = the oldest). The list keeps
// each draw's record number and main numbers; its line texts and dates are
// read from the draw model when asked for, so the list must be built again
// when draws of the model are changed or removed.
class StatsDrawList {
public:
    StatsDrawList() = default;
    explicit StatsDrawList(const DrawModel &model, const QString &filterText = QStringLiteral("All Days"));

    // Every draw of the model that passes the filter.
    static StatsDrawList build(const DrawModel &model, const QString &filterText);

    const QString &filterText() const { return m_filter; }
    int size() const { return static_cast<int>(m_records.size()); }
    bool isEmpty() const { return m_records.isEmpty(); }
    // The record number (1-based) of line i.
    int record(int line) const { return m_records[line]; }
    const QVector<int> &records() const { return m_records; }
    const SixNumbers &numbers(int line) const { return m_numbers[static_cast<size_t>(line)]; }
    // The StatsDrawLine of line i.
    QString line(int i) const;
    // The date of line i as the database holds it.
    QString date(int i) const;
    // Every line's text (for a list view).
    QStringList lines() const;

    void append(int record, const SixNumbers &numbers);
    void reserve(int n);

    bool operator==(const StatsDrawList &other) const;

private:
    bool readable(int line) const;

    const DrawModel *m_model = nullptr;
    QString m_filter = QStringLiteral("All Days");
    QVector<int> m_records;
    std::vector<SixNumbers> m_numbers;
};

// Draw-by-draw browsing. The line "Next >" moves to: the one after the
// selected line, line 0 when none is selected, nothing after the last line.
std::optional<int> nextDrawLine(std::optional<int> selected, int lineCount);
// The line "< Back" moves to: the one before the selected line; nothing
// before the first line or when no line is selected.
std::optional<int> previousDrawLine(std::optional<int> selected, int lineCount);
// The browsing detail text: "Draw number: 3 out of 4", CR LF, the line. The
// lines count from 0, so the last of five is "4 out of 4".
QString drawNumberText(int line, int lineCount, const QString &lineText);

} // namespace nm
