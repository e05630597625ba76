/*
 * Sorts numbers by their counts into cold, warm and hot thirds, then fills the twenty wheel boxes
 * by a mode from that table and colours the shown boxes. DoColorTemp turns each count into a Row
 * and hands the rows to banded, which sorts them and sets each item's temperature and the table's
 * warmStart. MostCommonLocal reads the items by their place in that order, coldest first, and uses
 * warmStart as the boundary between cold and warm, so it expects a table made by DoColorTemp.
 */
#include "wheelgen/NumberSets.h"

#include "shell/TextValue.h"

#include <algorithm>

namespace nm {
namespace {

// The fixed picks of modes 4 to 7, box 0 first: 'W' k is the k-th warm item,
// 'H' k the k-th item below the hottest, 'C' k the k-th coldest.
struct Pick {
    char band;
    int k;
};
using ModeTable = std::array<Pick, kWheelBoxCount>;

// Mode 4 gives two warm picks for each hot one. With n = 30 and warmStart 10, box 0 takes item 11
// (the first warm one) and box 2 takes item 29. 'H' 1 is the item one below the hottest, so modes
// 4 to 7 never pick the hottest item.
constexpr ModeTable kMode4 = {{{'W', 1}, {'W', 2}, {'H', 1}, {'W', 3}, {'W', 4}, {'H', 2}, {'W', 5},
                               {'W', 6}, {'H', 3}, {'W', 7}, {'W', 8}, {'H', 4}, {'W', 9}, {'W', 10},
                               {'H', 5}, {'W', 11}, {'W', 12}, {'H', 6}, {'W', 13}, {'W', 14}}};
constexpr ModeTable kMode5 = {{{'W', 1}, {'H', 1}, {'W', 2}, {'H', 2}, {'W', 3}, {'H', 3}, {'W', 4},
                               {'H', 4}, {'W', 5}, {'H', 5}, {'W', 6}, {'H', 6}, {'W', 7}, {'H', 7},
                               {'W', 8}, {'H', 8}, {'W', 9}, {'H', 9}, {'W', 10}, {'H', 10}}};
constexpr ModeTable kMode6 = {{{'W', 1}, {'H', 1}, {'H', 2}, {'W', 2}, {'H', 3}, {'H', 4}, {'W', 3},
                               {'H', 5}, {'H', 6}, {'W', 4}, {'H', 7}, {'H', 8}, {'W', 5}, {'H', 9},
                               {'H', 10}, {'W', 6}, {'H', 11}, {'H', 12}, {'W', 7}, {'H', 13}}};
constexpr ModeTable kMode7 = {{{'W', 1}, {'H', 1}, {'C', 1}, {'W', 2}, {'H', 2}, {'C', 2}, {'W', 3},
                               {'H', 3}, {'C', 3}, {'W', 4}, {'C', 4}, {'H', 4}, {'W', 5}, {'C', 5},
                               {'H', 5}, {'W', 6}, {'C', 6}, {'H', 6}, {'W', 7}, {'C', 7}}};

// The width is a minimum, so wider values keep all their digits: count 1000 at width 3 gives
// "1000".
QString zeroFilled(int value, int width)
{
    return QStringLiteral("%1").arg(value, width, 10, QChar(u'0'));
}

// The count and number are kept as numbers for sorting, apart from the padded display text in
// item.
struct Row {
    double count;
    double number;
    TemperatureItem item;
};

TemperatureTable banded(QList<Row> rows)
{
    // The order is ascending by count, and by number among equal counts. The stable sort keeps the
    // input order of rows that are equal in both.
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) {
        return a.count != b.count ? a.count < b.count : a.number < b.number;
    });
    TemperatureTable table;
    const int n = static_cast<int>(rows.size());
    table.warmStart = (n + 1) / 3; // n / 3 to the nearest: k, k, k + 1 for 3k, 3k + 1, 3k + 2
    for (int p = 0; p < n; ++p) {
        TemperatureItem item = rows[p].item;
        // The hot band takes whatever is left. n = 10 gives 3 cold, 3 warm and 4 hot. n = 11 gives
        // 4, 4 and 3. n = 2 gives one cold, one warm and no hot item. A single item is hot because
        // warmStart is 0.
        item.temperature = p < table.warmStart       ? Temperature::Cold
                           : p < 2 * table.warmStart ? Temperature::Warm
                                                     : Temperature::Hot;
        table.items << item;
    }
    return table;
}

} // namespace

