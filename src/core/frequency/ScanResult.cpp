#include "frequency/ScanResult.h"

namespace nm {

bool ScanFilter::allDays() const
{
    return weekday.left(2) == QLatin1String("Al");
}

bool ScanFilter::dayPasses(const QString &drawDay) const
{
    return allDays() || drawDay.left(2) == weekday.left(2);
}

QStringList weekdayFilterItems()
{
    return {QStringLiteral("All Days"), QStringLiteral("Saturday"), QStringLiteral("Sunday"),
            QStringLiteral("Monday"),   QStringLiteral("Tuesday"),  QStringLiteral("Wednesday"),
            QStringLiteral("Thursday"), QStringLiteral("Friday")};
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
