/*
 * Reads counts by number, treating any number outside 0 to 99 as never counted, and finds the
 * highest counted number by searching down from 99.
 */
#include "frequency/ScanResult.h"

namespace nm {

bool ScanFilter::dayPasses(const QString &drawDay) const
{
    return weekdayPasses(weekday, drawDay);
}

int ScanResult::count(int number) const
{
    return number >= 0 && number <= kHighestNumber ? counts[static_cast<size_t>(number)] : 0;
}

int ScanResult::highestCounted() const
{
    for (int n = kHighestNumber; n >= 1; --n)
        if (counts[static_cast<size_t>(n)] > 0)
            return n;
    return 0;
}

} // namespace nm
