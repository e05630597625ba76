#pragma once

#include "frequency/Ranking.h"
#include "statistics/StatsDrawList.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace nm {

// A number and its count in one ball position.
struct PositionRow {
    int number = 0;
    qint32 count = 0;
    bool operator==(const PositionRow &) const = default;
};

// What one ball-position scan found: for every number 0 to 99 how often it
// was the lowest number of a listed draw (position 0, the "1st ball"), the
// second lowest (position 1) and so on to the highest (position 5), and how
// often it was drawn at all. A draw's numbers are taken in the order the
// record holds them, which the program keeps lowest first; number 0 stands
// for an absent number and is counted but never ranked.
//
// A default-made value is "not scanned": every count is 0 and no position
// has rows. Only a finished scan makes one that is scanned().
class PositionStats {
public:
    static constexpr int kPositions = 6;
    static constexpr int kNumbers = 100; // 0..99
    static constexpr int kGridCells = 36;

    PositionStats() = default;

    bool scanned() const { return m_scanned; }
    // The draws the scan counted, in list order (line j is draws().numbers(j)).
    const StatsDrawList &draws() const { return m_draws; }
    // D, the number of draws scanned; every average divides by it.
    int drawsScanned() const { return m_draws.size(); }

    // Count of number n in position p (0 = 1st ball .. 5 = 6th ball).
    qint32 count(int position, int number) const;
    // Count of number n over all six positions: the draws holding it.
    qint32 mainCount(int number) const;
    // The latest line of draws() holding n in position p; none when never.
    std::optional<int> lastLine(int position, int number) const;

    // The position list: a row per number 1..99 counted at least once in that
    // position, lowest count first; equal counts in the text order of their
    // numbers (12 before 3 before 30). Counts of 1000 and more take their
    // place by value.
    const std::vector<PositionRow> &rows(int position) const;
    // The rows as FrequencyKey texts: "001 2", "003 1", "1004 7".
    QStringList keyRows(int position) const;
    // The index of n's row in the position list; none when n has no row.
    std::optional<int> rowIndex(int position, int number) const;
    // n's rank in the position (1 = the most frequent); none when it has no row.
    std::optional<int> rank(int position, int number) const;

    // The most and least frequent number of a position (the last and the
    // first row); none when the position has no rows.
    std::optional<int> high(int position) const;
    std::optional<int> low(int position) const;
    // The High/Low figures need a 1st-position list.
    bool insufficient() const { return m_scanned && m_rows[0].empty(); }

    // One strip of the number grid: cell i holds the number of rank i + 1 in
    // the position, every cell beyond the position's rows "00".
    std::array<QString, kGridCells> gridStrip(int position) const;

private:
    friend class PositionScanner;
    // Counting: numbers must lie in 0 to 99 (the scanner checks them).
    void beginCounting(const StatsDrawList &emptyList, int expectedDraws);
    void countLine(int record, const SixNumbers &numbers);
    void finishCounting();

    bool m_scanned = false;
    StatsDrawList m_draws;
    std::array<std::array<qint32, kNumbers>, kPositions> m_counts{};
    std::array<std::array<qint32, kNumbers>, kPositions> m_lastLine{}; // line + 1, 0 = never
    std::array<std::vector<PositionRow>, kPositions> m_rows;
};

// The text of the High/Low step when the 1st-position list is empty.
inline const QString kInsufficientDataMessage =
    QStringLiteral("There is insufficient information to calculate data, please change your selection.");

// The wheel window's input from a scan.
// Each number's count in its strongest position, for numbers whose count in
// one position is above their count in every other, lowest count first
// (equal counts in number order).
QList<RankedNumber> strongestPositionCounts(const PositionStats &stats);
// Every number 0..99 drawn at least once with its main-ball count, lowest
// count first.
QList<RankedNumber> mainBallCounts(const PositionStats &stats);
// The same two lists as FrequencyKey rows.
// Each number's count in its strongest position, for numbers whose count in
// one position is above their count in every other: FrequencyKey rows with
// the number in two digits ("012 07"), lowest count first.
QStringList strongestPositionRows(const PositionStats &stats);
// A row per number 0..99 drawn at least once, its main-ball count and its
// number in two digits, lowest count first.
QStringList mainBallRows(const PositionStats &stats);
// The grid's top numbers in the order the wheel's number boxes take them:
// the six most frequent 1st, six 2nd and three 3rd-position numbers.
QStringList gridTopNumbers(const PositionStats &stats);

} // namespace nm
