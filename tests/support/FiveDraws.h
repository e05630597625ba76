#pragma once

#include "DrawFileBuilder.h"

#include <QVector>

namespace nm::test {

// The five draws the scan, statistics and wheel tests count over: D1 to D5,
// two Wednesdays among three Saturdays, numbers up to 49.
inline QVector<DrawRecord> fiveDraws()
{
    return {
        makeDraw({1, 2, 3, 4, 5, 6}, 7, QStringLiteral("Sat"), QStringLiteral("01/01/05")),
        makeDraw({1, 2, 3, 10, 11, 12}, 13, QStringLiteral("Wed"), QStringLiteral("05/01/05")),
        makeDraw({1, 5, 10, 20, 30, 40}, 49, QStringLiteral("Sat"), QStringLiteral("08/01/05")),
        makeDraw({2, 4, 6, 8, 10, 12}, 14, QStringLiteral("Wed"), QStringLiteral("12/01/05")),
        makeDraw({3, 6, 9, 12, 15, 18}, 21, QStringLiteral("Sat"), QStringLiteral("15/01/05")),
    };
}

} // namespace nm::test