QString temperatureText(Temperature t)
{
    switch (t) {
    case Temperature::Cold: return QStringLiteral("Cold");
    case Temperature::Warm: return QStringLiteral("Warm");
    case Temperature::Hot: return QStringLiteral("Hot");
    }
    // Reached only for a value outside the three enumerators.
    return {};
}

TemperatureTable DoColorTemp(const QList<RankedNumber> &counts)
{
    QList<Row> rows;
    rows.reserve(counts.size());
    for (const RankedNumber &c : counts)
        rows << Row{double(c.count), double(c.number), {zeroFilled(c.count, 3), zeroFilled(c.number, 2), Temperature::Cold}};
    return banded(std::move(rows));
}

BoxShade shadeOf(Temperature t)
{
    switch (t) {
    case Temperature::Cold: return BoxShade::Cold;
    case Temperature::Warm: return BoxShade::Warm;
    case Temperature::Hot: return BoxShade::Hot;
    }
    return BoxShade::Unchanged;
}

quint32 shadeColour(BoxShade shade)
{
    switch (shade) {
    case BoxShade::Cold: return 0xFFC0C0;
    case BoxShade::Warm: return 0x00FF00;
    case BoxShade::Hot: return 0x0000FF;
    case BoxShade::Own: return 0xFFFFFF;
    case BoxShade::Unchanged: break;
    }
    // Unchanged, and any value outside the enumerators, give 0.
    return 0;
}

BoxFill MostCommonLocal(int mode, const TemperatureTable &table, int boxCount)
{
    BoxFill fill;
    fill.shades.fill(BoxShade::Unchanged);
    const int n = static_cast<int>(table.items.size());
    const int w = table.warmStart;
    // Modes 1 to 3 and 8 touch only the first `shown` boxes. Modes 4 to 7 and 9 write all twenty
    // box texts.
    const int shown = std::clamp(boxCount, 0, kWheelBoxCount);
    // With an empty table, only mode 9 has anything to place, because it needs no items.
    if (n == 0 && mode != 9)
        return fill;

    // Item i counts from 1 (coldest) to n (hottest); a pick outside the table
    // leaves the box empty.
    auto item = [&](int i) { return i >= 1 && i <= n ? table.items[i - 1].number : QString(); };
    auto fromTable = [&](const ModeTable &picks) {
        for (int b = 0; b < kWheelBoxCount; ++b) {
            const Pick p = picks[static_cast<size_t>(b)];
            // 'W' k maps to item warmStart + k, 'H' k to item n - k, and 'C' k to item k.
            fill.texts[static_cast<size_t>(b)] = item(p.band == 'W' ? w + p.k : p.band == 'H' ? n - p.k : p.k);
        }
    };
    switch (mode) {
    case 1:
        // Hottest first: with n = 30, box 0 gets item 30 and box 1 gets item 29.
        for (int b = 0; b < shown; ++b)
            fill.texts[static_cast<size_t>(b)] = item(n - b);
        break;
    case 2:
        // Warm upward from the first warm item. The picks run into the hot band, and past n they
        // leave boxes empty.
        for (int b = 0; b < shown; ++b)
            fill.texts[static_cast<size_t>(b)] = item(w + 1 + b);
        break;
    case 3:
        for (int b = 0; b < shown; ++b)
            fill.texts[static_cast<size_t>(b)] = item(b + 1);
        break;
    case 4: fromTable(kMode4); break;
    case 5: fromTable(kMode5); break;
    case 6: fromTable(kMode6); break;
    case 7: fromTable(kMode7); break;
    case 8:
        for (int b = 0; b < shown; ++b)
            fill.shades[static_cast<size_t>(b)] = BoxShade::Own;
        break;
    case 9:
        for (int b = 0; b < kWheelBoxCount; ++b)
            fill.texts[static_cast<size_t>(b)] = zeroFilled(b + 1, 2);
        break;
    // Any other mode, 10 included, returns texts and shades as they were first set.
    default: break;
    }

    // Shown boxes take the colour of the item holding their number; where a
    // number stands twice the later (hotter) item decides.
    for (const TemperatureItem &it : table.items) {
        // Items with an empty number are skipped, so empty boxes never take a colour from them.
        if (it.number.isEmpty())
            continue;
        for (int b = 0; b < shown; ++b)
            if (fill.texts[static_cast<size_t>(b)] == it.number)
                fill.shades[static_cast<size_t>(b)] = shadeOf(it.temperature);
    }
    return fill;
}

} // namespace nm
