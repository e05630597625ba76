#pragma once

#include "statistics/PositionStats.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

namespace nm {

inline const QString kScanFirstMessage =
    QStringLiteral("Please scan first to generate the data needed for the text version of the graph");

// The average number of draws between appearances, D / count, written in its
// shortest form and cut (not rounded) to five characters: 1200 / 35 gives
// "34.28", 12000 / 7 gives "1714.". A count of 0 gives "0".
QString averageGapText(int drawsScanned, qint32 count);

// The column header of the text tables: "Ball", "1st" .. "6th", "Sum" joined by tabs.
QString positionTableHeader();

// The two text tables. Row 0 describes the table, row 1 is empty, row 2 is
// the header, row 3 is empty, and from row 4 on there is a row per number 1
// to 99 seen in any position, in number order: "5: =", the six position
// values and their sum, joined by tabs ("5: =\t35\t0\t0\t0\t0\t7\t42").
// The counts table gives the counts; the gaps table the averageGapText of
// each count and the sum of those figures rounded to a whole number. Both
// tables have the same rows. Empty when the stats are not scanned.
QStringList positionCountsTable(const PositionStats &stats);
QStringList positionGapsTable(const PositionStats &stats);

// Keeping the two tables on one number: the first row of the other table
// whose first three characters equal those of the pressed row.
std::optional<int> matchingTableRow(const QString &pressedRow, const QStringList &otherTable);

// The Ball Placement Report: the two tables side by side, "|" between them,
// framed by rules and the explanation, dated today in the system's short
// date format. Empty when the stats are not scanned.
QString ballPlacementReport(const PositionStats &stats, const QDate &today);

} // namespace nm
