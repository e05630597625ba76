#pragma once

#include "frequency/ScanResult.h"

#include <QString>

#include <optional>

namespace nm {

// The detail row beside the graph for one number of the draw shown.
struct DetailRow {
    QString number; // "23"
    QString count;  // "131"
    QString gap;    // average draws between appearances: "6.52 draws"
};

// The row for a number, from the scan's count and draws counted; nothing
// when the scan has no draws or the number was never counted.
std::optional<DetailRow> detailRow(int number, const ScanResult &result);

// The gap label under a number's bar: the average gap cut to 4 characters
// ("6.52", "21.4", "214."); empty when there is none to show.
QString gapLabelText(int number, const ScanResult &result);
// The gap label of the draw's bonus number: the average gap rounded to a
// whole number ("7").
QString bonusGapLabelText(int number, const ScanResult &result);

// The hover text of a bar: "7 has been drawn 131 times since the lottery
// begain." (or " times in 300 draws" for a range scan), then, when the count
// is above 1, "To date 7 has appeared every 9.419 draws", each line ending in
// CR LF. Empty for a number never counted.
QString hoverText(int number, const ScanResult &result);
// The tool tip of a number label: "7 has appeared 131 times ".
QString numberLabelTip(const QString &numberCaption, const QString &countCaption);
// The same with %1 for the number's caption and %2 for the count's, for a
// graph that makes each label's tip when it is asked for.
QString numberLabelTipPattern();
// The tool tip of bar i: "Number 7".
QString barTip(int barIndex);

} // namespace nm
