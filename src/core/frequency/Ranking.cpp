/*
 * Ranks the numbers 1 to the highest counted one by count, least common first. From that order it
 * derives the key rows, the most and least common numbers, the bars' scale maximum and the colour
 * bands. Every query reads m_rows in rank order, so they all rely on the sort in the constructor.
 * inNumberOrder sorts a copy and leaves the rank order as it is.
 */
#include "frequency/Ranking.h"

#include "shell/FigureText.h"
#include "shell/TextValue.h"

#include <algorithm>

namespace nm {

Ranking::Ranking(const ScanResult &result)
{
    const int highest = result.highestCounted();
    // Numbers below the highest that were never counted stay in with count 0, so they rank first.
    // A result with nothing counted gives an empty ranking.
    m_rows.reserve(static_cast<size_t>(highest));
    for (int n = 1; n <= highest; ++n)
        m_rows.push_back({n, result.count(n)});
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const RankedNumber &a, const RankedNumber &b) {
        if (a.count != b.count)
            return a.count < b.count;
        // Ties compare the numbers as text, so 10 ranks before 2 because "10" sorts before "2".
        return QString::number(a.number) < QString::number(b.number);
    });
}

std::vector<RankedNumber> Ranking::inNumberOrder() const
{
    std::vector<RankedNumber> out = m_rows;
    std::sort(out.begin(), out.end(), [](const RankedNumber &a, const RankedNumber &b) { return a.number < b.number; });
    return out;
}

QStringList Ranking::keyRows() const
{
    QStringList out;
    out.reserve(size());
    for (const RankedNumber &r : m_rows)
        out << frequencyKey(r.count, r.number);
    return out;
}

std::vector<int> Ranking::mostCommon(int n) const
{
    std::vector<int> out;
    // Walks from the back, so the highest count comes first. Fewer rows than n give fewer numbers.
    for (auto it = m_rows.rbegin(); it != m_rows.rend() && static_cast<int>(out.size()) < n; ++it)
        out.push_back(it->number);
    return out;
}

std::vector<int> Ranking::leastCommon(int n) const
{
    std::vector<int> out;
    for (auto it = m_rows.begin(); it != m_rows.end() && static_cast<int>(out.size()) < n; ++it)
        out.push_back(it->number);
    return out;
}

namespace {
QString numberList(const std::vector<int> &numbers)
{
    QStringList parts;
    for (int n : numbers)
        parts << numberText2(n);
    return parts.join(u' ');
}
} // namespace

QString Ranking::sevenText() const
{
    return QStringLiteral("The seven most common to date are ") + QStringLiteral(" = ") + numberList(mostCommon(7))
           + QStringLiteral("\r\n") + QStringLiteral("The seven least common to date are ") + QStringLiteral(" = ")
           + numberList(leastCommon(7)) + QStringLiteral("\r\n\r\n");
}

std::optional<int> Ranking::scaleMaximum() const
{
    // Two or fewer rows, or a top count of 0, give no maximum. The last row's count is the highest
    // because rows are sorted by ascending count.
    if (size() <= 2 || m_rows.back().count <= 0)
        return std::nullopt;
    return m_rows.back().count;
}

QString frequencyKey(int count, int number)
{
    return countText3(count) + u' ' + QString::number(number);
}

QStringList graphStyleItems()
{
    return {QStringLiteral("Standard (Blue)"), QStringLiteral("Cold, Warm & Hot"), QStringLiteral("Cold and Hot")};
}

std::vector<NumberBand> rankBands(const Ranking &ranking, bool twoBands)
{
    std::vector<NumberBand> out;
    const int n = ranking.size();
    if (n < 5)
        return out;
    out.reserve(static_cast<size_t>(n));
    // Example with n = 10: t = round(3.33) = 3 and h = 5. Three bands give ranks 1-2 cold, 3-6
    // warm and 7-10 hot; two bands give ranks 1-4 cold and 5-10 hot.
    const long long t = roundHalfEven(n / 3.0);
    const long long h = roundHalfEven(n / 2.0);
    for (int k = 1; k <= n; ++k) {
        Band band;
        if (twoBands)
            band = k < h ? Band::Cold : Band::Hot;
        else
            band = k < t ? Band::Cold : (k <= 2 * t ? Band::Warm : Band::Hot);
        out.push_back({ranking.rows()[static_cast<size_t>(k - 1)].number, band});
    }
    return out;
}

} // namespace nm
