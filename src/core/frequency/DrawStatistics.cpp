/*
 * Turns a scan's per-number counts into the figures of the statistics box. drawStatistics gathers
 * the count, total, mean, highest, lowest and sample deviation over the numbers counted at least
 * once. drawStatisticsText rounds those figures and writes one line for each.
 */
#include "frequency/DrawStatistics.h"

#include "shell/TextValue.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace nm {

namespace {
// Rounds to the given decimals, halves to the even neighbour.
double roundTo(double value, int decimals)
{
    // Scales by ten to the power of decimals, rounds to a whole number and scales back: with 2
    // decimals, 1.41421 becomes 141.421, then 141, then 1.41.
    const double scale = std::pow(10.0, decimals);
    return static_cast<double>(roundHalfEven(value * scale)) / scale;
}
// A figure in general form with the user's decimal separator.
QString figure(double value)
{
    QString text = shortestNumber(value);
    text.replace(u'.', QLocale().decimalPoint());
    return text;
}
} // namespace

std::optional<DrawStatistics> drawStatistics(const ScanResult &result)
{
    DrawStatistics s;
    // Starts at the largest int so the first counted number always replaces it; numbers with a
    // zero count are skipped and never lower it.
    s.lowest = std::numeric_limits<int>::max();
    for (int n = 1; n <= ScanResult::kHighestNumber; ++n) {
        const int v = result.count(n);
        if (v <= 0)
            continue;
        ++s.numbers;
        s.total += v;
        s.highest = std::max(s.highest, v);
        s.lowest = std::min(s.lowest, v);
    }
    // With fewer than two counted numbers the n - 1 divisor below would be zero or less, so no
    // summary is made.
    if (s.numbers < 2)
        return std::nullopt;
    s.mean = s.total / s.numbers;
    double squares = 0;
    for (int n = 1; n <= ScanResult::kHighestNumber; ++n) {
        const int v = result.count(n);
        if (v > 0)
            squares += std::pow(roundTo(v, 2) - s.mean, 2);
    }
    // Counts 3 and 5 give mean 4 and squares 1 + 1 = 2, divided by 2 - 1, so the deviation is
    // sqrt(2), about 1.41.
    s.deviation = std::sqrt(squares / (s.numbers - 1));
    return s;
}

QString drawStatisticsText(int asOfDraw, const DrawStatistics &stats)
{
    // The difference line subtracts the already rounded figures, so it agrees with the two lines
    // above it.
    const double sd = roundTo(stats.deviation, 2);
    const double mean = roundTo(stats.mean, 2);
    const QStringList lines{
        QStringLiteral("Statistics from lottery as of draw number ") + QString::number(asOfDraw),
        QString(),
        QStringLiteral("Standard Deviation ") + figure(sd),
        QStringLiteral("Mean ") + figure(mean),
        QStringLiteral("Diffrence Of Standard Deviation and Mean ") + figure(roundTo(sd - mean, 4)),
        QString(),
        QStringLiteral("Total value of all draws ") + figure(stats.total),
        QString(),
        QStringLiteral("Range of numbers ") + QString::number(stats.numbers),
        QStringLiteral("Highest from range ") + QString::number(stats.highest),
        QStringLiteral("Lowest from range ") + QString::number(stats.lowest),
        QStringLiteral("Diffrence Of range ") + QString::number(stats.highest - stats.lowest),
    };
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace nm
