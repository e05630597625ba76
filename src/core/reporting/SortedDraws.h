#pragma once

#include "drawdb/DrawRecord.h"
#include "shell/DateText.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>

namespace nm {

class DrawModel;

// Up to two characters of a draw's text (a date's day, month or year, the
// first letters of its weekday), compared with a filter's text.
struct TextPair {
    char16_t c[2] = {0, 0};
    quint8 size = 0;

    static TextPair of(QStringView text); // the first two characters
    bool operator==(const TextPair &) const = default;
};

// The draws of a database as the sorted-draws analysis reads them: a snapshot
// of the file's records (sharing the draw model's memory until the model
// changes) with, per draw, what the filters compare and what is counted,
// prepared once. Cheap to copy.
//
// Dates are read in the given order and shown day first: with month-first
// dates "12/31/04" reads as "31/12/04".
class SortedDraws {
public:
    // Per draw: the compared texts of its date (after the date-order swap) and
    // weekday, and the counted numbers.
    struct Row {
        TextPair day, month, year, weekday;
        std::array<quint8, 7> counted{}; // B1..B6 and BB; 0 = not counted (absent or outside 1 to 99)
        // Every number text is two digits (or empty, shown "00"): the numbers
        // then order the draws as their lines do.
        bool twoDigitNumbers = false;
    };

    SortedDraws() = default;
    SortedDraws(const DrawModel &model, DateOrder order);
    // Records as the draw file holds them, positions 1-based into bytes.
    SortedDraws(const QByteArray &bytes, const QVector<qint32> &positions, DateOrder order);

    int count() const { return static_cast<int>(m_rows.size()); }
    DateOrder dateOrder() const { return m_order; }
    const Row &row(int k) const { return m_rows[k - 1]; } // k is 1-based
    DrawRecord draw(int k) const;
    // The draw's line in the sorted-draws lists.
    QString line(int k) const;
    // The date of the first draw as stored (empty without draws).
    QString firstDate() const;
    QString lastDate() const;

private:
    QByteArray m_bytes;
    QVector<qint32> m_positions;
    QVector<Row> m_rows;
    DateOrder m_order = DateOrder::DayFirst;
};

// The stored date with day first: month-first dates swap characters 1-2 and
// 4-5 ("12/31/04" gives "31/12/04"); day-first dates stay as they are.
QString sortedDateText(const QString &storedDate, DateOrder order);

// One draw in the sorted-draws lists: the six numbers zero-filled to two
// characters, two blanks, "BB=" and the bonus, the date day first in
// parentheses, two blanks and the weekday as stored in parentheses:
// "03 11 19 27 35 47  BB=08 (12/03/05)  (Sat)".
QString SortedDrawLine(const DrawRecord &draw, DateOrder order);

} // namespace nm
