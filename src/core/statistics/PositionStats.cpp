/*
 * Counts how often each number was drawn in each of six ball positions and the line where it last
 * appeared there, then turns the counts into sorted row lists. A scan calls beginCounting, then
 * countLine once per draw, then finishCounting; only after that are the rows, ranks and grid
 * strips filled. The free functions read a finished PositionStats and build least-common-first
 * lists and "count number" keys from it.
 */
#include "statistics/PositionStats.h"

#include "shell/FigureText.h"
#include "frequency/Ranking.h"

#include <algorithm>

namespace nm {
namespace {

bool validPosition(int p)
{
    return p >= 0 && p < PositionStats::kPositions;
}

bool validNumber(int n)
{
    return n >= 0 && n < PositionStats::kNumbers;
}

// The order of a sorted list of FrequencyKey rows, with counts compared by value.
bool rowBefore(const PositionRow &a, const PositionRow &b)
{
    if (a.count != b.count)
        return a.count < b.count;
    // Equal counts compare the numbers as text, so 10 sorts before 9; leastCommonFirst compares
    // them as integers instead.
    return QString::number(a.number) < QString::number(b.number);
}

// "012 07": the count zero-filled to three digits, the number to two.
QString wheelKey(qint32 count, int number)
{
    return countText3(count) + u' ' + numberText2(number);
}

QList<RankedNumber> leastCommonFirst(std::vector<PositionRow> rows)
{
    std::stable_sort(rows.begin(), rows.end(), [](const PositionRow &a, const PositionRow &b) {
        // Ties on count are broken by the number's value, so 9 comes before 10.
        return a.count != b.count ? a.count < b.count : a.number < b.number;
    });
    QList<RankedNumber> out;
    out.reserve(static_cast<qsizetype>(rows.size()));
    for (const PositionRow &r : rows)
        out << RankedNumber{r.number, r.count};
    return out;
}

QStringList wheelKeys(const QList<RankedNumber> &counts)
{
    QStringList out;
    out.reserve(counts.size());
    for (const RankedNumber &r : counts)
        out << wheelKey(r.count, r.number);
    return out;
}

} // namespace

qint32 PositionStats::count(int position, int number) const
{
    if (!validPosition(position) || !validNumber(number))
        return 0;
    return m_counts[static_cast<size_t>(position)][static_cast<size_t>(number)];
}

qint32 PositionStats::mainCount(int number) const
{
    qint32 sum = 0;
    for (int p = 0; p < kPositions; ++p)
        sum += count(p, number);
    return sum;
}

std::optional<int> PositionStats::lastLine(int position, int number) const
{
    if (!validPosition(position) || !validNumber(number))
        return std::nullopt;
    const qint32 v = m_lastLine[static_cast<size_t>(position)][static_cast<size_t>(number)];
    if (v == 0)
        return std::nullopt;
    return v - 1;
}

const std::vector<PositionRow> &PositionStats::rows(int position) const
{
    static const std::vector<PositionRow> none;
    return validPosition(position) ? m_rows[static_cast<size_t>(position)] : none;
}

QStringList PositionStats::keyRows(int position) const
{
    QStringList out;
    for (const PositionRow &r : rows(position))
        out << frequencyKey(r.count, r.number);
    return out;
}

std::optional<int> PositionStats::rowIndex(int position, int number) const
{
    const std::vector<PositionRow> &list = rows(position);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].number == number)
            return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> PositionStats::rank(int position, int number) const
{
    const std::optional<int> index = rowIndex(position, number);
    if (!index)
        return std::nullopt;
    // Rows ascend by count, so the last row gets rank 1: with 42 rows, index 41 is rank 1 and
    // index 0 is rank 42.
    return static_cast<int>(rows(position).size()) - *index;
}

std::optional<int> PositionStats::high(int position) const
{
    const std::vector<PositionRow> &list = rows(position);
    if (list.empty())
        return std::nullopt;
    return list.back().number;
}

