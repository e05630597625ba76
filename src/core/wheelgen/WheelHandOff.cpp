#include "wheelgen/WheelHandOff.h"

#include "shell/FigureText.h"
#include "frequency/Ranking.h"
#include "shell/TextValue.h"

#include <algorithm>
#include <vector>

namespace nm {

QStringList wheelFrequencyRows(const ScanResult &result)
{
    std::vector<RankedNumber> counted;
    for (int n = 1; n <= ScanResult::kHighestNumber; ++n)
        if (result.count(n) > 0)
            counted.push_back({n, result.count(n)});
    std::stable_sort(counted.begin(), counted.end(),
                     [](const RankedNumber &a, const RankedNumber &b) { return a.count < b.count; });
    QStringList rows;
    for (const RankedNumber &r : counted)
        rows << countText3(r.count) + u' ' + numberText2(r.number);
    return rows;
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

QStringList topNumberTags(const QStringList &frequencyRows, int count)
{
    QStringList tags;
    for (qsizetype i = frequencyRows.size() - 1; i >= 0 && tags.size() < count; --i) {
        // The number is the field after the blank, whatever the count's width.
        const QString &row = frequencyRows[i];
        const qsizetype blank = row.indexOf(u' ');
        tags << numberText2(leadingInt(blank < 0 ? QString() : row.mid(blank + 1)));
    }
    return tags;
}

} // namespace nm
