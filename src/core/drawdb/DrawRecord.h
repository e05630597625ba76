#pragma once

#include <QString>

#include <array>

namespace nm {

// One draw as the database file holds it: a 16-bit value with no meaning that
// every rewrite keeps, then nine texts in file order.
struct DrawRecord {
    qint16 Reserved = 0;
    QString B1, B2, B3, B4, B5, B6; // main numbers, two-digit text, "00" or "" = absent
    QString DrawDay;                // weekday, only the first two letters count
    QString BB;                     // bonus, "00" = none
    QString DrawDate;               // "DD/MM/YY" or "MM/DD/YY"

    static constexpr int kFieldCount = 9;
    // The nine texts in file order: B1..B6, DrawDay, BB, DrawDate.
    QString &field(int i);
    const QString &field(int i) const;
    // Main number text i (0..5).
    QString &ball(int i) { return field(i); }
    const QString &ball(int i) const { return field(i); }
    // The values of the main numbers and the bonus: 0 = absent, -1 = not a
    // number from 0 to 99 (DrawFile::numberFieldValue).
    std::array<int, 6> mainNumbers() const;
    int bonusNumber() const;

    bool operator==(const DrawRecord &) const = default;
};

} // namespace nm
