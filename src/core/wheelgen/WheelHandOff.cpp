/*
 * Prepares number counts for the wheel window. Counted numbers are ranked least common first, then
 * formatted as the list's rows or as the labels' tags; numberSetModes gives the fixed texts of the
 * mode list.
 */
#include "wheelgen/WheelHandOff.h"

#include <algorithm>

namespace nm {
namespace {

QString zeroFilled(int value, int width)
{
    // The value is padded on the left with zeros to the given width; for example, count 23 at
    // width 3 gives "023".
    return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
}

bool lessCommon(const RankedNumber &a, const RankedNumber &b)
{
    // Orders by ascending count, breaking ties by the smaller number first.
    return a.count != b.count ? a.count < b.count : a.number < b.number;
}

} // namespace

QList<RankedNumber> wheelFrequencyCounts(const ScanResult &result)
{
    QList<RankedNumber> counted;
    // Numbers with a count of 0 are left out. Stable sorting keeps ties in number order.
    for (int n = 1; n <= ScanResult::kHighestNumber; ++n)
        if (result.count(n) > 0)
            counted << RankedNumber{n, result.count(n)};
    std::stable_sort(counted.begin(), counted.end(), lessCommon);
    return counted;
}

QStringList frequencyKeyRows(const QList<RankedNumber> &counts)
{
    QStringList rows;
    rows.reserve(counts.size());
    for (const RankedNumber &r : counts)
        rows << zeroFilled(r.count, 3) + u' ' + zeroFilled(r.number, 2);
    return rows;
}

QStringList wheelFrequencyRows(const ScanResult &result)
{
    return frequencyKeyRows(wheelFrequencyCounts(result));
}

QStringList numberSetModes()
{
    return {
        QStringLiteral("1: Use numbers : Hot 100%"),
        QStringLiteral("2: Use numbers : Warm 100%"),
        QStringLiteral("3: Use numbers : Cold 100%"),
        QStringLiteral("4: Use combination of numbers : Warm 75% & Hot 25% mixed"),
        QStringLiteral("5: Use combination of numbers : Warm 50% & Hot 50% mixed"),
        QStringLiteral("6: Use combination of numbers : Warm 25% & Hot 75% mixed"),
        QStringLiteral("7: Use combination of numbers : Cold(H) & Warm(H) & Hot(H):33.3% mixed"),
        QStringLiteral("8: Use combination of numbers : My own numbers"),
        QStringLiteral("9: Use numbers : 1 to textbox count"),
        QStringLiteral("10: Use numbers : Blank"),
    };
}

QStringList topNumberTags(const QList<RankedNumber> &counts, int count)
{
    // The given list is sorted again so its input order does not matter. Walking from the end then
    // gives the highest count first, and the higher number first among equal counts.
    QList<RankedNumber> sorted = counts;
    std::stable_sort(sorted.begin(), sorted.end(), lessCommon);
    QStringList tags;
    for (qsizetype i = sorted.size() - 1; i >= 0 && tags.size() < count; --i) {
        const QString number = zeroFilled(sorted[i].number, 2);
        // Numbers up to 9 already have two digits ("07"), so this extra "0" makes "007". Numbers
        // from 10 up stay at two digits.
        tags << (sorted[i].number <= 9 ? u'0' + number : number);
    }
    return tags;
}

} // namespace nm
