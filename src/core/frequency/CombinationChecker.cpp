/*
 * Backs the number-combination checker. The boxes of typed numbers are ordered and checked first.
 * checkCombination then walks the draws from a start draw to the last, counting per draw how many
 * chosen numbers match its main numbers and its bonus. checkerText formats the tally as CR LF
 * lines from six matches down to one.
 */
#include "frequency/CombinationChecker.h"

#include "drawdb/DrawModel.h"
#include "shell/TextValue.h"

#include <algorithm>

namespace nm {

void sortCheckerBoxes(QStringList &boxes)
{
    // Only the six main boxes are sorted; the seventh (XB) keeps its place.
    const qsizetype n = std::min<qsizetype>(6, boxes.size());
    // Adjacent swaps over six boxes need at most five passes, so eleven passes always finish the
    // order.
    for (int pass = 0; pass < 11; ++pass) {
        for (qsizetype i = 0; i + 1 < n; ++i) {
            const double left = leadingNumber(boxes[i]);
            const double right = leadingNumber(boxes[i + 1]);
            // A box reading 0 or no number is never swapped, so the sort never carries a number
            // across a blank box.
            if (right != 0 && right < left) {
                boxes[i] = shortestNumber(right);
                boxes[i + 1] = shortestNumber(left);
            }
        }
    }
}

QString checkerInputError(const QStringList &boxes)
{
    static const char *const kLabels[] = {"B1", "B2", "B3", "B4", "B5", "B6", "XB"};
    for (qsizetype i = 0; i < boxes.size() && i < 7; ++i) {
        const QString text = boxes[i].trimmed();
        if (text.isEmpty())
            continue;
        bool ok = false;
        const int v = text.toInt(&ok);
        // An empty box is allowed; any other text must parse as an integer from 0 to 99.
        if (!ok || v < 0 || v > 99)
            return QStringLiteral("Box %1 holds \"%2\": please type a whole number from 1 to 99.")
                .arg(QLatin1String(kLabels[i]), boxes[i]);
    }
    return {};
}

CheckerTally checkCombination(const DrawModel &model, const std::array<int, 7> &chosen, int startDraw)
{
    CheckerTally tally;
    const int last = model.count();
    // A start outside 1 to the draw count falls back to draw 1.
    const int first = startDraw >= 1 && startDraw <= last ? startDraw : 1;
    if (last < first)
        return tally;
    tally.firstDraw = first;
    tally.lastDraw = last;
    // A number typed into two boxes has been warned about; such a set is then
    // counted pair by pair, so seven matches count nowhere.
    bool typedTwice = false;
    for (size_t i = 0; i < chosen.size(); ++i)
        for (size_t j = i + 1; j < chosen.size(); ++j)
            typedTwice = typedTwice || (chosen[i] > 0 && chosen[i] == chosen[j]);
    for (int k = first; k <= last; ++k) {
        const DrawModel::Numbers drawn = model.numbers(k);
        int mainHits = 0;
        int bonusHits = 0;
        for (int c : chosen) {
            if (c <= 0)
                continue;
            // Every chosen box is tested against the main numbers, XB included, and a number typed
            // twice counts twice.
            mainHits += static_cast<int>(std::count(drawn.main.begin(), drawn.main.end(), c));
            if (drawn.bonus > 0 && c == drawn.bonus)
                ++bonusHits;
        }
        // All six main numbers in the six main boxes: the jackpot line.
        const bool sixMain = std::all_of(drawn.main.begin(), drawn.main.end(), [&](int d) {
            return d > 0 && std::find(chosen.begin(), chosen.begin() + 6, d) != chosen.begin() + 6;
        });
        int matches = mainHits + bonusHits;
        // Two boxes holding the bonus add two matches but no bonus mark.
        bool bonus = bonusHits == 1;
        if (sixMain) {
            matches = 6;
            bonus = false;
        }
        if (matches <= 0 || (typedTwice && matches > 6))
            continue;
        // With five main numbers in B1-B5, the sixth in XB and the bonus in B6, matches is 7 and
        // is counted as 6 with the bonus.
        matches = std::min(matches, 6);
        ++tally.draws[static_cast<size_t>(matches)];
        if (bonus)
            ++tally.withBonus[static_cast<size_t>(matches)];
    }
    return tally;
}

CheckerTally checkCombination(const DrawModel &model, const QStringList &boxes, int startDraw)
{
    std::array<int, 7> chosen{};
    // A negative leading number becomes 0, which counts as an empty box.
    for (qsizetype i = 0; i < boxes.size() && i < 7; ++i)
        chosen[static_cast<size_t>(i)] = std::max(0, leadingInt(boxes[i]));
    return checkCombination(model, chosen, startDraw);
}

QString checkerText(const CheckerTally &tally)
{
    const QString crlf = QStringLiteral("\r\n");
    QString text = QStringLiteral("Number combination results") + crlf;
    for (int k = 6; k >= 1; --k)
        text += QStringLiteral("%1 ball matchs = %2 of which %3 contained XB & %4 main")
                    .arg(k)
                    .arg(tally.draws[static_cast<size_t>(k)])
                    .arg(tally.withBonus[static_cast<size_t>(k)])
                    .arg(tally.mainOnly(k))
                + crlf;
    return text + crlf
           + QStringLiteral("One 6 number match will not be counted as two 3 number or as three 2 number matchs etc, "
                            "combinations are only counted once as a complete combination. ");
}

} // namespace nm
