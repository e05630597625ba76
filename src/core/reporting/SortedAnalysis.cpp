/*
 * Filters the draws by year, month, day and weekday, counts how often each number from 1 to 99 was
 * drawn in the draws that pass, and turns those counts into the texts of the sorted-draws window.
 * analyseSorted walks the draws once and builds three things: the file-order selection, the
 * per-number counts, and the ranking from rankByCount. Every text method reads only those three.
 * The line-ordered selection is built by sortedByLine only on the first call to sortedSelection,
 * and is then kept in the mutable m_sorted. Lines are made from the draws each time they are asked
 * for.
 */
#include "reporting/SortedAnalysis.h"

#include "drawdb/DrawModel.h"
#include "shell/FigureText.h"
#include "shell/TextValue.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace nm {
namespace {

// Line ending of the appearance and summary texts.
const QString kCrLf = QStringLiteral("\r\n");

// The draws in the text order of their lines, equal lines in file order.
// When every number of every draw is two digits, the numbers decide all but
// the draws with the same numbers: a radix sort by number, then the lines of
// those draws. Otherwise the lines themselves are compared.
QVector<int> sortedByLine(const SortedDraws &draws, const QVector<int> &selection)
{
    // Positions 0 to m-1 stand for selection[0] to selection[m-1]. lines keeps each position's
    // line once it is built, so a line that the sorts compare many times is made only once.
    const size_t m = static_cast<size_t>(selection.size());
    std::vector<std::optional<QString>> lines(m);
    auto lineOf = [&](int i) -> const QString & {
        auto &slot = lines[static_cast<size_t>(i)];
        if (!slot)
            slot = draws.line(selection[i]);
        return *slot;
    };
    auto byLine = [&](int x, int y) { return lineOf(x) < lineOf(y); };

    // order starts as the selection's own file order. The stable sorts keep that order for equal
    // keys, so equal lines stay in file order.
    std::vector<int> order(m);
    std::iota(order.begin(), order.end(), 0);
    // One draw without two-digit numbers sends the whole selection to text comparison. An empty
    // selection makes all_of true, and the radix branch then has nothing to do.
    const bool plain = std::all_of(selection.begin(), selection.end(),
                                   [&](int k) { return draws.row(k).twoDigitNumbers; });
    if (!plain) {
        std::stable_sort(order.begin(), order.end(), byLine);
    } else {
        // Least-significant-first radix sort over the seven counted numbers, bonus first. After
        // the pass for field 0 the order is by B1, then B2, and so on to BB, the order those
        // numbers take in the line.
        constexpr int kFields = 7;
        std::vector<std::array<quint8, kFields>> digits(m);
        for (size_t i = 0; i < m; ++i)
            digits[i] = draws.row(selection[static_cast<qsizetype>(i)]).counted; // two-digit numbers are all counted
        std::vector<int> spare(m);
        for (int f = kFields - 1; f >= 0; --f) {
            // Counting sort of one field: start[v + 1] counts value v (0 to 99), and the running
            // sum makes start[v] the first slot for v. Example: values 5, 3, 5 give start[3] = 0
            // and start[5] = 1 after the sum. The first 5 lands at 1, the 3 at 0 and the second 5
            // at 2, so equal values keep their order.
            std::array<int, 101> start{};
            for (const int i : order)
                ++start[digits[static_cast<size_t>(i)][static_cast<size_t>(f)] + 1u];
            for (size_t b = 1; b < start.size(); ++b)
                start[b] += start[b - 1];
            for (const int i : order)
                spare[static_cast<size_t>(start[digits[static_cast<size_t>(i)][static_cast<size_t>(f)]]++)] = i;
            // Each pass writes every one of the m slots, so spare needs no clearing before it
            // serves as the next pass's output.
            order.swap(spare);
        }
        // Draws whose seven numbers are all equal now sit together, and only their date and
        // weekday text can differ. Each such run is therefore stable-sorted by its full line.
        for (size_t from = 0; from < m;) {
            size_t to = from + 1;
            while (to < m && digits[static_cast<size_t>(order[to])] == digits[static_cast<size_t>(order[from])])
                ++to;
            if (to - from > 1)
                std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(from),
                                 order.begin() + static_cast<std::ptrdiff_t>(to), byLine);
            from = to;
        }
    }
    // Maps positions back to the 1-based draw numbers the selection holds.
    QVector<int> sorted;
    sorted.reserve(selection.size());
    for (const int i : order)
        sorted.append(selection[i]);
    return sorted;
}

} // namespace

SortedFilter SortedFilter::typed(const QString &year, const QString &month, const QString &day,
                                 const QString &weekday)
{
    return {typedFilter(FilterField::Year, year), typedFilter(FilterField::Month, month),
            typedFilter(FilterField::Day, day), typedFilter(FilterField::Weekday, weekday)};
}

QStringList sortedMonthItems()
{
    return entryTexts(sortedMonthEntries());
}

QStringList sortedDayItems()
{
    return entryTexts(sortedDayEntries());
}