std::optional<int> PositionStats::low(int position) const
{
    const std::vector<PositionRow> &list = rows(position);
    if (list.empty())
        return std::nullopt;
    return list.front().number;
}

std::array<QString, PositionStats::kGridCells> PositionStats::gridStrip(int position) const
{
    std::array<QString, kGridCells> cells;
    cells.fill(QStringLiteral("00"));
    const std::vector<PositionRow> &list = rows(position);
    const int filled = std::min<int>(kGridCells, static_cast<int>(list.size()));
    for (int i = 0; i < filled; ++i)
        cells[static_cast<size_t>(i)] = QString::number(list[list.size() - 1 - static_cast<size_t>(i)].number);
    return cells;
}

void PositionStats::beginCounting(const StatsDrawList &emptyList, int expectedDraws)
{
    *this = PositionStats{};
    m_draws = emptyList;
    m_draws.reserve(expectedDraws);
}

void PositionStats::countLine(int record, const SixNumbers &numbers)
{
    // The line is the draw's index in the list being built, taken before the append, so it matches
    // draws().date(line) later.
    const auto line = static_cast<qint32>(m_draws.size());
    for (size_t p = 0; p < static_cast<size_t>(kPositions); ++p) {
        const auto n = static_cast<size_t>(numbers[p]);
        ++m_counts[p][n];
        m_lastLine[p][n] = line + 1;
    }
    m_draws.append(record, numbers);
}

void PositionStats::finishCounting()
{
    for (size_t p = 0; p < static_cast<size_t>(kPositions); ++p) {
        std::vector<PositionRow> &list = m_rows[p];
        list.clear();
        // Numbers start at 1, so 0 never gets a row even when drawn, and only numbers with a
        // nonzero count are listed.
        for (int n = 1; n < kNumbers; ++n)
            if (const qint32 c = m_counts[p][static_cast<size_t>(n)]; c > 0)
                list.push_back({n, c});
        std::sort(list.begin(), list.end(), rowBefore);
    }
    m_scanned = true;
}

QList<RankedNumber> strongestPositionCounts(const PositionStats &stats)
{
    std::vector<PositionRow> rows;
    for (int n = 1; n < PositionStats::kNumbers; ++n) {
        for (int p = 0; p < PositionStats::kPositions; ++p) {
            const qint32 c = stats.count(p, n);
            // n goes to the first position whose count is strictly higher than in every other
            // position; a tie at the top, such as 5 in two positions, leaves n out of the list
            // entirely.
            bool strongest = c > 0;
            for (int q = 0; q < PositionStats::kPositions && strongest; ++q)
                strongest = q == p || c > stats.count(q, n);
            if (strongest) {
                rows.push_back({n, c});
                break;
            }
        }
    }
    return leastCommonFirst(std::move(rows));
}

QList<RankedNumber> mainBallCounts(const PositionStats &stats)
{
    std::vector<PositionRow> rows;
    // This list starts at 0, unlike the strongest-position list, so number 0 is listed when it was
    // drawn.
    for (int n = 0; n < PositionStats::kNumbers; ++n)
        if (const qint32 v = stats.mainCount(n); v >= 1)
            rows.push_back({n, v});
    return leastCommonFirst(std::move(rows));
}

QStringList strongestPositionRows(const PositionStats &stats)
{
    return wheelKeys(strongestPositionCounts(stats));
}

QStringList mainBallRows(const PositionStats &stats)
{
    return wheelKeys(mainBallCounts(stats));
}

QStringList gridTopNumbers(const PositionStats &stats)
{
    QStringList out;
    // Takes the first six cells of the 1st and 2nd position strips and three of the 3rd: fifteen
    // numbers, most common first within each strip.
    const int take[] = {6, 6, 3};
    for (int p = 0; p < 3; ++p) {
        const auto strip = stats.gridStrip(p);
        for (int i = 0; i < take[p]; ++i)
            out << strip[static_cast<size_t>(i)];
    }
    return out;
}

} // namespace nm
