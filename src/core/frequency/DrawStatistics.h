#pragma once

#include "frequency/ScanResult.h"

#include <QString>

#include <optional>

namespace nm {

// The summary of the counts that the "Draw Statistics" box shows, over the
// numbers that were counted at least once.
struct DrawStatistics {
    int numbers = 0; // "Range of numbers": how many numbers have counts
    double total = 0;
    double mean = 0;
    double deviation = 0; // sample standard deviation of the counts
    int highest = 0;
    int lowest = 0;
};

// Nothing when fewer than two numbers have counts: the mean and the
// deviation mean nothing then.
std::optional<DrawStatistics> drawStatistics(const ScanResult &result);

inline const QString kDrawStatisticsTitle = QStringLiteral("Draw Statistics");
// The box's text, lines joined by CR LF: "Statistics from lottery as of draw
// number 1234", "Standard Deviation 2", "Mean 12", ...
QString drawStatisticsText(int asOfDraw, const DrawStatistics &stats);

} // namespace nm