QStringList sortedYearItems(const QString &firstDrawDate)
{
    return entryTexts(sortedYearEntries(firstDrawDate));
}

// The result keeps its own draws and filter, so its text methods need nothing else. k runs
// 1-based, as row() expects.
SortedAnalysis analyseSorted(const SortedDraws &draws, const SortedFilter &filter)
{
    SortedAnalysis a;
    a.m_draws = draws;
    a.m_filter = filter;

    // Each filter's matcher is built once here, not once per draw.
    const FieldMatch year(FilterField::Year, filter.year);
    const FieldMatch month(FilterField::Month, filter.month);
    const FieldMatch day(FilterField::Day, filter.day);
    const FieldMatch weekday(FilterField::Weekday, filter.weekday);

    const int n = draws.count();
    a.m_selection.reserve(n);
    for (int k = 1; k <= n; ++k) {
        const SortedDraws::Row &row = draws.row(k);
        // A draw that fails any one of the four filters is neither counted nor selected.
        if (!year.passes(row.year) || !month.passes(row.month) || !day.passes(row.day) || !weekday.passes(row.weekday))
            continue;
        // counted holds 0 for an absent or out-of-range number, so only 1 to 99 reach m_counts,
        // whose slots run up to 99. A value that appears twice in one draw is counted twice.
        for (const quint8 number : row.counted)
            if (number != 0)
                ++a.m_counts[number];
        a.m_selection.append(k);
    }

    // m_sorted is left empty here; sortedSelection fills it on first use.
    a.m_ranking = rankByCount(a.m_counts);
    return a;
}

// An ascending scan followed by a stable sort by count keeps equal counts in ascending number.
// Example: counts 2→5, 7→3, 9→3 give [2, 7, 9] after the scan, then [7, 9, 2].
QVector<int> rankByCount(const std::array<int, SortedAnalysis::kHighestNumber + 1> &counts)
{
    QVector<int> ranking;
    for (int number = 1; number <= SortedAnalysis::kHighestNumber; ++number)
        if (counts[static_cast<size_t>(number)] > 0)
            ranking.append(number);
    std::stable_sort(ranking.begin(), ranking.end(), [&](int x, int y) {
        return counts[static_cast<size_t>(x)] < counts[static_cast<size_t>(y)];
    });
    return ranking;
}

// Sorted once per analysis, on the first call; later calls return the same stored vector.
const QVector<int> &SortedAnalysis::sortedSelection() const
{
    if (!m_sorted)
        m_sorted = sortedByLine(m_draws, m_selection);
    return *m_sorted;
}

SortedAnalysis analyseSorted(const DrawModel &draws, const QString &year, const QString &month, const QString &day,
                             const QString &weekday, DateOrder dateOrder)
{
    return analyseSorted(SortedDraws(draws, dateOrder), SortedFilter::typed(year, month, day, weekday));
}

QStringList SortedAnalysis::lines() const
{
    QStringList out;
    out.reserve(m_selection.size());
    for (const int k : m_selection)
        out << m_draws.line(k);
    return out;
}

QStringList SortedAnalysis::sortedLines() const
{
    QStringList out;
    const QVector<int> &sorted = sortedSelection();
    out.reserve(sorted.size());
    for (const int k : sorted)
        out << m_draws.line(k);
    return out;
}

// Numbers outside 1 to 99 give 0 instead of reading outside the array.
int SortedAnalysis::count(int number) const
{
    return number >= 1 && number <= kHighestNumber ? m_counts[static_cast<size_t>(number)] : 0;
}

QString SortedAnalysis::countText(int number) const
{
    const int c = count(number);
    return c > 0 ? QStringLiteral("%1").arg(c, 3, 10, QLatin1Char('0')) : QString();
}

QStringList SortedAnalysis::frequencyRows() const
{
    QStringList rows;
    rows.reserve(m_ranking.size());
    for (const int number : m_ranking)
        rows << countText(number) + u' ' + numberText2(number);
    return rows;
}

// Walks the least-first ranking backwards, so numbers with equal counts come out in descending
// number.
QStringList SortedAnalysis::mostToLeast() const
{
    QStringList out;
    out.reserve(m_ranking.size());
    for (auto it = m_ranking.crbegin(); it != m_ranking.crend(); ++it)
        out << numberText2(*it);
    return out;
}

// Rank 1 is the ranking's last element. With [7, 9, 2]: rank 1 gives 2, rank 2 gives 9 and rank 3
// gives 7, so among equal counts the higher number ranks as more common. Rank 4 makes at = -1 and
// gives 0, and rank 0 fails the rank check.
int SortedAnalysis::mostCommonNumber(int rank) const
{
    const qsizetype at = m_ranking.size() - rank;
    return rank >= 1 && at >= 0 ? m_ranking[at] : 0;
}

// Rank 1 is the ranking's first element. With [7, 9, 2], rank 1 gives 7 and rank 4 gives 0.
int SortedAnalysis::leastCommonNumber(int rank) const
{
    return rank >= 1 && rank <= m_ranking.size() ? m_ranking[rank - 1] : 0;
}

