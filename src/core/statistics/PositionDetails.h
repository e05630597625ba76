#pragma once

#include "statistics/PositionStats.h"

#include <QString>

#include <array>
#include <optional>

namespace nm {

// What resting the pointer on number n's bar of a position graph shows.
struct PositionDetail {
    QString text; // four lines joined by CR LF, no line end after the fourth
    int line = 0; // the draw line the details speak of: it becomes the selected draw
    int row = 0;  // n's row in the position list
};

// The details of number n in position p (0 = 1st ball .. 5 = 6th ball):
//   "17 has appeared as a 4th ball 35 times"
//   "Position : 3 from a range of 42"
//   "Appears as a 4th ball on average every 34.28 draws"
//   "17 last appeared as a 4th ball 5 draws ago on 12/03/05"
// The draw spoken of is the selected line when it holds n in that position,
// else the latest such line. Nothing when the stats are not scanned or n was
// never in that position (there is no average to give).
std::optional<PositionDetail> positionDetail(const PositionStats &stats, int position, int number,
                                             std::optional<int> selectedLine);

// The main-ball graph's hover text: "5 has appeared as a main ball 2 times
// in 5 draws", CR LF, "Click for more details".
QString mainBallHoverText(int number, qint32 mainCount, int lineCount);
// The detail pane after a click on a main-ball bar: "Statistics for ball 5",
// a rule of 64 "-", "5 has appeared 2 times in 5 draws as a main ball", each
// line ending in CR LF.
QString mainBallClickText(int number, qint32 mainCount, int drawsScanned);

// The Numerast Statistic report of number n: the title "Numerast Statistic
// report for number 5 from 5 draws", a rule of 64 "-", then four blocks
// (counts, ranks, average gaps, last appearances) with a line per position n
// was drawn in, every line ending in CR LF. lineCount is the number of draws
// listed (the title's figure).
QString numberStatisticReport(const PositionStats &stats, int number, int lineCount);

// The number grid's colours (&H00BBGGRR) as the window is designed: cell 0
// orange, 1 to 11 light red, 12 to 23 light green, 24 to 34 light blue, 35 blue.
quint32 gridDesignColour(int cell);
// The number grid's colours while the pointer shows a draw: rows 0 to 11
// light red, 12 to 23 light green, 24 to 35 light blue, and yellow in each
// position's strip wherever the cell's number equals the draw's number in
// that position. strips[p] are the captions of position p's strip.
using GridColours = std::array<std::array<quint32, PositionStats::kGridCells>, PositionStats::kPositions>;
GridColours gridHighlightColours(
    const std::array<std::array<QString, PositionStats::kGridCells>, PositionStats::kPositions> &strips,
    const SixNumbers &drawNumbers);

inline constexpr quint32 kGridYellow = 0x00FFFF;

} // namespace nm
