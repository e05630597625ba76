#pragma once

#include "FrequencyFixtures.h"

#include "statistics/PositionScanner.h"
#include "statistics/PositionStats.h"

#include <climits>

namespace nm::test {

// A whole ball-position scan of the model's draws of one day filter.
inline PositionStats scanPositions(const DrawModel &model, const QString &filter = QStringLiteral("All Days"))
{
    PositionScanner scanner(model);
    scanner.start(filter);
    scanner.step(INT_MAX);
    return scanner.result();
}

// A draw of six numbers (0 = absent) on a Saturday.
inline DrawRecord sixDraw(std::initializer_list<int> mains, const QString &date = QStringLiteral("01/01/05"))
{
    return makeDraw(mains, 0, QStringLiteral("Sat"), date);
}

// Draws whose 1st numbers come with the given counts (number, count), each
// draw's other numbers 90 to 94, dated one day apart from 01/01/05.
inline QVector<DrawRecord> firstNumberDraws(std::initializer_list<std::pair<int, int>> counts)
{
    QVector<DrawRecord> out;
    QDate date(2005, 1, 1);
    for (const auto &[n, c] : counts) {
        for (int i = 0; i < c; ++i) {
            out << sixDraw({n, 90, 91, 92, 93, 94}, date.toString(QStringLiteral("dd/MM/yy")));
            date = date.addDays(1);
        }
    }
    return out;
}

} // namespace nm::test