QString SortedAnalysis::mostCommonEntry(int rank) const
{
    const int number = mostCommonNumber(rank);
    return number > 0 ? u' ' + numberText2(number) : QString();
}

QString SortedAnalysis::leastCommonEntry(int rank) const
{
    const int number = leastCommonNumber(rank);
    return number > 0 ? u' ' + numberText2(number) : QString();
}

// Each entry already begins with a blank and the join adds another, so numbers end up two blanks
// apart. A missing rank adds an empty part but still adds its joining blank. Example: with only 02
// and 09 ranked, ranks 1 to 6 give " 02  09" followed by four blanks.
QString SortedAnalysis::entries(bool most, int from, int to) const
{
    QStringList parts;
    for (int rank = from; rank <= to; ++rank)
        parts << (most ? mostCommonEntry(rank) : leastCommonEntry(rank));
    return parts.join(u' ');
}

// Numbers are written without zero fill (7, not 07), and numbers never drawn are left out.
QString SortedAnalysis::appearancesText() const
{
    QString text;
    for (int number = 1; number <= kHighestNumber; ++number)
        if (count(number) > 0)
            text += QString::number(number) + QLatin1String(" Has appeared ") + countText(number)
                    + QLatin1String(" Times") + kCrLf;
    return text;
}

// Only the day and month filters shape the wording; the year and weekday filters only change which
// draws were counted. The six most common, the next six and the six least common are always
// fetched, and are empty where ranks are missing.
QString SortedAnalysis::summaryText() const
{
    const QString most1 = entries(true, 1, 6);
    const QString most7 = entries(true, 7, 12);
    const QString least = entries(false, 1, 6);
    const QString dayText = filterText(FilterField::Day, m_filter.day);
    const QString monthText = filterText(FilterField::Month, m_filter.month);
    // Ordinal forms such as "21st" or "3rd", used only in the branches where that filter is
    // chosen.
    const QString d = dayText + daySuffix(dayText);
    const QString m = monthText + monthSuffix(monthText);
    const bool dayChosen = !m_filter.day.isEvery();
    const bool monthChosen = !m_filter.month.isEvery();
    const QString close = QStringLiteral(")");
    // Four fixed wordings: day only, day and month, month only, or neither. Their line breaks
    // differ: the day-and-month text has a single CR LF before "Next 6 most common" and ends with
    // two, while the text with neither filter ends without one.
    if (dayChosen && !monthChosen)
        return QLatin1String("Highest drawn numbers for the ") + d + QLatin1String(" day of the month are (") + most1
               + close + kCrLf + kCrLf + QLatin1String(" Followed by (") + most7 + close + kCrLf + kCrLf
               + QLatin1String("Lowest drawn numbers for the ") + d + QLatin1String(" day of the month are (") + least
               + close + kCrLf;
    if (dayChosen && monthChosen)
        return QLatin1String("Highest drawn numbers for the ") + d + QLatin1String(" day of the ") + m
               + QLatin1String(" month are (") + most1 + close + kCrLf + QLatin1String("Next 6 most common (") + most7
               + close + kCrLf + kCrLf + QLatin1String("Lowest drawn numbers for the ") + d
               + QLatin1String(" day of the ") + m + QLatin1String(" month are (") + least + close + kCrLf + kCrLf;
    if (monthChosen)
        return QLatin1String("Highest drawn numbers for the ") + m + QLatin1String(" month are (") + most1 + close
               + kCrLf + kCrLf + QLatin1String("Followed by (") + most7 + close + kCrLf + kCrLf
               + QLatin1String("Lowest drawn numbers for the ") + m + QLatin1String(" month are (") + least + close
               + kCrLf;
    return QLatin1String("The 6 most common balls to be drawn are (") + most1 + close + kCrLf + kCrLf
           + QLatin1String("Followed by (") + most7 + close + kCrLf + kCrLf
           + QLatin1String("The 6 least common balls to be drawn are (") + least + close;
}

// An empty selection takes the plural wording, "There are 0 draws in the current selection".
QString SortedAnalysis::drawCountText() const
{
    if (drawCount() == 1)
        return QStringLiteral("Only one draw has occurred in the current date selection");
    return QStringLiteral("There are %1 draws in the current selection").arg(drawCount());
}

// Values 11, 12 and 13 fall through to "th", as do 4 to 20 and 24 to 30.
QString daySuffix(const QString &dayText)
{
    const double v = leadingNumber(dayText);
    if (v == 1 || v == 21 || v == 31)
        return QStringLiteral("st");
    if (v == 2 || v == 22 || v == 32)
        return QStringLiteral("nd");
    if (v == 3 || v == 23 || v == 33)
        return QStringLiteral("rd");
    return QStringLiteral("th");
}

// Only values 1, 2 and 3 get their own suffix; 11 and 12 give "th".
QString monthSuffix(const QString &monthText)
{
    const double v = leadingNumber(monthText);
    if (v == 1)
        return QStringLiteral("st");
    if (v == 2)
        return QStringLiteral("nd");
    if (v == 3)
        return QStringLiteral("rd");
    return QStringLiteral("th");
}

} // namespace nm
