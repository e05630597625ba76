#pragma once

#include "shell/Weekdays.h"

#include <QString>

#include <array>

namespace nm {

// What the user asks the main scan to count: the weekday chosen in the list
// and the range options. The range counts draws rangeStart to rangeEnd
// inclusive; 0 in the start box means the first draw, 0 in the end box the
// last.
struct ScanFilter {
    WeekdayChoice weekday;                       // none: "All Days"
    bool useRange = false;                       // "Scan Selected Range" rather than "Scan Entirety"
    int rangeStart = 0;
    int rangeEnd = 0;

    // True for "All Days": every draw passes the weekday test.
    bool allDays() const { return !weekday; }
    // A draw's weekday passes when its first two letters equal the chosen
    // weekday's ("Sa" for Saturday), letter case counting.
    bool dayPasses(const QString &drawDay) const;

    bool operator==(const ScanFilter &) const = default;
};

// What one scan counted. Every figure the main window shows after a scan
// (bars, ranking, reports, detail labels, hover text) is read from here.
struct ScanResult {
    static constexpr int kHighestNumber = 99;

    std::array<int, kHighestNumber + 1> counts{}; // counts[n] = appearances of n; counts[0] stays 0
    int drawsCounted = 0;
    int firstDraw = 0; // first and last counted draw (1-based), 0 when none
    int lastDraw = 0;
    QString firstDate; // their dates as the database holds them
    QString lastDate;
    int rangeStart = 1; // the draws the scan covered, inclusive
    int rangeEnd = 0;
    bool useRange = false;
    WeekdayChoice weekday; // the scan's weekday, none for every day
    int zeroedAt = 0; // the draw from which counting restarted after a range change, 0 when none

    int count(int number) const;
    // The highest number counted at least once, 0 when none.
    int highestCounted() const;
    // True when no number has been counted.
    bool empty() const { return highestCounted() == 0; }
};

} // namespace nm
